/*
 * Parses text into an ordered JSON tree while a parser callback watches how deep containers open.
 * The depth verdict lives in one flag that the callback sets and the code after the parse turns
 * into an exception.
 */
#include "Engine/Json/BoundedJson.h"

#include <stdexcept>
#include <string>

namespace Engine::Json
{

nlohmann::ordered_json ParseBounded(std::string_view text, std::size_t maxDepth)
{
    using Json = nlohmann::ordered_json;
    bool tooDeep = false;
    // The callback sees each container open at its depth, before anything inside it is kept.
    const Json::parser_callback_t guard = [&](int depth, Json::parse_event_t event, Json&)
    {
        // The outermost container opens at depth 0, so with maxDepth 1 "[1]" passes, while the
        // inner array of "[[1]]" arrives at depth 1 and trips the flag.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            static_cast<std::size_t>(depth) >= maxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    Json value;
    try
    {
        value = Json::parse(text.begin(), text.end(), guard);
    }
    catch (const Json::exception& error)
    {
        throw std::runtime_error(std::string("not valid JSON: ") + error.what());
    }
    if (tooDeep)
        throw std::runtime_error("JSON nested deeper than " + std::to_string(maxDepth) + " levels");
    return value;
}

} // namespace Engine::Json
