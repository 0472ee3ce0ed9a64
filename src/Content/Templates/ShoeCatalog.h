#pragma once

#include "Content/Models/ShoeModel.h"
#include "Engine/Core/Math.h"

namespace Content
{

// The game's shoe models, built once and shared by every spawn (their meshes are never
// changed), and where a model stands in the Game scene.
struct ShoeCatalog
{
    // Height at which shoes stand: the turntable's top.
    static constexpr float FloorY = -0.6f;

    // Starts building the models on worker threads, so that the first spawns (the first one on
    // the Game scene's first frame) find them built, and then, on the workers, their paintable
    // bodies' bakes and ray trees (ShoeBodies::PreparingJobs), so that no frame after a spawn
    // makes them; call it as the game starts. A second call starts nothing.
    static void Prefetch();

    static const Models::ShoeModel& Trainer();
    static const Models::ShoeModel& Runner();
    static const Models::ShoeModel& HighTop();

    // The model's origin below the shoe's root: the shoe turns about its middle.
    static Engine::Vector3 Offset(const Models::ShoeModel& model);
    // A point of the model in the world while the shoe stands unturned on the turntable.
    static Engine::Vector3 World(const Models::ShoeModel& model, Engine::Vector3 point);
};

} // namespace Content
