/*
 * Escapes in a single pass over the bytes, with no check for earlier escaping, so a "%" in the
 * input always becomes "%25".
 */
#include "Engine/Net/UrlEscape.h"

namespace Engine::Net
{

std::string EscapeUrl(const std::string& text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
    {
        // Plain char may be signed; as an unsigned byte 0xC3 splits into 12 and 3, giving "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '_' || byte == '.' || byte == '~')
            escaped += c;
        else if (byte == ' ')
            escaped += '+';
        else
        {
            escaped += '%';
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        }
    }
    return escaped;
}

} // namespace Engine::Net
