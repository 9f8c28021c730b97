/*
 * Carries the welcome form from the saved settings into a draft and back. The draft's no-callsign
 * choice decides which field is checked, previewed and prompted for. The functions that read the
 * draft leave it unchanged, and the settings change only in saveOnboarding.
 */
#include "setup/onboarding.h"

#include "course/personal_stages.h"
#include "text/unicode_text.h"

#include <algorithm>

namespace ritmora::setup {

// A first visit starts with the callsign field even when it is empty; only a return without a call
// starts on the name.
bool initialNoCallsign(bool seenAgain, std::string_view myCall) {
    return seenAgain && myCall.empty();
}

OnboardingDraft openOnboarding(const state::Settings& settings, bool seenAgain) {
    return {settings.myCall, settings.name, initialNoCallsign(seenAgain, settings.myCall)};
}

bool canContinue(const OnboardingDraft& draft) {
    if (draft.noCallsign)
        return !course::nameWord(draft.name).empty();
    return course::isValidCallsign(draft.callsign);
}

std::string previewText(const OnboardingDraft& draft) {
    return draft.noCallsign ? course::nameWord(draft.name) : draft.callsign;
}

// Word breaks are removed, leaving only the tokens of the characters themselves.
std::vector<morse::Token> previewTokens(const OnboardingDraft& draft) {
    std::vector<morse::Token> tokens = morse::tokenize(previewText(draft));
    std::erase(tokens, morse::Token(morse::wordBreak));
    return tokens;
}

std::string onboardingNote(const OnboardingDraft& draft) {
    if (canContinue(draft))
        return {};
    if (draft.noCallsign)
        return "Digite o seu nome para continuar.";
    // The callsign field keeps only ASCII, so its size counts characters.
    if (draft.callsign.size() > 2)
        return "Formato esperado: prefixo, número e sufixo — ex.: QQ4ZTK";
    return {};
}

std::string onboardingLead(bool noCallsign) {
    if (noCallsign)
        return "Você começa pelas letras mais simples, uma de cada vez. Digite o seu nome para "
               "ver como ele soa: depois das letras e dos números, ele vira uma etapa só sua.";
    return "Você começa pelas letras mais simples, uma de cada vez. Digite o seu indicativo para "
           "ver como ele soa: depois das letras e dos números, ele vira uma etapa só sua, assim "
           "como o seu nome.";
}

// Choosing no callsign clears the saved one even if the draft still holds text, while the name is
// saved either way. The onboarded flag is only ever set here, so saving without finishing leaves
// it as it was.
void saveOnboarding(state::Settings& settings, const OnboardingDraft& draft, bool finish) {
    settings.myCall = draft.noCallsign ? std::string() : draft.callsign;
    settings.name = text::trimWhiteSpace(draft.name);
    if (finish)
        settings.onboarded = true;
}

state::Route onboardingFinishRoute() {
    return state::Route{"etapa", "alfabeto"};
}

} // namespace ritmora::setup
