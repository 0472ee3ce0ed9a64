/*
 * Turns parsed JSON values into the scalar members of a record, one overload for each C++ type.
 * The archive's templates pass in the value found under a name; the overload checks its kind and
 * range first and assigns only afterwards, so a refused value leaves the target as it was.
 * Refusals go through Fail, which throws and never returns, so the code after a check can rely on
 * it.
 */
#include "QuorvelCommon/SaveSystem/RecordArchive.h"

#include <limits>

namespace QuorvelCommon::SaveSystem
{

void RecordArchive::Fail(std::string_view name, std::string_view expected, const Json& found)
{
    throw RecordFormatError("\"" + std::string(name) + "\": expected " + std::string(expected) + ", found " +
                            found.type_name());
}

void RecordArchive::Read(const Json& json, std::string& value, std::string_view name)
{
    if (!json.is_string())
        Fail(name, "a string", json);
    value = json.get_ref<const std::string&>();
}

void RecordArchive::Read(const Json& json, bool& value, std::string_view name)
{
    if (!json.is_boolean())
        Fail(name, "true or false", json);
    value = json.get<bool>();
}

void RecordArchive::Read(const Json& json, std::int64_t& value, std::string_view name)
{
    // Parsed non-negative integers are held as unsigned, so they are tested first:
    // 9223372036854775808 would otherwise wrap to a negative number.
    if (json.is_number_unsigned())
    {
        const auto unsignedValue = json.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Fail(name, "a 64-bit integer in range", json);
        value = static_cast<std::int64_t>(unsignedValue);
        return;
    }
    // A number written as 5.0 is floating point and is refused, although its value is whole.
    if (!json.is_number_integer())
        Fail(name, "an integer", json);
    value = json.get<std::int64_t>();
}

void RecordArchive::Read(const Json& json, std::int32_t& value, std::string_view name)
{
    // Reading at full width first lets 3000000000 be reported as out of range instead of being cut
    // to 32 bits.
    std::int64_t wide = 0;
    Read(json, wide, name);
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        Fail(name, "a 32-bit integer in range", json);
    value = static_cast<std::int32_t>(wide);
}

void RecordArchive::Read(const Json& json, double& value, std::string_view name)
{
    if (json.is_number())
    {
        value = json.get<double>();
        return;
    }
    // JSON numbers cannot express these values, so RecordTextWriter::AppendDouble writes them as
    // strings.
    if (json.is_string())
    {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN")
        {
            value = std::numeric_limits<double>::quiet_NaN();
            return;
        }
        if (text == "Infinity" || text == "-Infinity")
        {
            value = text[0] == '-' ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity();
            return;
        }
    }
    Fail(name, "a number", json);
}

} // namespace QuorvelCommon::SaveSystem
