#pragma once
// A store of text values under text keys: the persistent one (SQLite) and the per-run one
// (memory) share this shape. Used from the interface thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::state {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The text under the key; none when absent or when it cannot be read.
    virtual std::optional<std::string> get(std::string_view key) = 0;
    // Stores the text. Returns false when it could not be written; the caller carries on.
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
