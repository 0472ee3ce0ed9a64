#include "Content/Templates/ShoeCatalog.h"

#include "Content/Models/ShoeLooks.h"
#include "Content/Models/ShoeModels.h"
#include "Content/Templates/ShoePalette.h"
#include "Engine/Async/WorkerPool.h"

#include <future>

namespace Content
{
namespace
{
// A model, built on first use unless a prefetch started it on a worker meanwhile. Only the main
// thread touches the handle; the worker only builds (the builders share no state).
struct Entry
{
    Models::ShoeModel (*build)();
    std::shared_future<Models::ShoeModel> model;

    const Models::ShoeModel& Get()
    {
        if (!model.valid())
            model = std::async(std::launch::deferred, build).share();
        return model.get();
    }

    void Start()
    {
        if (!model.valid())
            model = Engine::Async::WorkerPool::Shared().Run(build);
    }
};

Entry trainer{&Models::ShoeModels::ChunkyTrainer, {}};
Entry runner{&Models::ShoeModels::LowRunner, {}};
Entry highTop{&Models::ShoeModels::HighTop, {}};
} // namespace

void ShoeCatalog::Prefetch()
{
    // In the order the first spawn needs them: the trainer, then the textures every body starts
    // from (worn and clean uppers, the finished one and the suds), then the other models.
    trainer.Start();
    Models::ShoeLooks::Prefetch(ShoePalette::TextureSize,
                                {Models::ShoeLook::Worn, Models::ShoeLook::Clean, Models::ShoeLook::Painted},
                                ShoePalette::SprayColor);
    runner.Start();
    highTop.Start();
}

const Models::ShoeModel& ShoeCatalog::Trainer()
{
    return trainer.Get();
}

const Models::ShoeModel& ShoeCatalog::Runner()
{
    return runner.Get();
}

const Models::ShoeModel& ShoeCatalog::HighTop()
{
    return highTop.Get();
}

Engine::Vector3 ShoeCatalog::Offset(const Models::ShoeModel& model)
{
    return {-model.bounds.center.x, 0.0f, -model.bounds.center.z};
}

Engine::Vector3 ShoeCatalog::World(const Models::ShoeModel& model, Engine::Vector3 point)
{
    return Engine::Vector3(0.0f, FloorY, 0.0f) + Offset(model) + point;
}

} // namespace Content
