/*
 * Turns what the learner typed into material for two single-item stages. isValidCallsign judges a
 * callsign without changing it, while nameWord extracts a keyable word from a free-form name or
 * returns an empty string. The stage builders copy the text they get unchecked, so validation has
 * to come first.
 */
#include "course/personal_stages.h"

#include "text/unicode_text.h"

#include <regex>

namespace ritmora::course {

bool isValidCallsign(std::string_view text) {
    // AB1C and AB1C/P match; AB12 does not, since a letter must end the part before the slash.
    static const std::regex shape("[A-Z0-9]{1,3}[0-9][A-Z0-9]{0,4}[A-Z](/[A-Z0-9]{1,4})?");
    const std::string upper = text::toUpperFull(text);
    return std::regex_match(upper, shape);
}

namespace {

bool isAsciiLetter(char32_t c) {
    return c >= U'A' && c <= U'Z';
}

} // namespace

std::string nameWord(std::string_view name) {
    // Accents go and case is raised before splitting, so the plain A to Z test suffices
    // afterwards.
    const std::u32string folded =
        text::decodeUtf8(text::toUpperFull(text::stripCombiningMarks(name)));
    std::u32string piece;
    // Tells whether the collected piece holds a letter and empties it if not: in "3 Ana" the "3"
    // is dropped and ANA becomes the word.
    auto take = [&]() -> bool {
        for (char32_t c : piece)
            if (isAsciiLetter(c))
                return true;
        piece.clear();
        return false;
    };
    bool found = false;
    for (char32_t c : folded) {
        if (text::isWhiteSpace(c)) {
            if (take()) {
                found = true;
                break;
            }
            continue;
        }
        piece.push_back(c);
    }
    // The last word has no blank after it to trigger the check in the loop, so it is tested here.
    if (!found && !take())
        return {};
    std::string word;
    for (char32_t c : piece)
        if (isAsciiLetter(c) && word.size() < 12)
            word.push_back(char(c));
    // The choice of word is already final: "J. Silva" picks "J.", leaves one letter and gives an
    // empty result.
    return word.size() >= 2 ? word : std::string();
}

Stage callsignStage(std::string_view call) {
    Stage stage;
    stage.id = "indicativo";
    stage.title = "Seu indicativo";
    stage.subtitle = std::string(call);
    stage.blurb = "Sua assinatura no ar. Com as letras e os números já no ouvido, agora você junta "
                  "tudo no seu próprio indicativo.";
    // Progress is looked up by stage id and item text, so changing either one leaves the earlier
    // counts unfound.
    stage.blocks = {{StageItem{std::string(call), "Seu indicativo de chamada", {}, {}}}};
    stage.goal = {5, 5};
    stage.hue = 32;
    return stage;
}

Stage nameStage(std::string_view word) {
    Stage stage;
    stage.id = "nome";
    stage.title = "Seu nome";
    stage.subtitle = std::string(word);
    stage.blurb = "Como os colegas vão te chamar no ar. Num contato o nome vem depois de OP: OP " +
                  std::string(word) + ".";
    stage.blocks = {{StageItem{std::string(word), "Seu nome no ar", {}, {}}}};
    stage.goal = {5, 5};
    stage.hue = 52;
    return stage;
}

} // namespace ritmora::course
