#pragma once
// The PIX payload as a QR Code picture: libqrencode at error correction level M, the smallest
// version that holds the text, drawn as SVG with a quiet zone of one module.

#include <optional>
#include <string>
#include <string_view>

namespace ritmora::shell {

// An SVG document of (modules + 2) units square: a light #ffffff background and the dark
// #0b0f16 modules as one path, so it scales to any size. None when the text cannot be encoded.
std::optional<std::string> qrCodeSvg(std::string_view text);

} // namespace ritmora::shell
