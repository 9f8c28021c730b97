#pragma once
// The rules of the first-run welcome: what the learner has typed, whether they may go on,
// what is previewed and said, and what finishing writes into the settings.

#include "morse/tokens.h"
#include "state/route_store.h"
#include "state/settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace ritmora::setup {

// The working values of the welcome's first step; nothing reaches the settings before saving.
struct OnboardingDraft {
    std::string callsign; // as filtered by the callsign field
    std::string name;     // as typed
    bool noCallsign = false;

    friend bool operator==(const OnboardingDraft&, const OnboardingDraft&) = default;
};

// The no-callsign switch starts on only when the welcome is seen again (brought back from the
// settings after it was finished once) and the learner has no callsign.
bool initialNoCallsign(bool seenAgain, std::string_view myCall);

// The draft the welcome opens with: the stored callsign and name.
OnboardingDraft openOnboarding(const state::Settings& settings, bool seenAgain);

// With the switch on, a name word to drill; otherwise a valid callsign.
bool canContinue(const OnboardingDraft& draft);

// The name word with the switch on, else the typed callsign.
std::string previewText(const OnboardingDraft& draft);

// One tile per token of the preview text, word breaks left out.
std::vector<morse::Token> previewTokens(const OnboardingDraft& draft);

// The note beside the actions while the learner cannot continue; empty when there is none
// (also while fewer than three characters of a callsign are typed).
std::string onboardingNote(const OnboardingDraft& draft);

// The lead paragraph of the first step for the switch's state.
std::string onboardingLead(bool noCallsign);

// What saving writes, in one settings update: the callsign (none with the switch on) and the
// trimmed name; `finish` also marks the welcome completed. Every other field is kept.
void saveOnboarding(state::Settings& settings, const OnboardingDraft& draft, bool finish);

// Where the learner lands when the welcome is finished: the first stage, the letters.
state::Route onboardingFinishRoute();

} // namespace ritmora::setup
