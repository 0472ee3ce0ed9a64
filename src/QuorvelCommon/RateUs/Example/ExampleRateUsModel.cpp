/*
 * Works directly on the registered UserData record, so a raised level is only in memory until the
 * container is saved.
 */
#include "QuorvelCommon/RateUs/Example/ExampleRateUsModel.h"

#include "QuorvelCommon/UserProfile/UserData.h"

namespace QuorvelCommon::RateUs::Example
{

ExampleRateUsModel::ExampleRateUsModel(SaveSystem::DataContainer& data) : data_(data)
{
    OnLevelChanged.Add([](int) {});
}

int ExampleRateUsModel::Level() const
{
    return data_.GetData<UserProfile::UserData>().Level();
}

void ExampleRateUsModel::RaiseLevel()
{
    auto& user = data_.GetData<UserProfile::UserData>();
    user.SetLevel(user.Level() + 1);
    // The level is read back from the record, so listeners get what it holds after SetLevel.
    OnLevelChanged.Raise(user.Level());
}

} // namespace QuorvelCommon::RateUs::Example
