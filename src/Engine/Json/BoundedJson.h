#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Engine::Json
{

// Reads JSON that comes from outside the program (servers, files a player can edit): the text
// must be one complete value no deeper than maxDepth levels of arrays and objects, so that a
// hostile answer cannot build an unbounded tree. Throws std::runtime_error with a readable
// reason otherwise.
nlohmann::ordered_json ParseBounded(std::string_view text, std::size_t maxDepth = 32);

} // namespace Engine::Json
