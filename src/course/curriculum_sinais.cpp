// The signs stage: four punctuation marks and four prosigns, in two blocks without lessons.

#include "course/curriculum.h"

namespace ritmora::course {

namespace {

// Each row follows the member order of StageItem (text, meaning, hint, short meaning), so the two
// trailing nullopt values leave a sign without hint and short meaning.
Stage makeSinais() {
    Stage stage;
    stage.id = "sinais";
    stage.title = "Sinais e prosinais";
    stage.subtitle = "? / = + SK KN";
    stage.blurb = "Pontuação e os prosinais que organizam o contato.";
    stage.goal = {2, 2};
    stage.hue = 95;
    // Block order counts: a drill of block index 1 takes the second four rows and gets the first
    // four as review.
    stage.blocks = {
        {
            {"?", "Interrogação — transforma códigos Q em pergunta", std::nullopt, std::nullopt},
            {"/", "Barra — QQ4ZTK/P (portátil), /M (móvel)", std::nullopt, std::nullopt},
            {".", "Ponto final", std::nullopt, std::nullopt},
            {",", "Vírgula", std::nullopt, std::nullopt},
        },
        {
            {"=", "BT — separador de assuntos, como um novo parágrafo", std::nullopt, std::nullopt},
            {"+", "AR — fim da mensagem", std::nullopt, std::nullopt},
            {"<SK>", "SK — fim do contato", std::nullopt, std::nullopt},
            {"<KN>", "KN — câmbio, só a estação chamada responde", std::nullopt, std::nullopt},
        },
    };
    return stage;
}

} // namespace

// Built on the first call and shared from then on; the reference stays valid until the program
// ends.
const Stage& sinaisStage() {
    static const Stage stage = makeSinais();
    return stage;
}

} // namespace ritmora::course
