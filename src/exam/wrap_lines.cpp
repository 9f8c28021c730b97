/*
 * Fills lines greedily, measuring the whole candidate line with each new word, and starts a new
 * line once the limit is passed.
 */
#include "exam/wrap_lines.h"

namespace ritmora::exam {

std::vector<std::string> wrapLines(std::string_view text, double maxWidth,
                                   const MeasureText& measure) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // The last word ends at text.size(), which puts start one past it and ends the loop. An empty
    // text still gets one round, with an empty word, and gives no lines.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && measure(candidate) > maxWidth) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        start = end + 1;
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

} // namespace ritmora::exam
