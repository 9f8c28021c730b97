#pragma once
// Scoring the two parts of the final exam on the counted characters of a passage.

#include "course/alignment.h"

#include <string>
#include <string_view>
#include <vector>

namespace ritmora::exam {

struct ExamPartResult {
    int total = 0;    // counted characters of the passage
    int correct = 0;  // entries marked ok
    int inserted = 0; // entries marked extra: characters that are not in the passage
    // What the part earns: every inserted character takes back one correct one, so copying
    // more than was sent (a superset of the passage) cannot reach the pass mark.
    int credited = 0;                        // correct - inserted, never below 0
    double accuracy = 0;                     // credited / total, 0 when total is 0
    bool passed = false;                     // accuracy >= examPassMark
    std::vector<course::AlignedEntry> marks; // in reading order

    friend bool operator==(const ExamPartResult&, const ExamPartResult&) = default;
};

// Counts the ok entries, less one for each extra entry, against the given total.
ExamPartResult summarizeExamMarks(int total, std::vector<course::AlignedEntry> marks);

// Sending part: position by position, no alignment. `decoded` holds what was keyed for each
// character in keying order (a character, a bracketed prosign, or "*" for an unknown
// pattern). Entries beyond the passage are ignored, so sending never yields extra marks.
ExamPartResult scoreTransmission(std::string_view passage, const std::vector<std::string>& decoded);

// Copying part: the learner's free text is normalised like the passage and aligned with it
// by edit distance; only letters and digits take part. Characters copied that the passage
// does not have show as extra entries and each one costs a correct one.
ExamPartResult scoreReception(std::string_view passage, std::string_view copy);

} // namespace ritmora::exam
