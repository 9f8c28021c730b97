/*
 * Collects the doomed keys first, removes them in one call and only then restarts, so rebuilt
 * stores find no old values.
 */
#include "state/reset_all_data.h"

#include "state/store_keys.h"

namespace ritmora::state {

void resetAllData(KeyValueStore& persistent, const std::function<void()>& restart) {
    std::vector<std::string> doomed;
    for (std::string& key : persistent.keys())
        if (key.starts_with(keys::prefix) && key != keys::installId)
            doomed.push_back(std::move(key));
    persistent.removeAll(doomed);
    if (restart)
        restart();
}

} // namespace ritmora::state
