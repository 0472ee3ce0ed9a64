#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace VazeZavOzur::Models::Eyes
{

class EyesHandler;

// Limits how far an eye may turn from the head's forward axis; derived processors may alter the aim
// direction first.
class BaseEyePostProcessor : public Engine::Component
{
public:
    static constexpr float DefaultConstraint = 20.0f;

    Engine::Ref<EyesHandler> handler;
    float constraint = DefaultConstraint; // degrees

    void Init(EyesHandler* eyesHandler) { handler = eyesHandler; }
    // The editor's reaction to edited values: finds the handler on the same object.
    void OnValidate();

    virtual Engine::Vector3 PostProcess(const Engine::Vector3& eyeDir)
    {
        return ClampDirection(OnPostProcess(eyeDir));
    }
    virtual Engine::Vector3 OnPostProcess(const Engine::Vector3& eyeDir) { return eyeDir; }

    // Pulls a direction outside the cone of the handler's constraint around the head's forward axis onto
    // the cone. A direction at or behind the head's sideways plane goes to the cone's forward edge on its
    // side (straight ahead when exactly behind), rather than through the inverted cone behind the head.
    Engine::Vector3 ClampDirection(const Engine::Vector3& dir) const;
};

} // namespace VazeZavOzur::Models::Eyes
