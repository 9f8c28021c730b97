#pragma once
// Texts of the stage screen: the header line, the block word, the item chips' tooltips, the
// celebration banner and its buttons, and the dock's labels.

#include "course/stage.h"

#include <string>

namespace ritmora::course {

// "Lição" for a stage with lessons, else "Bloco".
std::string blockWord(const Stage& stage);

// "Bônus · {title}" for the bonus stage, else "Etapa {number} · {title}".
std::string stageEyebrow(const Stage& stage, int number);

// "{text}: ouvir {rx}/{goal rx}, transmitir {tx}/{goal tx}" with the raw counters.
std::string itemChipTooltip(const std::string& shownText, int rx, int tx, const StageGoal& goal);

// The practice label as the sentences use it: "Palavras" → "palavras".
std::string practiceWord(const StagePractice& practice);

// What the celebration of a complete block says and offers; a button is "" when not offered.
struct CelebrationTexts {
    std::string title;
    std::string text;
    std::string practiceButton;
    std::string nextBlockButton;
    std::string nextStageButton;
    std::string qsoButton;

    friend bool operator==(const CelebrationTexts&, const CelebrationTexts&) = default;
};

struct CelebrationPlace {
    int block = 0; // the selected block's index
    bool stageComplete = false;
    bool practiceOffered = false;
    bool practiceShown = false; // the practice is the current phase
    bool nextBlockExists = false;
    const Stage* next = nullptr; // the following stage of the trail
};

CelebrationTexts celebrationTexts(const Stage& stage, const CelebrationPlace& place);

// The dock's target for the block: "a lição {n}" or "o bloco {n}", with " · {lesson title}".
std::string dockBlockLabel(const Stage& stage, int block);

// The dock's line while an automatic step waits: "Indo para {label}…".
std::string pendingStatus(const std::string& label);

} // namespace ritmora::course
