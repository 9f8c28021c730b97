/*
 * Collects decoded characters against the expected tokens and judges them all together when the
 * counts match. The verdict doubles as the lock: once set, accept() and erase() do nothing until
 * reset() clears it.
 */
#include "drill_widgets/send_attempt.h"

#include "morse/morse_table.h"

#include <algorithm>
#include <iterator>

namespace ritmora::drill_widgets {

// Stops at the shorter list, so unequal lengths are harmless.
int SendResult::rightCount() const {
    int right = 0;
    for (std::size_t i = 0; i < expected.size() && i < sent.size(); ++i)
        if (sent[i] == expected[i])
            ++right;
    return right;
}

SendAttempt::SendAttempt(std::string_view text) {
    std::vector<morse::Token> tokens = morse::tokenize(text);
    std::copy_if(std::make_move_iterator(tokens.begin()), std::make_move_iterator(tokens.end()),
                 std::back_inserter(expected_),
                 [](const morse::Token& token) { return token != morse::wordBreak; });
}

bool SendAttempt::accept(std::string_view character) {
    if (locked() || character == morse::wordBreak || character.empty())
        return false;
    // Returns false although a character may have gone, so callers must watch the size of sent().
    if (character == errorSign) {
        erase();
        return false;
    }
    // An empty text is never judged, and the size minus one below would wrap around.
    if (expected_.empty())
        return false;
    // A sign keyed for a prosign of the same pattern ("(" for "<KN>") is that prosign.
    const morse::Token& due = expected_[std::min(sent_.size(), expected_.size() - 1)];
    // Storing the expected token itself lets the plain comparison below count it as right.
    if (morse::sentAlike(character, due))
        sent_.push_back(due);
    else
        sent_.emplace_back(character);
    if (sent_.size() < expected_.size())
        return false;
    verdict_ = sent_ == expected_ ? SendVerdict::Right : SendVerdict::Wrong;
    return true;
}

void SendAttempt::erase() {
    if (!locked() && !sent_.empty())
        sent_.pop_back();
}

// Keeps expected_, so the same text can be tried again.
void SendAttempt::reset() {
    sent_.clear();
    verdict_ = SendVerdict::None;
}

} // namespace ritmora::drill_widgets
