#pragma once
// The two colour themes of the certificate, "noite" (dark, the default) and "papel" (light).
// Colours are CSS colour texts ("#121b2c", "rgba(246, 213, 138, 0.055)").

#include <array>
#include <string_view>

namespace ritmora::exam {

struct CertificateTheme {
    std::string_view name;
    std::array<std::string_view, 2> bg;   // inner and outer colour of the background
    std::array<std::string_view, 5> gold; // stops of every gold gradient; [1], [2] the seal disc
    std::string_view text;                // main text
    std::string_view sub;                 // secondary text
    std::string_view faint;               // captions and footer
    std::string_view dot;                 // Morse dots
    std::string_view dash;                // Morse dashes and the callsign
    std::string_view guilloche;           // background line pattern
    std::string_view sealInk;             // seal lettering
};

inline constexpr CertificateTheme noiteTheme{
    "noite",
    {"#121b2c", "#04060a"},
    {"#8a6420", "#f6d58a", "#c8922e", "#ffe7b0", "#a8782a"},
    "#f6f2ea",
    "#aab5c5",
    "#667184",
    "#5eead4",
    "#ffb547",
    "rgba(246, 213, 138, 0.055)",
    "#2b1d05",
};

inline constexpr CertificateTheme papelTheme{
    "papel",
    {"#fffbf2", "#efe3c8"},
    {"#6f4c12", "#d4a23f", "#94661a", "#e6c36c", "#6f4c12"},
    "#18202c",
    "#4a5566",
    "#8a8f99",
    "#1d3b62",
    "#b06f12",
    "rgba(148, 102, 26, 0.07)",
    "#2b1d05",
};

inline constexpr std::array<const CertificateTheme*, 2> certificateThemes{&noiteTheme, &papelTheme};

// The theme of that name; any other name (only these two are ever stored) gives "noite".
const CertificateTheme& certificateTheme(std::string_view name);

} // namespace ritmora::exam
