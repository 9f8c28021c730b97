#pragma once
// A record kept under one key of a key-value store: read once when the store is made, held in
// memory, written whole on every change, and announced to subscribers in the order they
// subscribed. Records are immutable: every change makes a new one, so a reader may compare
// the pointer it last saw with the current one. Interface thread only.
//
// Stored text that cannot be read as a record gives the defaults. Before anything is written
// over it, it is copied aside (see damaged_copy.h) right when the store is made, and a store
// that could not make the copy does not write over the text either.
//
// Stored text that could not be read at all (the database held by another program, a read
// error) also gives the defaults, and nothing is written until it reads: each change first
// reads it again. Once it reads (or is known absent), the store goes on from it: an update
// applies to the stored record, a whole record is written as given. Until then every change
// stands in memory only, and subscribers are called as usual.
//
// Reading and writing the JSON (the members only declared here) is in persisted_store_json.h,
// which only the .cpp of each store includes, with the store's explicit instantiation; its
// header declares that instantiation `extern`, so this header needs no JSON.

#include "state/damaged_copy.h"
#include "state/json_value.h"
#include "state/key_value_store.h"
#include "util/subscriber_list.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ritmora::state {

// How a record becomes JSON and back. `fromJson` receives the defaults merged with the stored
// object at the top level and the defaults themselves, for fields of the wrong type. `toText`,
// when given, writes the same JSON object as text directly (for large records).
// `fieldNames` names every top-level field of the record; a record whose JSON leaves a field
// out (one written only once it differs from its default) must give them. Without them, the
// record's fields are those its defaults' JSON holds. Any other stored field is another
// version's: kept once and written back after the record's own.
template <class Record>
struct RecordCodec {
    Json (*toJson)(const Record&);
    Record (*fromJson)(const Json& merged, const Record& defaults);
    std::string (*toText)(const Record&) = nullptr;
    std::span<const std::string_view> fieldNames = {};
};

// The clock that dates the copies of unreadable records.
using WallClock = std::chrono::system_clock::time_point (*)();
inline std::chrono::system_clock::time_point systemWallClock() {
    return std::chrono::system_clock::now();
}

template <class Record>
class PersistedStore {
public:
    using Value = std::shared_ptr<const Record>;
    using Listener = util::SubscriberList<>::Listener;
    using Unsubscribe = util::SubscriberList<>::Unsubscribe;
    using Update = std::function<Record(const Record&)>;

    PersistedStore(KeyValueStore& storage, std::string key, Record defaults,
                   RecordCodec<Record> codec, WallClock clock = &systemWallClock)
        : storage_(&storage)
        , key_(std::move(key))
        , defaults_(std::make_shared<const Record>(std::move(defaults)))
        , codec_(codec)
        , clock_(clock)
        , current_(defaults_) {
        load();
    }
    PersistedStore(const PersistedStore&) = delete;
    PersistedStore& operator=(const PersistedStore&) = delete;

    const Value& get() const { return current_; }
    const Value& defaults() const { return defaults_; }
    const std::string& key() const { return key_; }
    // Stored top-level fields this program does not know, as an object; they are written back
    // on every set.
    Json unknownFields() const;

    // The new record becomes current, is written at once and every subscriber is called.
    // There is no equality test: every call writes and notifies (while the stored text cannot
    // be read, it only notifies; see above).
    void set(Record value) {
        const bool writable = storedTextRead();
        replace(std::make_shared<const Record>(std::move(value)), writable);
    }
    void set(Value value) {
        const bool writable = storedTextRead();
        replace(value ? std::move(value) : defaults_, writable);
    }
    void set(const Update& update) {
        const bool writable = storedTextRead(); // first, so the update applies to what is stored
        replace(std::make_shared<const Record>(update(*current_)), writable);
    }

    // Back to the defaults, forgetting stored fields this program does not know.
    void reset() {
        const bool writable = storedTextRead();
        unknownText_.clear();
        replace(defaults_, writable);
    }

