/*
 * Builds JSON text by appending to one string, with the nesting depth and a single flag as the
 * only layout state. A caller opens an object, then alternates Key with exactly one value or
 * nested object, and closes it; nothing checks that order. Key places the commas and line breaks,
 * so the value methods append bare text. The static Append functions hold the escaping and number
 * formatting and need no writer.
 */
#include "QuorvelCommon/SaveSystem/RecordTextWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace QuorvelCommon::SaveSystem
{
namespace
{
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence starting at text[i], or 0 when the bytes there are not one
// (stray continuation bytes, overlong forms, surrogates, code points past U+10FFFF, truncation).
std::size_t ValidSequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    // The second byte's range is narrowed for four lead bytes: E0 and F0 exclude overlong forms,
    // ED excludes surrogates, and F4 excludes code points past U+10FFFF. Later bytes use the full
    // range.
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    }
    else
        return 0;
    // Must precede the reads below, which would otherwise run past the end of a truncated
    // sequence.
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}
} // namespace

void RecordTextWriter::BeginObject()
{
    text_ += '{';
    ++depth_;
    empty_ = true;
}

void RecordTextWriter::EndObject()
{
    // The depth drops before the line break so that the brace lines up with the line that opened
    // the object. An object without members stays on one line as "{}".
    --depth_;
    if (!empty_)
        NewLine();
    text_ += '}';
    // The closed object is itself a member of its parent, so the parent's next Key must write a
    // comma. This is why one flag is enough for all levels.
    empty_ = false;
}

void RecordTextWriter::Key(std::string_view name)
{
    // The comma ends the previous member's line, so the last member never gets one.
    if (!empty_)
        text_ += ',';
    empty_ = false;
    NewLine();
    AppendQuoted(text_, name);
    text_ += ": ";
}

void RecordTextWriter::String(std::string_view value)
{
    AppendQuoted(text_, value);
}

void RecordTextWriter::Integer(std::int64_t value)
{
    // The longest 64-bit integer takes 20 characters with its sign, so the conversion always fits.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}

void RecordTextWriter::Boolean(bool value)
{
    text_ += value ? "true" : "false";
}

void RecordTextWriter::Double(double value)
{
    AppendDouble(text_, value);
}

void RecordTextWriter::NewLine()
{
    text_ += '\n';
    text_.append(static_cast<std::size_t>(depth_) * 2, ' ');
}

void RecordTextWriter::AppendQuoted(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    // The loop header does not advance i, because a valid sequence consumes several bytes at once;
    // each branch moves it on.
    for (std::size_t i = 0; i < text.size();)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80)
        {
            if (const std::size_t length = ValidSequenceLength(text, i))
            {
                out.append(text.substr(i, length));
                i += length;
            }
            else
            {
                // Only one byte is skipped, so a valid character right after a broken sequence
                // survives: the bytes E2 82 41 become two replacement characters and "A".
                out.append(ReplacementCharacter);
                ++i;
            }
            continue;
        }
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20)
            {
                out += "\\u00";
                out += Hex[c >> 4];
                out += Hex[c & 0xF];
            }
            else
                out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

void RecordTextWriter::AppendDouble(std::string& out, double value)
{
    if (std::isnan(value))
    {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value))
    {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    // The sign is written here and the rest works on the magnitude. signbit also catches negative
    // zero, which a comparison with 0 would miss, so it is written as "-0.0".
    if (std::signbit(value))
        out += '-';
    if (value == 0)
    {
        out += "0.0";
        return;
    }
    // The shortest digits that read back exactly, from the scientific form "d.ddde+x".
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // Splits the text into bare digits and a power of ten: 1234.5 arrives as "1.2345e+03" and
    // gives digits "12345" and exponent 3.
    const auto e = text.find('e');
    std::string digits(text.substr(0, e));
    if (digits.size() > 1)
        digits.erase(1, 1); // the point
    // from_chars accepts a minus sign but not a plus sign, so the plus has to go first.
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Plain decimals from 1e-4 up to 1e15, as the serializer writes them; exponent form outside.
    if (exponent > -5 && exponent < 15)
    {
        // For 0.00012 the digits are "12" and the exponent is -4, so three zeros follow the point.
        if (exponent < 0)
        {
            out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
            return;
        }
        // Number of digits before the point. 1234.5 has four, giving "1234" and "5"; 100 has the
        // single digit "1" and needs three, so two zeros and ".0" are added.
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole)
            out.append(digits).append(whole - digits.size(), '0').append(".0");
        else
            out.append(digits, 0, whole).append(".").append(digits, whole);
        return;
    }
    out += digits.front();
    if (digits.size() > 1)
        out.append(".").append(digits, 1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits: 1.5e-7 becomes "1.5E-07".
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
}

} // namespace QuorvelCommon::SaveSystem
