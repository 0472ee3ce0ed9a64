#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class AnimationClip;
class AnimatorController;
} // namespace Engine

namespace Content
{

// Clips that swing hinged parts (tear flaps, a loose sole) between two poses.
struct HingeClips
{
    struct Hinge
    {
        std::string path;     // below the animated object
        Engine::Vector3 open; // Euler degrees of the open pose; the closed pose is zero
    };

    // Rests in the pose: the default state, so hiding and showing a model snaps it back.
    static std::shared_ptr<Engine::AnimationClip> Pose(const std::string& name, const std::vector<Hinge>& hinges,
                                                       bool open);
    // From one pose to the other over `seconds`, with an end event when one is named.
    static std::shared_ptr<Engine::AnimationClip> Swing(const std::string& name, const std::vector<Hinge>& hinges,
                                                        bool opening, float seconds,
                                                        const std::string& endEvent = {});
    // A controller resting closed whose triggers (named like their states) play the clips.
    static std::shared_ptr<Engine::AnimatorController>
    Controller(const std::string& name, std::shared_ptr<Engine::AnimationClip> rest,
               const std::vector<std::shared_ptr<Engine::AnimationClip>>& triggered);
};

} // namespace Content
