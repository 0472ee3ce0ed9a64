/*
 * Reads and raises the stored level and announces each raise. The level is not cached here, so
 * callers see the container's current value.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"

namespace QuorvelCommon::RateUs::Example
{

// The example scene's level counter, kept in UserData.Level.
class ExampleRateUsModel
{
public:
    using Dependencies = Engine::Di::Ctor<SaveSystem::DataContainer&>;
    explicit ExampleRateUsModel(SaveSystem::DataContainer& data);

    // Carries the level as it is after the raise.
    Engine::Event<int> OnLevelChanged;

    int Level() const;
    void RaiseLevel();

private:
    SaveSystem::DataContainer& data_;
};

} // namespace QuorvelCommon::RateUs::Example
