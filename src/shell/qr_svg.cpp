/*
 * Hands the text to libqrencode and walks the returned matrix, adding one unit square to a single
 * SVG path for each dark module.
 */
#include "shell/qr_svg.h"

#include <memory>
#include <qrencode.h>

namespace ritmora::shell {

std::optional<std::string> qrCodeSvg(std::string_view text) {
    const std::string input(text);
    // 8-bit mode keeps the bytes as they are; the payload is ASCII.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(input.size()), reinterpret_cast<const unsigned char*>(input.data()),
                          0, QR_ECLEVEL_M),
        &QRcode_free);
    // The library returns null when it fails, for instance on a text too long for the largest
    // version.
    if (!code)
        return std::nullopt;

    const int width = code->width;
    const int size = width + 2;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      std::to_string(size) + " " + std::to_string(size) +
                      "\" shape-rendering=\"crispEdges\"><rect width=\"" + std::to_string(size) +
                      "\" height=\"" + std::to_string(size) +
                      "\" fill=\"#ffffff\"/><path fill=\"#0b0f16\" d=\"";
    // Modules are stored row by row. A dark one at x 0, y 0 is drawn as M1 1h1v1h-1z, the added 1
    // being the quiet zone; with width 21 the picture is 23 units wide.
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            // The lowest bit of each module says dark.
            if (code->data[y * width + x] & 1)
                svg += "M" + std::to_string(x + 1) + " " + std::to_string(y + 1) + "h1v1h-1z";
        }
    }
    svg += "\"/></svg>";
    return svg;
}

} // namespace ritmora::shell
