#pragma once

#include <string>
#include <string_view>

namespace QuorvelCommon::SaveSystem
{

// The name a saved class goes by in its files: the full dotted class name and the module declaring it.
struct RecordTypeName
{
    std::string_view fullName;
    std::string_view module;

    // The "$type" text: "QuorvelCommon.UserProfile.UserData, QuorvelCommon".
    std::string Qualified() const
    {
        std::string text;
        text.reserve(fullName.size() + 2 + module.size());
        text.append(fullName).append(", ").append(module);
        return text;
    }

    // The class name without its namespace, which names the record's file.
    std::string_view ClassName() const
    {
        const auto dot = fullName.rfind('.');
        return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
    }
};

} // namespace QuorvelCommon::SaveSystem
