#pragma once
// The members of PersistedStore that read and write JSON. Only the .cpp of a store includes
// this, next to its explicit instantiation (`template class PersistedStore<Settings>;`).

#include "state/json_fields.h"
#include "state/json_reading.h"
#include "state/persisted_store.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace ritmora::state {

template <class Record>
Json PersistedStore<Record>::unknownFields() const {
    return Json::parse("{" + unknownText_ + "}");
}

template <class Record>
bool PersistedStore<Record>::read(const std::string& text) {
    try {
        // Too deep or not JSON comes back discarded, which is not an object either.
        const Json stored = readJsonText(text);
        if (!stored.is_object())
            return false;
        Json merged = codec_.toJson(*defaults_);
        // A field of the record is its own even when the defaults' JSON leaves it out: kept as
        // another version's, it would be written again after the record's own on every write,
        // and that stale copy would be the one read back. (Parsing keeps the last of a repeated
        // key, so each stored field comes once.)
        const auto known = [&](const std::string& field) {
            return codec_.fieldNames.empty()
                       ? merged.contains(field)
                       : std::ranges::find(codec_.fieldNames, field) != codec_.fieldNames.end();
        };
        Json unknown = Json::object();
        for (const auto& [field, value] : stored.items()) {
            if (!known(field))
                unknown[field] = value;
            merged[field] = value;
        }
        current_ = std::make_shared<const Record>(codec_.fromJson(merged, *defaults_));
        // Written out now, ready to follow the known fields on every write.
        std::string unknownText;
        for (const auto& [field, value] : unknown.items()) {
            if (!unknownText.empty())
                unknownText.push_back(',');
            unknownText += Json(field).dump(-1, ' ', false, Json::error_handler_t::replace);
            unknownText.push_back(':');
            unknownText += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
        unknownText_ = std::move(unknownText);
        return true;
    } catch (...) {
        current_ = defaults_;
        unknownText_.clear();
        return false;
    }
}

template <class Record>
std::string PersistedStore<Record>::encode(const Record& record) const {
    // Invalid UTF-8 in a text field is replaced rather than lost with the whole record.
    std::string text =
        codec_.toText ? codec_.toText(record)
                      : codec_.toJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (unknownText_.empty() || text.size() < 2 || text.back() != '}')
        return text;
    // Fields this program does not know follow the known ones.
    text.pop_back();
    if (text.back() != '{')
        text.push_back(',');
    text += unknownText_;
    text.push_back('}');
    return text;
}

} // namespace ritmora::state
