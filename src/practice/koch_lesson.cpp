/*
 * Selects a lesson's characters, turns their error rates into a weighted chooser and calls that
 * chooser to fill the groups of a copy.
 */
#include "practice/koch_lesson.h"

#include <algorithm>
#include <stdexcept>

namespace ritmora::practice {

std::vector<std::string> kochCharacters(int lesson) {
    const int total = int(morse::kochOrder.size());
    const int count = std::min(total, std::max(2, lesson + 1));
    std::vector<std::string> characters;
    for (int i = 0; i < count; ++i)
        characters.emplace_back(1, morse::kochOrder[std::size_t(i)]);
    return characters;
}

KochChooser kochPicker(std::vector<std::string> characters, const ErrorRate& errorRate,
                       text::RandomSource random) {
    // The chooser falls back on the last character, so there must be at least one.
    if (characters.empty())
        throw std::invalid_argument("kochPicker: no characters to choose from");
    std::vector<double> weights;
    double sum = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // An error rate of 0.5 gives 2.5, or 4 for the newest character.
        double weight = 1 + 3 * std::clamp(errorRate(characters[i]), 0.0, 1.0);
        if (i + 1 == characters.size() && characters.size() > 2)
            weight += 1.5;
        weights.push_back(weight);
        sum += weight;
    }
    // The chooser owns its characters, weights and random source, but not errorRate, which may
    // therefore refer to the caller's locals.
    return [characters = std::move(characters), weights = std::move(weights), sum,
            random = std::move(random)]() -> std::string {
        // With weights 1, 1 and 2.5, a draw of 0.5 starts at 2.25, leaves 1.25, then 0.25, and
        // picks the third.
        double r = random() * sum;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            r -= weights[i];
            if (r <= 0)
                return characters[i];
        }
        // Reached when rounding leaves a small remainder after the last weight.
        return characters.back();
    };
}

std::string kochGroups(const KochChooser& chooser, int count, int size) {
    std::string text;
    for (int g = 0; g < count; ++g) {
        if (g > 0)
            text += ' ';
        for (int c = 0; c < size; ++c)
            text += chooser();
    }
    return text;
}

} // namespace ritmora::practice
