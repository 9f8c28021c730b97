#pragma once
// Random sources for tests: a constant, or a fixed sequence that must be used up exactly.

#include "text/random_source.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ritmora::practice::testing_support {

inline text::RandomSource constantSource(double value) {
    return [value] { return value; };
}

// Hands out `values` in order; drawing past the end fails the test.
class ScriptedSource {
public:
    explicit ScriptedSource(std::vector<double> values)
        : state_(std::make_shared<State>(State{std::move(values), 0})) {}

    text::RandomSource source() const {
        return [state = state_] {
            if (state->next >= state->values.size()) {
                ADD_FAILURE() << "the random source was drawn more often than scripted";
                return 0.0;
            }
            return state->values[state->next++];
        };
    }
    std::size_t remaining() const { return state_->values.size() - state_->next; }

private:
    struct State {
        std::vector<double> values;
        std::size_t next;
    };
    std::shared_ptr<State> state_;
};

// The middle of slot `index` of `count` equal slots of [0, 1): picks exactly that index.
inline double slot(int index, int count) {
    return (index + 0.5) / count;
}

} // namespace ritmora::practice::testing_support
