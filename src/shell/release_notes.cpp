/*
 * Splits release notes into lines and keeps the first four that still hold text once a list marker
 * and the outer white space are gone.
 */
#include "shell/release_notes.h"

#include "text/unicode_text.h"

namespace ritmora::shell {

namespace {

constexpr size_t maxLines = 4;

std::string cleanLine(std::string_view line) {
    // Only one marker is dropped, and only in the first column: "- - a" becomes "- a".
    if (!line.empty() && (line.front() == '-' || line.front() == '*')) {
        line.remove_prefix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    }
    return text::trimWhiteSpace(line);
}

} // namespace

std::vector<std::string> releaseNoteLines(std::string_view notes) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Blank lines do not use up the limit, since only kept lines are counted.
    while (start <= notes.size() && lines.size() < maxLines) {
        const size_t end = notes.find_first_of("\r\n", start);
        const std::string_view line = notes.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (std::string cleaned = cleanLine(line); !cleaned.empty())
            lines.push_back(std::move(cleaned));
        if (end == std::string_view::npos)
            break;
        // A carriage return with its line feed is one break: in "a\r\nb" end is 1 and the next
        // line starts at 3.
        start = end +
                ((notes[end] == '\r' && end + 1 < notes.size() && notes[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

} // namespace ritmora::shell
