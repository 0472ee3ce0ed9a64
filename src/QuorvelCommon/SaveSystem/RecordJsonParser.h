#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace QuorvelCommon::SaveSystem
{

// Parses a record file into an ordered JSON tree in time linear in the text. The stock ordered tree
// compares every new member name with all its siblings, which makes reading a large dictionary
// quadratic; here each open object keeps an index of its member names. A name repeated in one object
// keeps its first position and its last value, as the stock parser does. Throws RecordFormatError
// when the text is not JSON.
class RecordJsonParser
{
public:
    static nlohmann::ordered_json Parse(std::string_view text);
};

} // namespace QuorvelCommon::SaveSystem