    // The returned function removes the listener; safe to call twice or after the store is gone.
    Unsubscribe subscribe(Listener listener) { return listeners_.subscribe(std::move(listener)); }

    // The JSON text that `set` writes for the current record.
    std::string currentText() const { return encode(*current_); }

    // The key under which this store copied unreadable stored text, reported once so the
    // interface can tell the learner. None when the text was readable, when an earlier run had
    // already kept the same text, or after the first call.
    std::optional<std::string> takeDamagedCopy() {
        return std::exchange(newDamagedCopy_, std::nullopt);
    }

    // For a cache, which the next download fills again: when the stored text was set aside as
    // damaged, the defaults are written over it now, so that no later start reads it again.
    // Nothing is written while the copy aside could not be made.
    void replaceDamagedText() {
        if (setAside_)
            reset();
        setAside_ = false;
    }

    // Whether the stored text could not be read when the store was made, reported once so the
    // interface can tell the learner; false after the first call.
    bool takeUnreadable() { return std::exchange(newUnreadable_, false); }

private:
    void load() {
        StoredText stored = storage_->read(key_);
        unreadable_ = newUnreadable_ = stored.unreadable;
        if (!unreadable_)
            useStoredText(stored.text);
    }

    void useStoredText(const std::optional<std::string>& text) {
        if (!text || text->empty())
            return;
        if (!read(*text)) {
            setAside_ = true;
            damagedText_ = *text;
            keepDamagedText();
        }
    }

    // Whether the stored text has been read, reading it again when it could not be before.
    // The record kept in memory meanwhile began from the defaults, as an absent record does,
    // so it stays when the key is now known absent; stored text replaces it.
    bool storedTextRead() {
        if (!unreadable_)
            return true;
        StoredText stored = storage_->read(key_);
        if (stored.unreadable)
            return false;
        unreadable_ = false;
        useStoredText(stored.text);
        return true;
    }

    // Whether the text was a record; when not, the defaults stay current.
    bool read(const std::string& text);

    // Copies the unreadable stored text aside; true once it is kept (or when there is none).
    bool keepDamagedText() {
        if (!damagedText_)
            return true;
        const std::optional<DamagedCopy> copy =
            keepDamagedCopy(*storage_, key_, *damagedText_, clock_());
        if (!copy)
            return false;
        if (copy->isNew)
            newDamagedCopy_ = copy->key;
        damagedText_.reset();
        return true;
    }

    std::string encode(const Record& record) const;

    // `writable`: the stored text has been read, so writing cannot lose what it held.
    void replace(Value value, bool writable) {
        current_ = std::move(value);
        // A failed write leaves the record current in memory; the next set tries again. So
        // does unreadable stored text that could not be copied aside yet: it is never lost.
        if (writable && keepDamagedText())
            storage_->set(key_, encode(*current_));
        listeners_.notify();
    }

    KeyValueStore* storage_;
    std::string key_;
    Value defaults_;
    RecordCodec<Record> codec_;
    WallClock clock_;
    Value current_;
    // The stored fields this program does not know as the JSON text of the members that
    // follow the known ones (`"a":1,"b":[2]`); empty when there are none.
    std::string unknownText_;
    std::optional<std::string> damagedText_;    // read but not copied aside yet
    std::optional<std::string> newDamagedCopy_; // copied, not reported yet
    bool unreadable_ = false;    // the stored text could not be read yet: nothing is written
    bool newUnreadable_ = false; // could not be read at load, not reported yet
    bool setAside_ = false;      // the stored text was damaged and is not written over yet
    util::SubscriberList<> listeners_;
};

// The store over `key` with these defaults, its value read once now.
template <class Record>
PersistedStore<Record> createPersistedStore(KeyValueStore& storage, std::string key,
                                            Record defaults, RecordCodec<Record> codec) {
    return PersistedStore<Record>(storage, std::move(key), std::move(defaults), codec);
}

} // namespace ritmora::state
