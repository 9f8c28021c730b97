#pragma once
// How the interface calls a host command and what it gets back: a JSON object of named
// arguments, or raw bytes with request headers (save_download); a JSON result or a plain-text
// English failure, which the interface shows as it is.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ritmora::host {

using Json = nlohmann::ordered_json;

struct HostRequest {
    // The named arguments, or the raw body; the bytes are only viewed, for the one call.
    std::variant<Json, std::span<const std::uint8_t>> body = Json::object();
    // Request headers, names as sent; header() compares them without regard to case.
    std::vector<std::pair<std::string, std::string>> headers;

    static HostRequest arguments(Json args) { return {std::move(args), {}}; }
    static HostRequest raw(std::span<const std::uint8_t> bytes,
                           std::vector<std::pair<std::string, std::string>> headers) {
        return {bytes, std::move(headers)};
    }

    const Json* json() const { return std::get_if<Json>(&body); }
    const std::span<const std::uint8_t>* bytes() const {
        return std::get_if<std::span<const std::uint8_t>>(&body);
    }
    std::optional<std::string_view> header(std::string_view name) const;
};

struct HostReply {
    Json value;                         // the result, when there is no failure
    std::optional<std::string> failure; // the failure's text

    bool ok() const { return !failure; }
    static HostReply success(Json value = nullptr) { return {std::move(value), std::nullopt}; }
    static HostReply fail(std::string message) { return {nullptr, std::move(message)}; }
};

} // namespace ritmora::host
