/*
 * Turns argument strings into LaunchOptions by way of one table, which also supplies the help
 * text. Parse looks up each argument's name with Find, settles where its value comes from, and
 * runs the entry's apply function, which converts the text and stores it in the options. The
 * converters reject a value by throwing BadValue with the second half of a sentence; Parse puts
 * the option's name in front and returns the whole as an error. Rules that involve two options are
 * checked only after the loop, when the full set is known.
 */
#include "Engine/Host/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Engine::Host
{
namespace
{
// A value that does not parse; the message completes "--name ".
struct BadValue : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Accepts the text only if from_chars consumes all of it, so "12abc", "+5" and an empty string
// count as no number. Both bounds are inclusive. Digits too long for a long long still leave ptr
// at the end and so pass the first test; they are reported as out of range instead.
long long ParseInteger(const std::string& text, long long min, long long max)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw BadValue("needs a whole number, got '" + text + "'");
    // On overflow from_chars leaves value at its initial 0, which would pass for an option whose
    // minimum is 0, so the error code has to be tested as well as the bounds.
    if (ec == std::errc::result_out_of_range || value < min || value > max)
        throw BadValue("must be between " + std::to_string(min) + " and " + std::to_string(max) + ", got " +
                       text);
    return value;
}

// The shortest text that reads back as the number: 1 rather than 1.000000.
std::string Shortest(float value)
{
    // The shortest form of a float fits easily in 32 characters, so the error code is not
    // examined. There is no terminator; the string is built from the two pointers.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

// Reads a double and narrows it only at the end, so the limit applies to the number as typed: with
// a maximum of 1, "1.00000001" is refused although it would round to 1 as a float. The lower limit
// is tested after narrowing: "1e-50" is positive as a double but becomes 0 as a float, and is
// refused too. "inf" parses and then fails the maximum, while "nan" needs its own test.
float ParsePositiveFloat(const std::string& text, float max)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range) || std::isnan(value))
        throw BadValue("needs a number, got '" + text + "'");
    // Too small for a float counts as 0, too large for a double as above the maximum.
    if (ec == std::errc::result_out_of_range || !(static_cast<float>(value) > 0.0f) || value > max)
        throw BadValue("must be above 0 and at most " + Shortest(max) + ", got " + text);
    return static_cast<float>(value);
}

// A share from 0 to 1.
float ParseUnitFloat(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // On empty text strtod stops where it began, which is also the end of the string, so without
    // the first test an empty value would pass as 0. The isfinite test turns away "nan" and "inf",
    // which strtod reads without complaint.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        throw BadValue("needs a number, got '" + text + "'");
    // Both ends are allowed, so 0 and 1 are valid shares.
    if (value < 0.0 || value > 1.0)
        throw BadValue("must be between 0 and 1, got " + text);
    return static_cast<float>(value);
}

// Catches "--data-dir=" and an empty quoted argument, which reach the option as a value of no
// characters.
std::string NonEmpty(const std::string& text)
{
    if (text.empty())
        throw BadValue("needs a non-empty value");
    return text;
}

// One row of the table: how an option is recognised, how it is shown in the help and what it does
// to the options.
struct Option
{
    // Includes the leading dashes, because Find compares the whole name.
    const char* name;
    const char* valueName; // null: a flag
    const char* help;
    // Receives an empty string for a flag. It may throw BadValue, which Parse turns into an error
    // result.
    std::function<void(LaunchOptions&, const std::string&)> apply;
};

// Upper limit in pixels shared by --width and --height; both also have a lower limit of 16.
constexpr int MaxSide = 8192;

