/*
 * Adapts the saved user level to the interface whose value RateUsModel compares with its
 * threshold. Only a reference to the container is kept, so the container must outlive this object.
 */
#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/RateUs/IRateConditionalProvider.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"

namespace QuorvelCommon::RateUs::Example
{

// The player's level (UserData.Level) as the progress value.
class ExampleRateConditionalProvider : public IRateConditionalProvider
{
public:
    using Dependencies = Engine::Di::Ctor<SaveSystem::DataContainer&>;
    explicit ExampleRateConditionalProvider(SaveSystem::DataContainer& data) : data_(data) {}

    int GetConditionalValue() const override;

private:
    SaveSystem::DataContainer& data_;
};

} // namespace QuorvelCommon::RateUs::Example
