/*
 * Turns stored session kinds into the Portuguese labels shown to the learner, through one fixed
 * table.
 */
#include "course/progress_texts.h"

namespace ritmora::course {

const std::map<std::string, std::string, std::less<>>& sessionKindLabels() {
    static const std::map<std::string, std::string, std::less<>> labels{
        {"koch", "Cópia Koch"},
        {"trilha", "Trilha"},
        {"transmissao", "Transmissão"},
        {"qso", "Simulador de QSO"}};
    return labels;
}

std::string sessionKindLabel(std::string_view kind) {
    const auto& labels = sessionKindLabels();
    // The transparent std::less<> lets find() take the string_view without building a std::string.
    const auto it = labels.find(kind);
    return it == labels.end() ? std::string(kind) : it->second;
}

} // namespace ritmora::course
