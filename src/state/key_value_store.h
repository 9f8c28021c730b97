#pragma once
// A store of text values under text keys: the persistent one (SQLite) and the per-run one
// (memory) share this shape. Used from the interface thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::state {

// What reading one key found. A key that could not be read (the file held by another program
// past the busy timeout, a read error) is not an absent one: what is stored under it is
// unknown, and writing over it could lose the learner's data.
struct StoredText {
    std::optional<std::string> text; // none when absent or unreadable
    bool unreadable = false;
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual StoredText read(std::string_view key) = 0;
    // The text under the key; none when absent or when it cannot be read. For reads whose
    // failure costs nothing; before writing back over a key, use `read`.
    std::optional<std::string> get(std::string_view key) { return read(key).text; }
    // Stores the text. Returns false when it could not be written; the caller carries on (the
    // database store keeps such a change and writes it later, see sqlite_key_value_store.h).
    virtual bool set(std::string_view key, std::string_view value) = 0;
    // Removes the key if present. Returns false only when the store could not be changed.
    virtual bool remove(std::string_view key) = 0;
    virtual std::vector<std::string> keys() = 0;

    // Removes several keys; the persistent store does it as one change.
    virtual bool removeAll(const std::vector<std::string>& keys) {
        bool ok = true;
        for (const std::string& key : keys)
            ok = remove(key) && ok;
        return ok;
    }
};

} // namespace ritmora::state
