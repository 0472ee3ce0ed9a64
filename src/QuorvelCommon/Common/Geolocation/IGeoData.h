/*
 * Lets callers read a country and its code without knowing which object holds the lookup.
 */
#pragma once

#include <string>

namespace QuorvelCommon::Common::Geolocation
{

class IGeoData
{
public:
    virtual ~IGeoData() = default;
    virtual std::string Country() const = 0;
    virtual std::string CountryCode() const = 0;
};

} // namespace QuorvelCommon::Common::Geolocation