const std::vector<Option>& Options()
{
    // Built on the first call and kept until the program ends, so the pointers Find returns stay
    // valid. Usage prints the rows in this order. The limits given to ParseInteger lie within the
    // target type, so the casts lose nothing. A new option needs a row here, plus a check at the
    // end of Parse if it depends on another one.
    static const std::vector<Option> options = {
        {"--headless", nullptr, "no window and no GPU; fixed time step",
         [](LaunchOptions& o, const std::string&) { o.headless = true; }},
        {"--offscreen", nullptr, "real GL rendering without a display; fixed time step",
         [](LaunchOptions& o, const std::string&) { o.offscreen = true; }},
        {"--dt", "S", "fixed time step in seconds of headless and offscreen runs (default 1/60)",
         [](LaunchOptions& o, const std::string& v) { o.dt = ParsePositiveFloat(v, 1.0f); }},
        {"--frames", "N", "stop after N frames",
         [](LaunchOptions& o, const std::string& v)
         { o.frames = static_cast<int>(ParseInteger(v, 1, std::numeric_limits<int>::max())); }},
        {"--data-dir", "DIR", "persistent data folder (default: the per-user folder)",
         [](LaunchOptions& o, const std::string& v) { o.dataDir = NonEmpty(v); }},
        {"--seed", "N", "seed of the random sources",
         [](LaunchOptions& o, const std::string& v)
         { o.seed = static_cast<unsigned>(ParseInteger(v, 0, std::numeric_limits<unsigned>::max())); }},
        {"--demo", "NAME", "run a demo scene instead of the game",
         [](LaunchOptions& o, const std::string& v) { o.demo = NonEmpty(v); }},
        {"--autoplay", nullptr, "a bot plays the game through the touch input",
         [](LaunchOptions& o, const std::string&) { o.autoplay = true; }},
        {"--shoes", "N", "with --autoplay: stop after N finished shoes",
         [](LaunchOptions& o, const std::string& v)
         { o.shoes = static_cast<int>(ParseInteger(v, 1, std::numeric_limits<int>::max())); }},
        {"--autoplay-victory", nullptr, "with --autoplay: open the victory window after each shoe and claim",
         [](LaunchOptions& o, const std::string&) { o.autoplayVictory = true; }},
        {"--safe-area", "DEVICE", "simulate a device's safe area: none or iphonex (default none)",
         [](LaunchOptions& o, const std::string& v)
         {
             if (v != "none" && v != "iphonex")
                 throw BadValue("must be none or iphonex, got '" + v + "'");
             o.safeArea = v;
         }},
        {"--fps", nullptr, "show the frame-rate read-out (the F key toggles it)",
         [](LaunchOptions& o, const std::string&) { o.fps = true; }},
        {"--screenshot", "PATH", "write a PNG of the last frame",
         [](LaunchOptions& o, const std::string& v) { o.screenshotPath = NonEmpty(v); }},
        {"--screenshot-every", "N", "write every Nth frame as a numbered PNG",
         [](LaunchOptions& o, const std::string& v)
         { o.screenshotEvery = static_cast<int>(ParseInteger(v, 1, std::numeric_limits<int>::max())); }},
        {"--screenshot-dir", "DIR", "folder of the numbered frames (default: screenshots)",
         [](LaunchOptions& o, const std::string& v) { o.screenshotDir = NonEmpty(v); }},
        {"--frame-times", "PATH", "write each frame's wall time in milliseconds (start-up is frame 0)",
         [](LaunchOptions& o, const std::string& v) { o.frameTimesPath = NonEmpty(v); }},
        {"--width", "N", "width of the window or offscreen frame in pixels (default 540)",
         [](LaunchOptions& o, const std::string& v)
         { o.width = static_cast<int>(ParseInteger(v, 16, MaxSide)); }},
        {"--height", "N", "height of the window or offscreen frame in pixels (default 960)",
         [](LaunchOptions& o, const std::string& v)
         { o.height = static_cast<int>(ParseInteger(v, 16, MaxSide)); }},
        {"--remote-config", "FILE", "remote configuration values from a local JSON file",
         [](LaunchOptions& o, const std::string& v) { o.remoteConfigFile = NonEmpty(v); }},
        {"--ad-fill-rate", "R", "share of test-ad loads that get an ad, 0 to 1",
         [](LaunchOptions& o, const std::string& v) { o.adFillRate = ParseUnitFloat(v); }},
        {"--ad-latency", "S", "seconds a test-ad load takes",
         [](LaunchOptions& o, const std::string& v) { o.adLatency = ParsePositiveFloat(v, 3600.0f); }},
        {"--ad-fail-code", "N", "every test-ad show fails with this code (509: no ads to show)",
         [](LaunchOptions& o, const std::string& v)
         { o.adFailCode = static_cast<int>(ParseInteger(v, 1, 99999)); }},
        {"--ad-test", "PLACEMENT", "log the ad availability at PLACEMENT and show a test ad there",
         [](LaunchOptions& o, const std::string& v) { o.adTestPlacement = NonEmpty(v); }},
    };
    return options;
}

