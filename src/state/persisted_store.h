#pragma once
// A record kept under one key of a key-value store: read once when the store is made, held in
// memory, written whole on every change, and announced to subscribers in the order they
// subscribed. Records are immutable: every change makes a new one, so a reader may compare
// the pointer it last saw with the current one. Interface thread only.

#include "state/json_fields.h"
#include "state/key_value_store.h"
#include "util/subscriber_list.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ritmora::state {

// How a record becomes JSON and back. `fromJson` receives the defaults merged with the stored
// object at the top level and the defaults themselves, for fields of the wrong type. `toText`,
// when given, writes the same JSON object as text directly (for large records).
template <class Record>
struct RecordCodec {
    Json (*toJson)(const Record&);
    Record (*fromJson)(const Json& merged, const Record& defaults);
    std::string (*toText)(const Record&) = nullptr;
};

template <class Record>
class PersistedStore {
public:
    using Value = std::shared_ptr<const Record>;
    using Listener = util::SubscriberList<>::Listener;
    using Unsubscribe = util::SubscriberList<>::Unsubscribe;
    using Update = std::function<Record(const Record&)>;

    PersistedStore(KeyValueStore& storage, std::string key, Record defaults,
                   RecordCodec<Record> codec)
        : storage_(&storage)
        , key_(std::move(key))
        , defaults_(std::make_shared<const Record>(std::move(defaults)))
        , codec_(codec)
        , current_(defaults_) {
        load();
    }
    PersistedStore(const PersistedStore&) = delete;
    PersistedStore& operator=(const PersistedStore&) = delete;

    const Value& get() const { return current_; }
    const Value& defaults() const { return defaults_; }
    const std::string& key() const { return key_; }
    // Stored top-level fields this program does not know; they are written back on every set.
    const Json& unknownFields() const { return unknown_; }

    // The new record becomes current, is written at once and every subscriber is called.
    // There is no equality test: every call writes and notifies.
    void set(Record value) { replace(std::make_shared<const Record>(std::move(value))); }
    void set(Value value) { replace(value ? std::move(value) : defaults_); }
    void set(const Update& update) { set(update(*current_)); }

    // Back to the defaults, forgetting stored fields this program does not know.
    void reset() {
        unknown_ = Json::object();
        replace(defaults_);
    }

    // The returned function removes the listener; safe to call twice or after the store is gone.
    Unsubscribe subscribe(Listener listener) { return listeners_.subscribe(std::move(listener)); }

    // The JSON text that `set` writes for the current record.
    std::string currentText() const { return encode(*current_); }

private:
    void load() {
        const std::optional<std::string> text = storage_->get(key_);
        if (!text || text->empty())
            return;
        try {
            const Json stored = Json::parse(*text);
            if (!stored.is_object())
                return;
            Json merged = codec_.toJson(*defaults_);
            Json unknown = Json::object();
            for (const auto& [field, value] : stored.items()) {
                if (!merged.contains(field))
                    unknown[field] = value;
                merged[field] = value;
            }
            current_ = std::make_shared<const Record>(codec_.fromJson(merged, *defaults_));
            unknown_ = std::move(unknown);
        } catch (...) {
            // Unreadable stored text: start from the defaults and overwrite it on the next set.
            current_ = defaults_;
            unknown_ = Json::object();
        }
    }

    std::string encode(const Record& record) const {
        // Invalid UTF-8 in a text field is replaced rather than lost with the whole record.
        std::string text =
            codec_.toText
                ? codec_.toText(record)
                : codec_.toJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
        if (unknown_.empty() || text.size() < 2 || text.back() != '}')
            return text;
        // Fields this program does not know follow the known ones.
        text.pop_back();
        for (const auto& [field, value] : unknown_.items()) {
            if (text.back() != '{')
                text.push_back(',');
            text += Json(field).dump(-1, ' ', false, Json::error_handler_t::replace);
            text.push_back(':');
            text += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
        text.push_back('}');
        return text;
    }

    void replace(Value value) {
        current_ = std::move(value);
        // A failed write leaves the record current in memory; the next set tries again.
        storage_->set(key_, encode(*current_));
        listeners_.notify();
    }

    KeyValueStore* storage_;
    std::string key_;
    Value defaults_;
    RecordCodec<Record> codec_;
    Value current_;
    Json unknown_ = Json::object();
    util::SubscriberList<> listeners_;
};

// The store over `key` with these defaults, its value read once now.
template <class Record>
PersistedStore<Record> createPersistedStore(KeyValueStore& storage, std::string key,
                                            Record defaults, RecordCodec<Record> codec) {
    return PersistedStore<Record>(storage, std::move(key), std::move(defaults), codec);
}

} // namespace ritmora::state
