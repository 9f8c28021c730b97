/*
 * Maps each alignment mark to a fixed lower-case word, returned as a view of a literal that stays
 * valid throughout the program.
 */
#include "course/alignment.h"

namespace ritmora::course {

std::string_view markName(AlignMark mark) {
    switch (mark) {
    case AlignMark::Ok:
        return "ok";
    case AlignMark::Wrong:
        return "wrong";
    case AlignMark::Missing:
        return "missing";
    case AlignMark::Extra:
        return "extra";
    }
    // Reached only by a value outside the four enumerators.
    return "ok";
}

} // namespace ritmora::course
