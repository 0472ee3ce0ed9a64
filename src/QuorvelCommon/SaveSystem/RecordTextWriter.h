#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QuorvelCommon::SaveSystem
{

// Writes the indented JSON text of the save files: two blanks per level, one member per line, "\n"
// line ends, no final line end. Doubles always carry a decimal point; strings are written as valid
// UTF-8 whatever they hold, so a file is always readable again.
class RecordTextWriter
{
public:
    void BeginObject();
    void EndObject();
    void Key(std::string_view name);

    void String(std::string_view value);
    void Integer(std::int64_t value);
    void Boolean(bool value);
    void Double(double value);

    std::string TakeText() { return std::move(text_); }

    // Appends the JSON string literal of text; invalid UTF-8 sequences become U+FFFD.
    static void AppendQuoted(std::string& out, std::string_view text);
    // Appends the shortest text that reads back as value, with a decimal point (100 -> "100.0").
    // Non-finite values are written as the strings "NaN", "Infinity" and "-Infinity".
    static void AppendDouble(std::string& out, double value);

private:
    void NewLine();

    std::string text_;
    int depth_ = 0;
    bool empty_ = true; // the innermost open object has no member yet
};

} // namespace QuorvelCommon::SaveSystem
