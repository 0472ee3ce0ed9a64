#pragma once

#include "Engine/Di/DiContainer.h"

#include <memory>
#include <stdexcept>

namespace QuorvelCommon::Common::Scripts::Factories
{

// Base of factories that create plain objects with their dependencies injected. The container that
// injects the factory hands itself over through Inject(container) and the factory keeps it.
class DiFactory
{
public:
    virtual ~DiFactory() = default;

    void Inject(Engine::Di::DiContainer& container) { container_ = &container; }

    // Runs the injection method (Construct) of an object created elsewhere.
    template <class T> void Inject(T& object) { Container().Inject(object); }

protected:
    // A new T from its parameterless constructor, with its dependencies injected.
    template <class T> std::unique_ptr<T> CreateInternal()
    {
        auto object = std::make_unique<T>();
        Container().Inject(*object);
        return object;
    }

private:
    Engine::Di::DiContainer& Container() const
    {
        if (container_ == nullptr)
            throw std::logic_error("DiFactory used before a container injected it");
        return *container_;
    }

    Engine::Di::DiContainer* container_ = nullptr;
};

} // namespace QuorvelCommon::Common::Scripts::Factories
