#pragma once

// Resolution of one dependency form (see Ctor.h). Included by DiContainer.h.

#include "Engine/Di/Arguments.h"
#include "Engine/Di/Id.h"
#include "Engine/Di/InjectContext.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Di::Detail
{

template <class T> struct IsSharedPtr : std::false_type
{
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
};
template <class T> struct IsVector : std::false_type
{
};
template <class T> struct IsVector<std::vector<T>> : std::true_type
{
};
template <class T> constexpr bool IsSharedOrVector = IsSharedPtr<T>::value || IsVector<T>::value;

// A non-owning pointer for objects the caller keeps alive (explicit arguments).
template <class T> std::shared_ptr<T> Borrow(T* object)
{
    return std::shared_ptr<T>(std::shared_ptr<T>{}, object);
}

// A required object: an explicit argument of its exact type when one is left, else the binding.
template <class Value> struct Required
{
    Required(DiContainer& owner, const InjectContext& context, Arguments& args, std::string_view id)
    {
        if (id.empty())
            if (auto* given = args.Take<Value>())
            {
                held = Borrow<Value>(given);
                return;
            }
        held = std::static_pointer_cast<Value>(
            ContainerAccess::Resolve(owner, typeid(Value), id, context, false));
    }

    std::shared_ptr<Value> held;
};

// `T` by value: a copy of the bound object or of an explicit argument.
template <class Form> struct Dependency : Required<std::remove_cv_t<Form>>
{
    static_assert(!std::is_rvalue_reference_v<Form>, "rvalue-reference dependencies are not supported");
    using Value = std::remove_cv_t<Form>;
    using Argument = const Value&;

    Dependency(DiContainer& owner, const InjectContext& context, Arguments& args, std::string_view id = {})
        : Required<Value>(owner, context, args, id)
    {
    }
    const Value& Get() const { return *this->held; }
};

// `T&`, `const T&`: the bound object itself; the reference stays valid as long as the
// object that receives it (transients are kept alive with it).
template <class T> struct Dependency<T&> : Required<std::remove_cv_t<T>>
{
    using Value = std::remove_cv_t<T>;
    using Argument = T&;

    Dependency(DiContainer& owner, const InjectContext& context, Arguments& args, std::string_view id = {})
        : Required<Value>(owner, context, args, id)
    {
    }
    T& Get() const { return *this->held; }
};

// `T*`: optional, nullptr when nothing is bound.
template <class T> struct Dependency<T*>
{
    using Value = std::remove_cv_t<T>;
    using Argument = T*;

    Dependency(DiContainer& owner, const InjectContext& context, Arguments& args, std::string_view id = {})
    {
        if (id.empty())
            if (auto* given = args.Take<Value*>())
            {
                raw = *given;
                return;
            }
        held = std::static_pointer_cast<Value>(
            ContainerAccess::Resolve(owner, typeid(Value), id, context, true));
        raw = held.get();
    }
    T* Get() const { return raw; }

    std::shared_ptr<Value> held;
    T* raw = nullptr;
};

template <class T> struct Dependency<std::shared_ptr<T>>
{
    using Value = std::remove_cv_t<T>;
    using Argument = std::shared_ptr<T>;

    Dependency(DiContainer& owner, const InjectContext& context, Arguments& args, std::string_view id = {})
    {
        if (id.empty())
            if (auto* given = args.Take<std::shared_ptr<T>>())
            {
                held = *given;
                return;
            }
        held = std::static_pointer_cast<Value>(
            ContainerAccess::Resolve(owner, typeid(Value), id, context, false));
    }
    const std::shared_ptr<T>& Get() const { return held; }

    std::shared_ptr<T> held;
};

// `std::vector<std::shared_ptr<T>>`: every binding of T, as ResolveAll.
template <class T> struct Dependency<std::vector<std::shared_ptr<T>>>
{
    using Value = std::remove_cv_t<T>;
    using Argument = std::vector<std::shared_ptr<T>>&;

    Dependency(DiContainer& owner, const InjectContext& context, Arguments&, std::string_view id = {})
    {
        std::vector<std::shared_ptr<void>> found;
        ContainerAccess::ResolveAll(owner, typeid(Value), id, context, found);
        all.reserve(found.size());
        for (auto& object : found)
            all.push_back(std::static_pointer_cast<Value>(std::move(object)));
    }
    std::vector<std::shared_ptr<T>>& Get() { return all; }

    std::vector<std::shared_ptr<T>> all;
};

// The container that performs the injection.
template <> struct Dependency<DiContainer&>
{
    using Argument = DiContainer&;

    Dependency(DiContainer& owner, const InjectContext&, Arguments&, std::string_view = {})
        : container(&owner)
    {
    }
    DiContainer& Get() const { return *container; }

    DiContainer* container;
};

template <FixedString Name, class Form> struct Dependency<Id<Name, Form>> : Dependency<Form>
{
    Dependency(DiContainer& owner, const InjectContext& context, Arguments& args)
        : Dependency<Form>(owner, context, args, Id<Name, Form>::name)
    {
    }
};

} // namespace Engine::Di::Detail
