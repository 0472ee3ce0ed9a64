#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Engine::IO
{

// The one way the project reads JSON from files and the network. Hostile text costs at most time
// linear in its size and bounded stack:
// - the stock ordered tree compares each new member name with all its siblings (quadratic in the
//   member count); here each open object indexes its names;
// - nesting beyond maxDepth is refused instead of being built (copying, comparing or printing a tree
//   recurses once per level);
// - a NUL byte anywhere is refused (the stock lexer takes it for the end of the text and would
//   ignore everything after it).
// A name repeated in one object keeps its first position and its last value, as the stock parser
// does. Throws JsonError naming what is wrong.
class JsonReader
{
public:
    static constexpr std::size_t DefaultMaxDepth = 128;

    static nlohmann::ordered_json Parse(std::string_view text, std::size_t maxDepth = DefaultMaxDepth);
};

} // namespace Engine::IO
