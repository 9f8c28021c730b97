#include "exam/pick_exam_passages.h"

#include "exam/exam_passages.h"

#include <algorithm>
#include <cmath>

namespace ritmora::exam {

namespace {

// floor(r * count), kept within 0..count-1 even for a faulty source.
std::size_t scaledIndex(double r, std::size_t count) {
    const double scaled = std::floor(r * double(count));
    if (!(scaled > 0)) // also catches NaN
        return 0;
    return std::min(std::size_t(scaled), count - 1);
}

} // namespace

PassagePair pickExamPassages(const text::RandomSource& random) {
    constexpr std::size_t n = examPassageCount;
    const std::size_t i = scaledIndex(random(), n);
    // An offset of 1..n-1 from i: never i itself, every other passage equally likely.
    const std::size_t j = (i + 1 + scaledIndex(random(), n - 1)) % n;
    return {std::string(examPassages[i]), std::string(examPassages[j])};
}

} // namespace ritmora::exam
