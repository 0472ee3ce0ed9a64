#pragma once

#include <string>
#include <string_view>

namespace Engine::UI
{

// UTF-8 to code points. Malformed input (a stray continuation byte, a truncated or overlong
// sequence, a surrogate, a value beyond U+10FFFF) becomes U+FFFD per bad sequence, so text
// from anywhere draws without ever reading past its end.
class Utf8
{
public:
    static constexpr char32_t Replacement = 0xFFFD;
    static std::u32string Decode(std::string_view text);
};

} // namespace Engine::UI
