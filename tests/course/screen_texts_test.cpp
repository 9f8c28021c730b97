/*
 * Checks the Portuguese wording of the course screens as plain function results, with no QML and
 * no stored progress. The trail summary takes its stages from `buildStages`, so those cases depend
 * on the stage list as well as on the sentence around it.
 */
#include "course/answer_text.h"
#include "course/curriculum.h"
#include "course/progress_texts.h"
#include "course/trail_texts.h"

#include <gtest/gtest.h>

namespace ritmora::course {
namespace {

TEST(SessionKindLabel, KnownKindsAndOthersAsStored) {
    EXPECT_EQ(sessionKindLabel("koch"), "Cópia Koch");
    EXPECT_EQ(sessionKindLabel("trilha"), "Trilha");
    EXPECT_EQ(sessionKindLabel("transmissao"), "Transmissão");
    EXPECT_EQ(sessionKindLabel("qso"), "Simulador de QSO");
    // A kind without a label comes back as it was stored, so it still shows as something readable.
    EXPECT_EQ(sessionKindLabel("prova"), "prova");
    EXPECT_EQ(sessionKindLabels().size(), 4u);
}

// Holds both edges of each span: the greeting changes at 5, 12 and 18, and the hours before
// midnight and after it differ.
TEST(DayGreeting, ByLocalHour) {
    const std::pair<int, const char*> cases[] = {
        {0, "Boa madrugada"}, {4, "Boa madrugada"}, {5, "Bom dia"},    {11, "Bom dia"},
        {12, "Boa tarde"},    {17, "Boa tarde"},    {18, "Boa noite"}, {23, "Boa noite"},
    };
    for (const auto& [hour, greeting] : cases)
        EXPECT_EQ(dayGreeting(hour), greeting) << hour;
}

TEST(StageCountWords, FeminineWordsUpToTen) {
    const char* words[] = {"zero", "uma",  "duas", "três", "quatro", "cinco",
                           "seis", "sete", "oito", "nove", "dez"};
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(stageCountWords(n), words[n]);
    // Past the last word the count falls back to digits.
    EXPECT_EQ(stageCountWords(11), "11");
}

TEST(TrailSummary, NamesThePersonalStages) {
    const std::string tail = "aos prosinais, e uma prova final com certificado. Cada etapa em "
                             "blocos curtos: conhecer, ouvir e transmitir com o paddle.";
    EXPECT_EQ(trailSummary(buildStages("", "")), "Cinco etapas, das primeiras letras " + tail);
    // The call and the name add one stage each to the five fixed ones, so both together make
    // seven.
    EXPECT_EQ(trailSummary(buildStages("PU2ABC", "Ana")),
              "Sete etapas, das primeiras letras ao seu indicativo, ao seu nome e " + tail);
    EXPECT_EQ(trailSummary(buildStages("", "Ana")),
              "Seis etapas, das primeiras letras ao seu nome e " + tail);
    EXPECT_EQ(trailSummary(buildStages("PU2ABC", "")),
              "Seis etapas, das primeiras letras ao seu indicativo e " + tail);
}

TEST(NormalizeAnswer, TrimsUpperCasesAndCollapsesBlanks) {
    // Blanks include tabs, line breaks and the no-break space, and upper-casing has to reach
    // accented letters. An answer of blanks alone becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"cq  de", "CQ DE"}, {"  ur 599 ", "UR 599"}, {"a\t\nb", "A B"},   {"", ""},
        {"   ", ""},         {"josé", "JOSÉ"},        {"x\u00A0y", "X Y"}, {"ok", "OK"},
    };
    for (const auto& [text, normal] : cases)
        EXPECT_EQ(normalizeAnswer(text), normal) << '"' << text << '"';
}

} // namespace
} // namespace ritmora::course
