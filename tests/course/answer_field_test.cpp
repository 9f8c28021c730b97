#include "course/answer_field.h"

#include <gtest/gtest.h>

namespace ritmora::course {
namespace {

TEST(AnswerField, KeepsLettersDigitsAndForPhrasesSingleBlanks) {
    struct Case {
        const char* typed;
        bool phrases;
        const char* kept;
    };
    const Case cases[] = {
        {"cq  de", true, "CQ DE"},
        {"cq  de", false, "CQDE"},
        {" 5nn tu", true, "5NN TU"}, // a leading blank goes
        {"qth? rio-de", true, "QTH RIODE"},
        {"ação", false, "AO"},
        {"de ", true, "DE "}, // the learner may still be typing the next word
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterAnswerField(c.typed, c.phrases), c.kept) << c.typed;
}

} // namespace
} // namespace ritmora::course
