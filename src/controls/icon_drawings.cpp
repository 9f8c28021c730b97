/*
 * Builds a complete SVG document for a named icon from a constant table of path fragments.
 * iconDocument scans the table, bodyOf supplies the fragment, and the wrapper put around it sets
 * the grid and the stroke, so the fragments carry geometry alone. The one entry without a stored
 * fragment gets its outline from gearOutline. iconNames reads the same table, so lookup and
 * listing cannot drift apart.
 */
#include "controls/icon_drawings.h"

#include <QStringList>
#include <cmath>
#include <numbers>

namespace ritmora::controls {
namespace {

// The lookup stops at the first match, so names must be unique; both functions read them as
// Latin-1.
struct Drawing {
    const char* name;
    const char* body; // SVG elements on the 24-unit grid; null for the gear
};

// In the order the gallery shows them.
constexpr Drawing drawings[] = {
    {"trophy", "<path d=\"M7.5 4.5h9v4.8a4.5 4.5 0 0 1-9 0z\"/><path d=\"M7.5 6.5H4.8c0 2.4 1.2 4 3"
               ".2 4.3M16.5 6.5h2.7c0 2.4-1.2 4-3.2 4.3\"/><path d=\"M12 13.8v3.4M8 20.5h8M9.5 20."
               "5v-2.3a1 1 0 0 1 1-1h3a1 1 0 0 1 1 1v2.3\"/>"},
    {"map", "<path d=\"M9 4.5 3.5 6.8v12.7L9 17.2l6 2.3 5.5-2.3V4.5L15 6.8z\"/><path d=\"M9 4.5v"
            "12.7M15 6.8v12.7\"/>"},
    {"check", "<path d=\"M4.5 12.5l5 5 10-10.5\"/>"},
    {"lock",
     "<rect x=\"5\" y=\"10.5\" width=\"14\" height=\"10\" rx=\"2.2\"/><path d=\"M8 10.5V7.5a4 4 0"
     " 0 1 8 0v3M12 14.5v2.2\"/>"},
    {"medal",
     "<path d=\"M8.2 3.5l2.9 6.7M15.8 3.5l-2.9 6.7\"/><circle cx=\"12\" cy=\"15.2\" r=\"5.3\"/"
     "><circle cx=\"12\" cy=\"15.2\" r=\"2\"/>"},
    {"sparkle", "<path d=\"M11 4Q11.8 11.2 19 12 11.8 12.8 11 20 10.2 12.8 3 12 10.2 11.2 11 4z\"/>"
                "<path d=\"M19 3v3.4M17.3 4.7h3.4\"/>"},
    {"antenna", "<path d=\"M12 10.5v10M8.5 20.5h7M12 10.5 8 20.5M12 10.5l4 10\"/>"
                "<circle cx=\"12\" cy=\"8.5\" r=\"1.6\"/>"
                "<path d=\"M8.3 5a5.2 5.2 0 0 0 0 7M15.7 5a5.2 5.2 0 0 1 0 7\"/>"},
    {"pulse", "<path d=\"M2.5 12.5h4.2L9 7l4.5 10.5 2.4-5h5.6\"/>"},
    {"ear", "<path d=\"M6.5 9.5a5.5 5.5 0 0 1 11 0c0 3.1-2.3 4.1-3.1 5.3-.7 1-.7 2.5-1.7 3.5a3"
            ".1 3.1 0 0 1-4.6-.4\"/><path d=\"M9.6 10a2.4 2.4 0 0 1 4.8 0c0 1.3-1 1.8-1.7 2.6\"/"
            ">"},
    {"telegraphKey",
     "<rect x=\"3\" y=\"17.5\" width=\"18\" height=\"3\" rx=\"1.2\"/><path d=\"M7 17.5v-4.5M4.5 1"
     "3h12.5M16.5 13v-1.6\"/><ellipse cx=\"16.5\" cy=\"10\" rx=\"3.3\" ry=\"1.4\"/>"},
    {"book", "<path d=\"M12 7c-1.7-1.5-4.3-2.3-8-2.3v13.1c3.7 0 6.3.8 8 2.3 1.7-1.5 4.3-2.3 8-2"
             ".3V4.7c-3.7 0-6.3.8-8 2.3z\"/><path d=\"M12 7v13.1\"/>"},
    {"barChart", "<path d=\"M4 20.5h16M7 17v-4M12 17V7M17 17v-6.5\"/>"},
    // Its outline is computed, see gearOutline().
    {"gear", nullptr},
    {"gauge",
     "<path d=\"M4 16.9a8.5 8.5 0 1 1 16 0\"/><path d=\"M12 14l3-4.2\"/><circle cx=\"12\" cy"
     "=\"14\" r=\"1.4\"/>"},
    {"info", "<circle cx=\"12\" cy=\"12\" r=\"9\"/><path d=\"M12 11v5.3M12 7.6h.01\"/>"},
    {"chevron", "<path d=\"M9.5 5.5 16 12l-6.5 6.5\"/>"},
    {"play", "<path d=\"M8 5.3v13.4L18.7 12z\"/>"},
    {"swap", "<path d=\"M16.5 3.5 20 7l-3.5 3.5M20 7H8M7.5 13.5 4 17l3.5 3.5M4 17h12\"/>"},
    {"stop", "<rect x=\"6\" y=\"6\" width=\"12\" height=\"12\" rx=\"2.2\"/>"},
    {"refresh",
     "<path d=\"M19.6 13.5A7.8 7.8 0 1 1 17.5 6.4\"/><path d=\"M18.6 3.2l-.6 3.9-3.9-.6\"/"
     ">"},
    {"close", "<path d=\"M6.5 6.5l11 11M17.5 6.5l-11 11\"/>"},
    {"arrowRight", "<path d=\"M4.5 12h15M13.5 6l6 6-6 6\"/>"},
    {"arrowLeft", "<path d=\"M19.5 12h-15M10.5 6l-6 6 6 6\"/>"},
    {"trash", "<path d=\"M4.5 6.5h15M9.5 6.5v-2a1 1 0 0 1 1-1h3a1 1 0 0 1 1 1v2\"/><path d=\"M6.5 "
              "6.5l.9 12.6a1.5 1.5 0 0 0 1.5 1.4h6.2a1.5 1.5 0 0 0 1.5-1.4l.9-12.6M10 10.5v6M14"
              " 10.5v6\"/>"},
    {"heart", "<path d=\"M12 19.5c-.4 0-7.8-4.4-7.8-10 0-2.5 1.9-4.3 4.2-4.3 1.6 0 2.8.8 3.6 2.1"
              ".8-1.3 2-2.1 3.6-2.1 2.3 0 4.2 1.8 4.2 4.3 0 5.6-7.4 10-7.8 10z\"/>"},
    {"download", "<path d=\"M12 3.5V15M7 10.5l5 5 5-5M4.5 20h15\"/>"},
    {"copy",
     "<rect x=\"8.5\" y=\"8.5\" width=\"12\" height=\"12\" rx=\"2\"/><path d=\"M15.5 8.5v-3a2 2 0"
     " 0 0-2-2h-8a2 2 0 0 0-2 2v8a2 2 0 0 0 2 2h3\"/>"},
    {"sound", "<path d=\"M4 9.5h3.5L12 5.5v13l-4.5-4H4z\"/><path d=\"M15.5 9.2a4 4 0 0 1 0 5.6M18."
              "3 6.5a8 8 0 0 1 0 11\"/>"},
};

// A cog of eight teeth around a hole, as one closed outline.
QByteArray gearOutline() {
    // Radii are in grid units from the centre (12, 12). A step is 2π/8, about 0.785; a tooth takes
    // 2 × 0.33 = 0.66 of it at the body, which leaves about 0.125 between neighbours. rootHalf
    // must stay below half a step, about 0.39, or adjacent teeth would overlap.
    constexpr int teeth = 8;
    constexpr double tip = 9.3;
    constexpr double root = 7.1;
    constexpr double tipHalf = 0.2;   // half the width of a tooth at its tip, in radians
    constexpr double rootHalf = 0.33; // ... and where it meets the body
    constexpr double step = 2 * std::numbers::pi / teeth;
    // Gives only the coordinates; the caller puts the path command before them. The number is
    // written with a decimal point whatever the locale, as SVG needs.
    const auto point = [](double radius, double angle) {
        return QByteArray::number(12 + radius * std::cos(angle), 'f', 2) + ' ' +
               QByteArray::number(12 + radius * std::sin(angle), 'f', 2);
    };
    // The flags 0 0 1 mean no rotation, the shorter arc and the direction of growing angle, which
    // is the order in which the points are made.
    const QByteArray tipArc =
        "A" + QByteArray::number(tip) + ' ' + QByteArray::number(tip) + " 0 0 1 ";
    const QByteArray rootArc =
        "A" + QByteArray::number(root) + ' ' + QByteArray::number(root) + " 0 0 1 ";
    QByteArray d;
    for (int i = 0; i < teeth; ++i) {
        // The quarter turn back puts the first tooth at the top, since y grows downwards in SVG:
        // its tip arc peaks at y = 12 - 9.3 = 2.7, and the path starts at "M9.70 5.28".
        const double a = i * step - std::numbers::pi / 2;
        d += (i == 0 ? "M" : "L") + point(root, a - rootHalf);
        d += "L" + point(tip, a - tipHalf);
        d += tipArc + point(tip, a + tipHalf);
        d += "L" + point(root, a + rootHalf);
        // Ends where the next tooth begins, so the L that follows has no length. After the last
        // tooth this is the starting point again, and Z closes the outline without adding an edge.
        d += rootArc + point(root, a + step - rootHalf);
    }
    return d + "Z";
}

QByteArray bodyOf(const Drawing& drawing) {
    if (drawing.body)
        return drawing.body;
    // The hole is a stroked circle of its own; with no fill in the group, it needs no fill rule to
    // stay open.
    return "<path d=\"" + gearOutline() + "\"/><circle cx=\"12\" cy=\"12\" r=\"3\"/>";
}

} // namespace

QByteArray iconDocument(const QString& name) {
    for (const Drawing& drawing : drawings) {
        // The match is case-sensitive, and the name itself never enters the document, so it needs
        // no XML escaping.
        if (name == QLatin1String(drawing.name))
            return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
                   "viewBox=\"0 0 24 24\"><g fill=\"none\" stroke=\"#ffffff\" "
                   "stroke-width=\"1.9\" stroke-linecap=\"round\" stroke-linejoin=\"round\">" +
                   bodyOf(drawing) + "</g></svg>";
    }
    return {};
}

QStringList iconNames() {
    QStringList names;
    for (const Drawing& drawing : drawings)
        names.append(QString::fromLatin1(drawing.name));
    return names;
}

} // namespace ritmora::controls
