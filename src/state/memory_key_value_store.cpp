/*
 * Keeps the texts in an ordered map in memory, so reads never come back unreadable and writes and
 * removals report success.
 */
#include "state/memory_key_value_store.h"

namespace ritmora::state {

StoredText MemoryKeyValueStore::read(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end())
        return {};
    return {it->second};
}

bool MemoryKeyValueStore::set(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    return true;
}

bool MemoryKeyValueStore::remove(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end())
        values_.erase(it);
    return true;
}

// The keys are copies in ascending order, so a caller can remove entries while walking the list.
std::vector<std::string> MemoryKeyValueStore::keys() {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_)
        out.push_back(key);
    return out;
}

} // namespace ritmora::state
