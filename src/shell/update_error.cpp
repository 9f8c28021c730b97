#include "shell/update_error.h"

#include <algorithm>
#include <array>

namespace ritmora::shell {

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// The failure texts come from the update code and its libraries in English, so ASCII case
// folding is enough.
bool containsIgnoringCase(std::string_view text, std::string_view word) {
    const auto it = std::search(text.begin(), text.end(), word.begin(), word.end(),
                                [](char a, char b) { return asciiLower(a) == asciiLower(b); });
    return it != text.end();
}

} // namespace

std::string describeUpdateError(std::string_view failure) {
    static constexpr std::array<std::string_view, 5> networkWords{
        "error sending request", "dns", "connect", "timed out", "network"};
    for (std::string_view word : networkWords)
        if (containsIgnoringCase(failure, word))
            return "Sem conexão com o servidor de atualizações.";
    if (containsIgnoringCase(failure, "signature"))
        return "A assinatura da atualização não confere; ela não foi instalada.";
    return std::string(failure);
}

} // namespace ritmora::shell
