#pragma once
// Painting the certificate with QPainter: one function draws the whole page in page units
// (1123 × 794) at any scale, for the preview and for the exported files alike.
// Any thread, one painter per image; load the fonts first (loadCertificateFonts).

#include "exam/certificate_layout.h"
#include "exam/certificate_theme.h"
#include "state/exam_record.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <string_view>

class QPainter;

namespace ritmora::exam {

// A CSS colour text: "#rrggbb" or "rgba(r, g, b, a)" with a from 0 to 1. Anything else is an
// invalid colour.
QColor cssColor(std::string_view css);

// From (x0, y0) to (x1, y1) through the theme's five gold colours, evenly spaced.
QLinearGradient goldGradient(const CertificateTheme& theme, double x0, double y0, double x1,
                             double y1);

// The width of the text in the font, in page units, on the painter's device.
double textWidth(QPainter& painter, const CertificateFont& font, std::string_view text);

// Each character measured and drawn alone, `spacing` between them, the whole run centred on
// centreX; in the painter's current font and pen.
void drawSpacedText(QPainter& painter, std::string_view text, double centreX, double baselineY,
                    double spacing);

// The Morse run along one border: dots and dashes from (x, y) along `angle` (radians).
void drawMorseBorder(QPainter& painter, const CertificateTheme& theme, const MorseBorder& border);
void drawMorseBorder(QPainter& painter, const CertificateTheme& theme, double x, double y,
                     double length, double angle, std::string_view text);

// The background pattern: 36 faint waves across the page.
void drawGuilloche(QPainter& painter, const CertificateTheme& theme);

// One corner's ornament at (x, y); negative sx or sy mirror it.
void drawCornerOrnament(QPainter& painter, const CertificateTheme& theme, double x, double y,
                        double sx, double sy);

// The gold seal with its serrated rim, ring text, "CW" and its Morse, centred at (cx, cy).
void drawSeal(QPainter& painter, const CertificateTheme& theme, double cx, double cy, double r);

// The whole page, every coordinate multiplied by `scale`. The painter's state is saved
// before and restored after.
void drawCertificate(QPainter& painter, const state::Certificate& certificate,
                     CertificateAchievement achievement, const CertificateTheme& theme,
                     double scale = 1);

// A new image of 1123 × scale by 794 × scale pixels (each rounded) with the page drawn on it.
// `theme` is a theme name; an unknown one draws "noite". The export asks for an opaque
// format: the page covers every pixel of its size.
QImage renderCertificate(const state::Certificate& certificate, CertificateAchievement achievement,
                         std::string_view theme, double scale,
                         QImage::Format format = QImage::Format_ARGB32_Premultiplied);

} // namespace ritmora::exam
