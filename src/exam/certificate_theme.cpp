/*
 * Looks a theme up by exact name among the built-in ones, falling back to noiteTheme.
 */
#include "exam/certificate_theme.h"

namespace ritmora::exam {

const CertificateTheme& certificateTheme(std::string_view name) {
    for (const CertificateTheme* theme : certificateThemes)
        if (theme->name == name)
            return *theme;
    return noiteTheme;
}

} // namespace ritmora::exam
