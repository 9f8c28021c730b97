// The stage screen's texts: the header line, the dock's labels and the celebration of a
// complete block, from a table of places on small stages made for the test.

#include "course/stage_texts.h"

#include <gtest/gtest.h>

namespace ritmora::course {
namespace {

// Sets only the text and leaves the item's other fields at their defaults, since these tests use
// no more of an item than its text.
StageItem item(const char* text) {
    StageItem made;
    made.text = text;
    return made;
}

// Lessons pair with blocks by position: block index 1 belongs to "Pares", which is what the dock
// label for block 1 must find.
Stage withLessons() {
    Stage stage;
    stage.id = "alfabeto";
    stage.title = "As letras";
    stage.blocks = {{item("E"), item("T")}, {item("A"), item("N")}};
    stage.goal = {5, 5};
    stage.lessons = std::vector<Lesson>{{"Os opostos", ""}, {"Pares", ""}};
    stage.practice = StagePractice{"Palavras", "", "", "", {}, std::nullopt, false};
    return stage;
}

// Leaves lessons and practice unset, so the texts must fall back to "Bloco" with its masculine
// agreement, "concluído" instead of "concluída".
Stage withBlocks() {
    Stage stage;
    stage.id = "numeros";
    stage.title = "Os números";
    stage.blocks = {{item("1")}, {item("2")}};
    stage.goal = {3, 4};
    return stage;
}

TEST(StageTexts, HeaderChipAndDock) {
    Stage bonus = withBlocks();
    bonus.bonus = true;
    bonus.title = "Abreviações";
    EXPECT_EQ(stageEyebrow(withLessons(), 1), "Etapa 1 · As letras");
    EXPECT_EQ(stageEyebrow(bonus, 0), "Bônus · Abreviações");
    EXPECT_EQ(blockWord(withLessons()), "Lição");
    EXPECT_EQ(blockWord(withBlocks()), "Bloco");
    // Successes above the goal are shown as they are, so 7 of 5 stays "7/5" and is not capped.
    EXPECT_EQ(itemChipTooltip("SK", 7, 0, {5, 5}), "SK: ouvir 7/5, transmitir 0/5");
    // Block arguments count from zero while the texts count from one: index 1 reads "a lição 2".
    // Without lessons there is no title to append, so index 0 reads just "o bloco 1".
    EXPECT_EQ(dockBlockLabel(withLessons(), 1), "a lição 2 · Pares");
    EXPECT_EQ(dockBlockLabel(withBlocks(), 0), "o bloco 1");
    EXPECT_EQ(pendingStatus("Lição 3"), "Indo para Lição 3…");
    EXPECT_EQ(practiceWord(*withLessons().practice), "palavras");
}

TEST(StageTexts, CelebrationOfACompleteBlock) {
    const Stage lessons = withLessons();
    const Stage blocks = withBlocks();
    Stage bonus = withBlocks();
    bonus.bonus = true;
    const Stage next = withBlocks();
    // The stage is held by reference and the place points at the next stage, so the stages above
    // must be named locals that outlive the table.
    struct Case {
        const char* name;
        const Stage& stage;
        CelebrationPlace place;
        CelebrationTexts texts;
    };
    const Case cases[] = {
        {"a lesson with practice to come",
         lessons,
         {0, false, true, false, true, &next},
         {"Lição 1 concluída!",
          "Você já ouve e transmite estes com segurança. Pratique agora com palavras.",
          "Praticar palavras", "Lição 2", "", ""}},
        {"a lesson while practising",
         lessons,
         {0, false, true, true, true, &next},
         {"Lição 1 concluída!", "Você já ouve e transmite estes com segurança.", "", "Lição 2", "",
          ""}},
        {"a block without practice",
         blocks,
         {0, false, false, false, true, &next},
         {"Bloco 1 concluído!", "Você já ouve e transmite estes com segurança.", "", "Bloco 2", "",
          ""}},
        {"the stage complete, a stage after it",
         blocks,
         {1, true, false, false, false, &next},
         {"Os números: etapa concluída!", "Excelente trabalho. Siga para a próxima etapa.", "", "",
          "Próxima: Os números", ""}},
        {"the last stage complete",
         lessons,
         {1, true, true, false, false, nullptr},
         {"As letras: etapa concluída!", "Excelente trabalho. Siga para a próxima etapa.",
          "Praticar palavras", "", "", "Praticar QSOs"}},
        {"the bonus stage complete",
         bonus,
         {1, true, false, false, false, nullptr},
         {"Os números: etapa concluída!",
          "Excelente trabalho. Você já ouve e transmite todas as abreviações do CW.", "", "", "",
          "Praticar QSOs"}},
    };
    // Each row compares the whole set of texts at once. An empty string in a row therefore also
    // proves that the button in that position is absent, as with the practice button while already
    // practising. The trace names the row when a comparison fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(celebrationTexts(c.stage, c.place), c.texts);
    }
}

} // namespace
} // namespace ritmora::course
