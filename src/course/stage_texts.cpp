/*
 * Builds the stage screen's Portuguese texts from a stage and plain counters, keeping no state
 * between calls. Whether the stage has lessons decides the noun and the endings that agree with
 * it. Block indexes come in counted from 0 and are shown counted from 1.
 */
#include "course/stage_texts.h"

namespace ritmora::course {

namespace {

std::string number(int n) {
    return std::to_string(n);
}

} // namespace

std::string blockWord(const Stage& stage) {
    return stage.lessons ? "Lição" : "Bloco";
}

std::string stageEyebrow(const Stage& stage, int n) {
    if (stage.bonus)
        return "Bônus · " + stage.title;
    return "Etapa " + number(n) + " · " + stage.title;
}

std::string itemChipTooltip(const std::string& shownText, int rx, int tx, const StageGoal& goal) {
    return shownText + ": ouvir " + number(rx) + "/" + number(goal.rx) + ", transmitir " +
           number(tx) + "/" + number(goal.tx);
}

std::string practiceWord(const StagePractice& practice) {
    // The labels are plain Latin words ("Palavras", "Grupos", "Frases").
    std::string word = practice.label;
    // Lowers only ASCII letters, byte by byte; the bytes of an accented UTF-8 letter fall outside
    // A to Z and pass unchanged.
    for (char& c : word)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return word;
}

CelebrationTexts celebrationTexts(const Stage& stage, const CelebrationPlace& place) {
    CelebrationTexts texts;
    const int n = place.block + 1;
    // The stage must really have a practice, whatever the flags of `place` say, so `practice` is
    // read below only when it was filled from one.
    const bool offerPractice = place.practiceOffered && !place.practiceShown && stage.practice;
    const std::string practice = stage.practice ? practiceWord(*stage.practice) : std::string();
    if (place.stageComplete) {
        texts.title = stage.title + ": etapa concluída!";
        texts.text = stage.bonus ? "Excelente trabalho. Você já ouve e transmite todas as "
                                   "abreviações do CW."
                                 : "Excelente trabalho. Siga para a próxima etapa.";
    } else {
        // The participle agrees with the noun, "Lição 2 concluída!" but "Bloco 2 concluído!", so
        // the whole sentence is chosen instead of reusing `blockWord`.
        texts.title = stage.lessons ? "Lição " + number(n) + " concluída!"
                                    : "Bloco " + number(n) + " concluído!";
        texts.text = offerPractice ? "Você já ouve e transmite estes com segurança. Pratique "
                                     "agora com " +
                                         practice + "."
                                   : "Você já ouve e transmite estes com segurança.";
    }
    if (offerPractice)
        texts.practiceButton = "Praticar " + practice;
    // `n` is already one above the index, so index 1 offers "Bloco 3" here.
    if (!place.stageComplete && place.nextBlockExists)
        texts.nextBlockButton = blockWord(stage) + " " + number(n + 1);
    if (place.stageComplete && place.next)
        texts.nextStageButton = "Próxima: " + place.next->title;
    // A complete stage gets exactly one of these two buttons, depending on whether a stage
    // follows.
    if (place.stageComplete && !place.next)
        texts.qsoButton = "Praticar QSOs";
    return texts;
}

std::string dockBlockLabel(const Stage& stage, int block) {
    std::string label = (stage.lessons ? "a lição " : "o bloco ") + number(block + 1);
    // A block without a lesson of its own keeps the bare label; the bound keeps the read inside
    // the list.
    if (stage.lessons && std::size_t(block) < stage.lessons->size())
        label += " · " + (*stage.lessons)[std::size_t(block)].title;
    return label;
}

std::string pendingStatus(const std::string& label) {
    return "Indo para " + label + "…";
}

} // namespace ritmora::course
