#pragma once
// The screens the content area of the application frame can show, and their route ids.

#include <optional>
#include <string_view>

namespace ritmora::shell {

enum class Screen {
    Trilha,      // trail map
    Etapa,       // stage screen
    Ranking,     // ranking
    Livre,       // free practice
    Koch,        // Koch copy practice
    Transmissao, // sending practice
    Qso,         // QSO simulator
    Referencia,  // reference tables
    Progresso,   // progress report
    Ajustes,     // settings
    Prova,       // final exam
    Certificado, // certificate
    Sobre,       // about and support
    Admin,       // administrator dashboard
};

// The id a route stores for the screen: "trilha", "etapa", "transmissao" ...
std::string_view screenId(Screen screen);

// The screen of a route id; none for an id that names no screen.
std::optional<Screen> screenFromId(std::string_view id);

} // namespace ritmora::shell
