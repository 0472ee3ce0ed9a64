/*
 * Binds a factory and decides how each of its products is made. Create binds the factory type as
 * single and replaces its provider's create function, so that resolving the factory constructs it
 * and then gives it a callable that runs a recipe. The builder and that create function share one
 * recipe object, and the From methods overwrite its contents. Recipes built from a provider pass
 * the factory's arguments on as a typed list, while FromMethod calls the given method directly.
 */
#pragma once

// `BindFactory<Product, Factory>()`; included by DiContainer.h.
//
//     container.BindFactory<ShowWindowCommand, ShowWindowCommandFactory>();
//     container.BindFactory<ShoeController, ShoeFactory>().FromMethod(
//         [](Di::DiContainer& c) { return std::make_shared<ShoeController>(...); });

#include "Engine/Di/DiContainer.h"
#include "Engine/Di/PlaceholderFactory.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine::Di
{

namespace Detail
{
// Never defined, only used inside decltype: the derived-to-base pointer conversion deduces which
// FactoryOf a factory class inherits, and so its product and argument types.
template <class P, class... A> FactoryOf<P, A...>* FactoryBase(FactoryOf<P, A...>*);

template <class Base> struct FactoryWiring;

template <class P, class... A> struct FactoryWiring<FactoryOf<P, A...>>
{
    using Pointer = ProductPointer<P>;
    using Recipe = std::function<Pointer(DiContainer&, A...)>;

    static Recipe New(std::shared_ptr<Provider> provider, const std::type_info& factory)
    {
        // The provider is shared with the recipe, while the type_info is kept by address, which is
        // valid because type_info objects live until the program ends.
        return [provider = std::move(provider), factory = &factory](DiContainer& owner, A... args)
        {
            // The list stores addresses of this lambda's own parameters, so it is good only during
            // this call. For A = int, the entry is typeid(int) with the address of that int.
            Arguments list;
            (list.Add(typeid(std::remove_cvref_t<A>), const_cast<void*>(static_cast<const void*>(&args))),
             ...);
            // The context has no parent, so a product's error chain starts at the factory, not at
            // whatever requested the factory earlier.
            return ProductTraits<P>::FromShared(
                ContainerAccess::Produce(owner, *provider, InjectContext{factory, nullptr}, &list));
        };
    }

    template <class Method> static Recipe Of(Method method)
    {
        static_assert(std::is_invocable_v<Method&, DiContainer&, A...>,
                      "a factory method takes (DiContainer&, the factory's arguments...)");
        // The lambda is mutable so that a method with its own state can change it between calls;
        // the arguments are passed to it as lvalues.
        return [method = std::move(method)](DiContainer& owner, A... args) mutable -> Pointer
        { return method(owner, args...); };
    }

    // The container is the one that holds the factory binding; the factory must not outlive it.
    static void Wire(FactoryOf<P, A...>& factory, DiContainer& owner, std::shared_ptr<Recipe> recipe)
    {
        // The recipe is dereferenced on each call, not copied, so a factory that is already wired
        // follows a later change of recipe.
        factory.create_ = [&owner, recipe = std::move(recipe)](A... args)
        { return (*recipe)(owner, args...); };
    }
};
} // namespace Detail

template <class Product, class Factory> class FactoryBindBuilder
{
    using Base = std::remove_pointer_t<decltype(Detail::FactoryBase(static_cast<Factory*>(nullptr)))>;
    using Wiring = Detail::FactoryWiring<Base>;
    static_assert(std::is_same_v<typename Base::ProductType, Product>,
                  "BindFactory<Product, Factory>: Factory must be a PlaceholderFactory of Product");

public:
    static FactoryBindBuilder Create(DiContainer& container)
    {
        auto binding = BindBuilder<Factory, Factory>::Create(container);
        binding.AsSingle();
        FactoryBindBuilder builder(binding);
        auto recipe = builder.recipe_;
        // Captures the recipe pointer, not the builder, which may be gone when the factory is
        // resolved. In BindFactory<P, F>().FromMethod(m), FromNew's recipe is stored first and m
        // then replaces it in the same object, so the factory calls m.
        binding.Statement().provider->create =
            [recipe](DiContainer& owner, const InjectContext& context, Detail::Arguments& args)
        {
            auto factory = Detail::ContainerAccess::Construct<Factory>(owner, context, args);
            Wiring::Wire(*factory, owner, recipe);
            return std::static_pointer_cast<void>(factory);
        };
        // The default, so a binding with no From call still has a recipe to run.
        builder.FromNew();
        return builder;
    }

    // Each product is made with its constructor dependencies; Create's arguments come first.
    FactoryBindBuilder& FromNew()
    {
        // Held by the recipe alone: this gives the product no binding of its own.
        auto provider = std::make_shared<Detail::Provider>();
        provider->concrete = &typeid(Product);
        provider->create = [](DiContainer& owner, const InjectContext& context, Detail::Arguments& args) {
            return std::static_pointer_cast<void>(
                Detail::ContainerAccess::Construct<Product>(owner, context, args));
        };
        *recipe_ = Wiring::New(std::move(provider), typeid(Factory));
        return *this;
    }

    // Each product is the Product component of a new instance of the template; the whole tree
    // is injected, and Create's arguments go to the product's injection method.
    FactoryBindBuilder& FromComponentInNewPrefabResource(std::string templateName)
    {
        static_assert(std::is_base_of_v<Component, Product>,
                      "FromComponentInNewPrefabResource makes components");
        auto provider = std::make_shared<Detail::Provider>();
        provider->concrete = &typeid(Product);
        provider->create = [templateName = std::move(templateName)](
                               DiContainer& owner, const InjectContext& context, Detail::Arguments& args)
        {
            return std::static_pointer_cast<void>(
                Detail::Borrow(Detail::ContainerAccess::InstantiateForComponent<Product>(
                    owner, templateName, nullptr, context, args)));
        };
        *recipe_ = Wiring::New(std::move(provider), typeid(Factory));
        return *this;
    }

    // `method(container, args...)` makes each product.
    template <class Method> FactoryBindBuilder& FromMethod(Method method)
    {
        *recipe_ = Wiring::Of(std::move(method));
        return *this;
    }

    // The id belongs to the factory's binding; products are not affected.
    FactoryBindBuilder& WithId(std::string id)
    {
        binding_.WithId(std::move(id));
        return *this;
    }

protected:
    explicit FactoryBindBuilder(BindBuilder<Factory, Factory> binding)
        : binding_(binding), recipe_(std::make_shared<typename Wiring::Recipe>())
    {
    }

    BindBuilder<Factory, Factory> binding_;
    // Assign through the pointer and never reseat it, or the bound factory would keep running the
    // old recipe.
    std::shared_ptr<typename Wiring::Recipe> recipe_;
};

template <class Product, class Factory> FactoryBindBuilder<Product, Factory> DiContainer::BindFactory()
{
    return FactoryBindBuilder<Product, Factory>::Create(*this);
}

} // namespace Engine::Di
