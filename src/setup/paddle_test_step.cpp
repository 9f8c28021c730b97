/*
 * Latches each pad as seen once pressed, and derives both actions from those two flags, so exactly
 * one is on offer.
 */
#include "setup/paddle_test_step.h"

namespace ritmora::setup {

PaddleTest notePaddles(PaddleTest test, bool dotDown, bool dashDown) {
    test.dotSeen = test.dotSeen || dotDown;
    test.dashSeen = test.dashSeen || dashDown;
    return test;
}

bool showSkipTest(const PaddleTest& test) {
    return !canStartLetters(test);
}

bool canStartLetters(const PaddleTest& test) {
    return test.dotSeen && test.dashSeen;
}

} // namespace ritmora::setup
