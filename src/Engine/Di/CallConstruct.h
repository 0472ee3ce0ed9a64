#pragma once

#include "Engine/Di/DiContainer.h"

#include <type_traits>

namespace Engine::Di
{

// Calls an injection method with its parameters resolved. A component (or plain object) with a
// Construct method overrides the container's hook, base class first:
//
//     void Inject(Di::DiContainer& container) override
//     {
//         Base::Inject(container);
//         Di::CallConstruct(container, this, &HudView::Construct);
//     }
//
// Parameters take the dependency forms of Ctor.h; to give one an id, list the forms explicitly:
// `Di::CallConstruct<Di::Id<"object_pool_go", Transform&>>(container, this, &Pool::Construct)`.
template <class... Forms, class T, class C, class R, class... Params>
void CallConstruct(DiContainer& container, T* self, R (C::*method)(Params...))
{
    container.InjectMethod<Forms...>(self, method);
}

namespace Detail
{
template <class M> struct MethodClass;
template <class C, class R, class... P> struct MethodClass<R (C::*)(P...)>
{
    using Type = C;
};
} // namespace Detail

// The same without writing the override: `class HudView : public Di::Injected<HudView, Component>`
// runs Base's injection, then `HudView::Construct`. Self must declare its own Construct.
template <class Self, class Base> class Injected : public Base
{
public:
    using Base::Base;

    void Inject(DiContainer& container) override
    {
        static_assert(std::is_same_v<typename Detail::MethodClass<decltype(&Self::Construct)>::Type, Self>,
                      "Injected<Self, Base>: Self must declare its own Construct method");
        Base::Inject(container);
        container.InjectMethod(static_cast<Self*>(this), &Self::Construct);
    }
};

} // namespace Engine::Di
