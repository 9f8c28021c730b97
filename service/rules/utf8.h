#pragma once
// UTF-8 as the service accepts it: well formed, no overlong forms, no surrogates, nothing past
// U+10FFFF.

#include <cstddef>
#include <optional>
#include <string_view>

namespace ritmora::service {

bool isValidUtf8(std::string_view text);

// The number of code points of well-formed UTF-8 text.
std::size_t codePointCount(std::string_view text);

// True when the text holds a C0 or C1 control character other than tab, line feed and
// carriage return (which only a comment may hold).
bool hasControlCharacter(std::string_view text, bool allowLineBreaks);

} // namespace ritmora::service
