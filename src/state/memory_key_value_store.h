#pragma once
// The per-run store: a map that lives as long as the program runs. Every key reads.

#include "state/key_value_store.h"

#include <map>

namespace ritmora::state {

class MemoryKeyValueStore final : public KeyValueStore {
public:
    StoredText read(std::string_view key) override;
    bool set(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
    std::vector<std::string> keys() override;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace ritmora::state
