#pragma once
// The welcome's second step, where the learner tries both paddles: which pads have been seen
// and what the step's actions allow.

namespace ritmora::setup {

struct PaddleTest {
    bool dotSeen = false;  // the dit paddle has been pressed at least once
    bool dashSeen = false; // the dah paddle has been pressed at least once

    friend bool operator==(const PaddleTest&, const PaddleTest&) = default;
};

// Takes in the paddles' current state: a pad once down stays seen.
PaddleTest notePaddles(PaddleTest test, bool dotDown, bool dashDown);

// "Pular teste" is offered until both pads have been seen.
bool showSkipTest(const PaddleTest& test);

// "Começar pelas letras" is enabled once both pads have been seen.
bool canStartLetters(const PaddleTest& test);

} // namespace ritmora::setup
