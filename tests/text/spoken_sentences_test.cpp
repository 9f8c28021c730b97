/*
 * Pins how separate phrases become one text to be spoken: trimmed, joined by single spaces, and
 * given a full stop only where closing punctuation is lacking.
 */
#include "text/spoken_sentences.h"

#include <gtest/gtest.h>

namespace ritmora::text {
namespace {

TEST(JoinSentences, EachPartClosedOnceAndBlanksDropped) {
    EXPECT_EQ(joinSentences({"Lição 1 concluída!", "Agora a lição 2"}),
              "Lição 1 concluída! Agora a lição 2.");
    EXPECT_EQ(joinSentences({"89% de acerto", "Quase lá", "Repita até passar de 90%."}),
              "89% de acerto. Quase lá. Repita até passar de 90%.");
    // A question mark, colon or ellipsis already closes a part, so no full stop follows.
    EXPECT_EQ(joinSentences({"Era K?", "Parte 2 de 2:", "Aguarde…"}),
              "Era K? Parte 2 de 2: Aguarde…");
    EXPECT_EQ(joinSentences({"  Pausa  ", "", "   ", "Fim.  "}), "Pausa. Fim.");
    EXPECT_EQ(joinSentences({}), "");
    EXPECT_EQ(joinSentences({" ", ""}), "");
}

} // namespace
} // namespace ritmora::text
