/*
 * Looks headers up in order, folding only ASCII letters so that the answer does not depend on the
 * locale.
 */
#include "host/host_request.h"

#include <algorithm>

namespace ritmora::host {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::optional<std::string_view> HostRequest::header(std::string_view name) const {
    // The first match wins. The returned view points into headers, so it lasts only while the
    // request lives unchanged.
    for (const auto& [key, value] : headers)
        if (sameName(key, name))
            return value;
    return std::nullopt;
}

} // namespace ritmora::host
