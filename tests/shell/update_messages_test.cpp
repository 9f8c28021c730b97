/*
 * Checks two text conversions: an update failure into the message the learner reads, and release
 * notes into at most four short lines. Each case hands in one string and compares the whole
 * result, so cases share no state.
 */
#include "shell/release_notes.h"
#include "shell/update_error.h"

#include <gtest/gtest.h>

using namespace ritmora::shell;

TEST(UpdateMessages, FailuresBecomeTheLearnersMessages) {
    const std::string offline = "Sem conexão com o servidor de atualizações.";
    const std::string badSignature =
        "A assinatura da atualização não confere; ela não foi instalada.";
    // Matching ignores case and finds words inside longer ones. A text of neither kind, the empty
    // one included, comes back unchanged.
    const struct {
        const char* failure;
        std::string message;
    } cases[] = {
        {"error sending request for url (https://x/latest.json)", offline},
        {"DNS lookup failed", offline},
        {"Host unreachable: could not Connect", offline},
        {"Disconnected by peer", offline}, // also inside longer words
        {"operation TIMED OUT", offline},
        {"NetworkError", offline},
        {"Signature verification failed", badSignature},
        {"signature check failed after a network error", offline}, // network wins
        {"no update available", "no update available"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeUpdateError(c.failure), c.message) << c.failure;
}

TEST(UpdateMessages, ReleaseNotesShowFourCleanLines) {
    EXPECT_EQ(releaseNoteLines("- um\n- dois\n- três\n- quatro\n- cinco\n- seis"),
              (std::vector<std::string>{"um", "dois", "três", "quatro"}));
    // One leading marker goes per line, so "--" keeps its second dash, and an indented dash stays
    // because the line starts with a space.
    EXPECT_EQ(releaseNoteLines("*negrito\n  - recuado\n--  dois traços\n\n   \n-\n* \tfim  "),
              (std::vector<std::string>{"negrito", "- recuado", "-  dois traços", "fim"}));
    // "\r\n" and a lone "\r" both end a line.
    EXPECT_EQ(releaseNoteLines("Correções\r\n\r\n- Som mais limpo\rÚltima"),
              (std::vector<std::string>{"Correções", "Som mais limpo", "Última"}));
    EXPECT_TRUE(releaseNoteLines("").empty());
    // Only a marker at the very start goes; a lone marker leaves an empty line, dropped.
    EXPECT_EQ(releaseNoteLines("\n - \n*\n"), (std::vector<std::string>{"-"}));
}
