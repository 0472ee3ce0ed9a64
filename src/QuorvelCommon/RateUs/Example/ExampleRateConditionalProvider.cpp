/*
 * Looks up the level on every call; GetData throws std::logic_error while no UserData is
 * registered.
 */
#include "QuorvelCommon/RateUs/Example/ExampleRateConditionalProvider.h"

#include "QuorvelCommon/UserProfile/UserData.h"

namespace QuorvelCommon::RateUs::Example
{

int ExampleRateConditionalProvider::GetConditionalValue() const
{
    return data_.GetData<UserProfile::UserData>().Level();
}

} // namespace QuorvelCommon::RateUs::Example
