#include "Content/Templates/ShoeCatalog.h"

#include "Content/Models/ShoeLooks.h"
#include "Content/Models/ShoeModels.h"
#include "Content/Templates/ShoeBodies.h"
#include "Content/Templates/ShoePalette.h"
#include "Engine/Async/WorkerPool.h"

#include <future>

namespace Content
{
namespace
{
// The bakes and ray trees of the model's bodies, marked as being made (so that neither a spawn's
// preparer nor a stage's first use starts one itself; they wait for the jobs instead) and queued
// for the workers. The jobs run while the main thread may use the model: both only read its
// meshes, which nobody changes.
void QueuePreparation(const Models::ShoeModel& model, bool washed)
{
    for (auto& job : ShoeBodies::PreparingJobs(model, washed))
        Engine::Async::WorkerPool::Shared().Run(std::move(job));
}

// A model, built on first use unless a prefetch started it on a worker meanwhile: whoever asks
// for the deferred build first runs it, and anyone asking meanwhile waits for it, so a job never
// waits for one still queued. Only the main thread touches the handles.
struct Entry
{
    Models::ShoeModel (*build)();
    bool washed; // its template has a Water body, painted on the wash layer
    std::shared_future<Models::ShoeModel> model;
    bool started = false;

    const Models::ShoeModel& Get()
    {
        if (!model.valid())
            model = std::async(std::launch::deferred, build).share();
        return model.get();
    }

    void Start()
    {
        if (started)
            return;
        started = true;
        auto& workers = Engine::Async::WorkerPool::Shared();
        if (model.valid())
        {
            // Built (or about to be) on first use: its bodies' jobs follow.
            workers.Run([model = model, washed = washed] { QueuePreparation(model.get(), washed); });
            return;
        }
        // The bodies' jobs are queued before the model is handed over.
        model = std::async(std::launch::deferred,
                           [build = build, washed = washed]
                           {
                               Models::ShoeModel built = build();
                               QueuePreparation(built, washed);
                               return built;
                           })
                    .share();
        workers.Run([model = model] { (void)model.get(); });
    }
};

// The runner is glued and painted, never washed.
Entry trainer{&Models::ShoeModels::ChunkyTrainer, true, {}, false};
Entry runner{&Models::ShoeModels::LowRunner, false, {}, false};
Entry highTop{&Models::ShoeModels::HighTop, true, {}, false};
} // namespace

void ShoeCatalog::Prefetch()
{
    // In the order the first spawn needs them: the trainer, then the textures every body starts
    // from (worn and clean uppers, the finished one and the suds), then the other models. Each
    // model's bodies' bakes and trees are queued as it is built.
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
