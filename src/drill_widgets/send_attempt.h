#pragma once
// One attempt at sending a text on the paddle, character by character: what was expected, what
// has been sent so far and, once as many characters as expected have arrived, whether they all
// matched. A judged attempt is locked until it is reset.

#include "morse/tokens.h"

#include <string_view>
#include <vector>

namespace ritmora::drill_widgets {

enum class SendVerdict { None, Right, Wrong };

// A judged attempt as its drill takes it: whether it was right, what was sent (one decoded
// character per expected position, "*" for an unreadable pattern) and the expected tokens.
struct SendResult {
    bool ok = false;
    std::vector<morse::Token> sent;
    std::vector<morse::Token> expected;

    // The positions where the sent character is the expected one.
    int rightCount() const;
};

// The error sign: keyed by the learner to take back the last character.
inline constexpr std::string_view errorSign = "<HH>";

class SendAttempt {
public:
    // Expects the tokens of `text` without its word spaces.
    explicit SendAttempt(std::string_view text = {});

    const std::vector<morse::Token>& expected() const { return expected_; }
    const std::vector<morse::Token>& sent() const { return sent_; }
    SendVerdict verdict() const { return verdict_; }
    bool locked() const { return verdict_ != SendVerdict::None; }
    // The attempt as judged (`ok` false while it is not).
    SendResult result() const { return {verdict_ == SendVerdict::Right, sent_, expected_}; }

    // One decoded character ("*" for an unreadable pattern). Word spaces are ignored, the
    // error sign takes back the last character, and nothing counts while locked. True when
    // this character completed the attempt and judged it.
    bool accept(std::string_view character);
    // Takes back the last character, unless locked.
    void erase();
    // Unlocks and forgets what was sent, for another try at the same text.
    void reset();

private:
    std::vector<morse::Token> expected_;
    std::vector<morse::Token> sent_;
    SendVerdict verdict_ = SendVerdict::None;
};

} // namespace ritmora::drill_widgets
