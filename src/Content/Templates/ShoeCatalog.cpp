#include "Content/Templates/ShoeCatalog.h"

#include "Content/Models/ShoeModels.h"

namespace Content
{

const Models::ShoeModel& ShoeCatalog::Trainer()
{
    static const Models::ShoeModel model = Models::ShoeModels::ChunkyTrainer();
    return model;
}

const Models::ShoeModel& ShoeCatalog::Runner()
{
    static const Models::ShoeModel model = Models::ShoeModels::LowRunner();
    return model;
}

const Models::ShoeModel& ShoeCatalog::HighTop()
{
    static const Models::ShoeModel model = Models::ShoeModels::HighTop();
    return model;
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
