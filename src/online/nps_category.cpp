/*
 * Tests the thresholds from the highest down, so scores outside 0 to 10 also get a category.
 */
#include "online/nps_category.h"

namespace ritmora::online {

NpsCategory npsCategory(int score) {
    if (score >= 9)
        return NpsCategory::promoter;
    if (score >= 7)
        return NpsCategory::passive;
    return NpsCategory::detractor;
}

} // namespace ritmora::online
