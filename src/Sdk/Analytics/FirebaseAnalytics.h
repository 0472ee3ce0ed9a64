#pragma once

#include "Sdk/Analytics/EventRecorder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Sdk::Analytics
{

struct FirebaseParameter
{
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// Stand-in of Firebase analytics. It checks every event as the real service does and records a
// refused one as a rejection: event and parameter names of 1 to 40 letters, digits and
// underscores starting with a letter, at most 25 parameters, string values of at most 100
// characters.
class FirebaseAnalytics
{
public:
    static constexpr std::size_t MaxNameLength = 40;
    static constexpr std::size_t MaxParameters = 25;
    static constexpr std::size_t MaxStringValueLength = 100;

    FirebaseAnalytics();

    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters);

    // Why the event would be refused; nothing when it is valid.
    static std::optional<std::string> Validate(const std::string& name,
                                               const std::vector<FirebaseParameter>& parameters);
    static bool IsValidName(const std::string& name);

private:
    EventRecorder recorder_;
};

} // namespace Sdk::Analytics
