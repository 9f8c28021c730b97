/*
 * Translates between screens and route ids through one table, read in both directions by linear
 * search, so the two functions cannot disagree on a pair.
 */
#include "shell/screen_id.h"

#include <array>
#include <utility>

namespace ritmora::shell {

namespace {

// A screen missing here would get the id "trilha" from screenId and could not be reached through
// screenFromId.
constexpr std::array<std::pair<Screen, std::string_view>, 14> screenIds{{
    {Screen::Trilha, "trilha"},
    {Screen::Etapa, "etapa"},
    {Screen::Ranking, "ranking"},
    {Screen::Livre, "livre"},
    {Screen::Koch, "koch"},
    {Screen::Transmissao, "transmissao"},
    {Screen::Qso, "qso"},
    {Screen::Referencia, "referencia"},
    {Screen::Progresso, "progresso"},
    {Screen::Ajustes, "ajustes"},
    {Screen::Prova, "prova"},
    {Screen::Certificado, "certificado"},
    {Screen::Sobre, "sobre"},
    {Screen::Admin, "admin"},
}};

} // namespace

std::string_view screenId(Screen screen) {
    for (const auto& [s, id] : screenIds)
        if (s == screen)
            return id;
    return "trilha";
}

std::optional<Screen> screenFromId(std::string_view id) {
    // The match is exact, case included.
    for (const auto& [screen, s] : screenIds)
        if (s == id)
            return screen;
    return std::nullopt;
}

} // namespace ritmora::shell
