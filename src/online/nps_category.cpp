/*
 * Cuts a score into bands by testing from the top down, so a score above 10 counts as promoter and
 * one below 0 as detractor.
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

std::string_view npsCategoryName(NpsCategory category) {
    switch (category) {
    case NpsCategory::promoter:
        return "promoter";
    case NpsCategory::passive:
        return "passive";
    case NpsCategory::detractor:
        break;
    }
    return "detractor";
}

} // namespace ritmora::online
