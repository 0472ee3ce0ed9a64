#pragma once

#include "Engine/Physics/KinematicBody.h"
#include "QuorvelCommon/Common/Scripts/Factories/DiFactory.h"

#include <memory>

namespace QuorvelCommon::PlayerMovement
{

// Makes movement models with their dependencies injected, already bound to their body.
class MovementModelsFactory : public Common::Scripts::Factories::DiFactory
{
public:
    template <class T> std::unique_ptr<T> Build(Engine::KinematicBody& rigidbody)
    {
        auto model = CreateInternal<T>();
        model->Init(rigidbody);
        return model;
    }
};

} // namespace QuorvelCommon::PlayerMovement