// Matches the exact name only; an abbreviation such as "--head" finds nothing. Returns null for an
// unknown name.
const Option* Find(const std::string& name)
{
    for (const Option& option : Options())
        if (name == option.name)
            return &option;
    return nullptr;
}

// An argument that is itself an option: "--screenshot --offscreen" lacks its path rather than
// naming a file "--offscreen" and dropping the offscreen run.
bool IsOption(const std::string& argument)
{
    // The text is cut at '=' so that "--dt=0.5" is recognised too. The two help spellings are not
    // in the table and need naming here.
    return argument == "--help" || argument == "-h" || Find(argument.substr(0, argument.find('=')));
}

// The result carries default options, so nothing parsed before the error gets out.
CommandLine::Result Fail(std::string message)
{
    CommandLine::Result result;
    result.outcome = CommandLine::Outcome::Error;
    result.error = std::move(message);
    return result;
}
} // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments)
{
    Result result;
    // The options alone cannot show whether --screenshot-dir or --dt was given, since both fields
    // start with a usable default and the user may pass that same value.
    bool screenshotDirGiven = false;
    bool dtGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
        {
            // Help wins over whatever follows it and skips the checks after the loop, but an error
            // in an earlier argument has already returned.
            result.outcome = Outcome::Help;
            return result;
        }
        // Searching backwards from position 0 makes this a plain prefix test. A single-dash
        // argument other than -h ends here, as does an empty one.
        if (argument.rfind("--", 0) != 0)
            return Fail("unexpected argument '" + argument + "'");

        // Only the first '=' separates, so "--data-dir=a=b" gives the value "a=b". Without one,
        // equals is npos and substr returns the whole argument as the name.
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const Option* option = Find(name);
        if (!option)
            return Fail("unknown option '" + name + "'");

        // A value after '=' is taken as it stands, even if it looks like an option. The next
        // argument is taken only if IsOption does not recognise it, and the ++i then keeps the
        // loop from reading it again as an argument of its own.
        std::string value;
        if (!option->valueName)
        {
            if (equals != std::string::npos)
                return Fail(name + " takes no value");
        }
        else if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < arguments.size() && !IsOption(arguments[i + 1]))
            value = arguments[++i];
        else
            return Fail(name + " needs a value " + option->valueName);

        try
        {
            option->apply(result.options, value);
        }
        catch (const BadValue& e)
        {
            return Fail(name + " " + e.what());
        }
        screenshotDirGiven = screenshotDirGiven || name == "--screenshot-dir";
        dtGiven = dtGiven || name == "--dt";
    }

    // These rules look at the finished options, so the order in which the arguments were typed
    // does not matter.
    const LaunchOptions& o = result.options;
    if (o.headless && o.offscreen)
        return Fail("--headless and --offscreen exclude each other");
    if (o.headless && (o.screenshotPath || o.screenshotEvery > 0))
        return Fail("screenshots need rendering: use --offscreen or a window instead of --headless");
    if (o.shoes && !o.autoplay)
        return Fail("--shoes needs --autoplay");
    if (o.autoplayVictory && !o.autoplay)
        return Fail("--autoplay-victory needs --autoplay");
    // ParseInteger refuses 0 for --screenshot-every, so 0 here means that it was not given.
    if (screenshotDirGiven && o.screenshotEvery == 0)
        return Fail("--screenshot-dir needs --screenshot-every");
    if (dtGiven && !o.headless && !o.offscreen)
        return Fail("--dt needs --headless or --offscreen: a window run follows the wall clock");
    return result;
}

std::string CommandLine::Usage()
{
    std::string text = "usage: cobbler [options]\n\noptions:\n";
    for (const Option& option : Options())
    {
        std::string left = std::string("  ") + option.name;
        if (option.valueName)
            left += std::string(" ") + option.valueName;
        // Pads the left column to 26 characters, or to two spaces past a longer entry, so name and
        // help never touch: "  --dt S" has 8 characters and gets 18 spaces.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        text += left + option.help + "\n";
    }
    // Parse handles --help outside the table, so its line is added by hand.
    text += "  --help                  show this text\n";
    return text;
}

} // namespace Engine::Host
