/*
 * Describes how a container makes an object and under which types it is found. Create adds a
 * statement with one binding per contract and a single provider; the later calls edit that
 * statement in place, so nothing has to be committed at the end. The From... methods replace the
 * provider's create function, which runs later and returns the object as a shared_ptr<void> that
 * points at the Concrete. Each binding's upcast function then leads from that address to its
 * contract, which is why To must replace those functions as well.
 */
#pragma once

// The fluent builder of one bind statement; included through BindBuilders.h. The calls read like an
// installer table and may come in any order:
//
//     container.Bind<IAnalyticsService>().To<AnalyticsService>().AsSingle();
//     container.BindInterfacesAndSelfTo<AppController>().AsSingle().NonLazy();
//     container.Bind<IAdsAdapter>().To<AdsAdapter>().AsSingle().WithArguments(iosKey, androidKey);

#include "Engine/Core/Ref.h"
#include "Engine/Di/DiContainer.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Engine::Di
{

namespace Detail
{
// Defined in SettingsAssetReader.h.
template <class T> struct SettingsAssetReader;

// Explicit arguments are stored by value; text literals become std::string.
template <class A>
using StoredType = std::conditional_t<std::is_convertible_v<A, const char*>, std::string, std::decay_t<A>>;

// Left undefined, so only a List of the form Interfaces<...> compiles.
template <class T, class List, class Candidate> struct AddIfBase;

// Appends Candidate when T derives from it and the list lacks it. A T that implements ITickable
// and already lists it keeps a single entry, so it is not bound twice under one contract.
template <class T, class... Listed, class Candidate> struct AddIfBase<T, Interfaces<Listed...>, Candidate>
{
    using Type =
        std::conditional_t<std::is_base_of_v<Candidate, T> && !(std::is_same_v<Candidate, Listed> || ...),
                           Interfaces<Listed..., Candidate>, Interfaces<Listed...>>;
};

// T's declared interfaces followed by the entry-point interfaces it implements but did not list.
template <class T> struct ContractsOf
{
    using Declared = typename DeclaredInterfaces<T>::Type;
    using Type = typename AddIfBase<
        T,
        typename AddIfBase<
            T,
            typename AddIfBase<
                T,
                typename AddIfBase<T, typename AddIfBase<T, Declared, IInitializable>::Type, ITickable>::Type,
                ILateTickable>::Type,
            IFixedTickable>::Type,
        IDisposable>::Type;
};

// The pointer only carries the list for deduction and is never read. An empty list gives true.
template <class T, class... Listed> constexpr bool AllBasesOf(Interfaces<Listed...>*)
{
    return (std::is_base_of_v<Listed, T> && ...);
}

// The is_same part admits non-class types: is_base_of<int, int> is false, yet an int may be bound
// as itself.
template <class Contract, class Concrete>
constexpr bool Implements = std::is_same_v<Contract, Concrete> || std::is_base_of_v<Contract, Concrete>;
} // namespace Detail

// Concrete is the type the provider makes, Contracts are the types it is found by. The object
// holds just two pointers, so copies of a builder edit the same statement.
template <class Concrete, class... Contracts> class BindBuilder
{
public:
    BindBuilder(DiContainer& container, Detail::BindStatement& statement)
        : container_(&container), statement_(&statement)
    {
    }

    // Builds a new statement under Contracts whose object is made with `new Concrete`.
    static BindBuilder Create(DiContainer& container)
    {
        static_assert((Detail::Implements<Contracts, Concrete> && ...),
                      "the concrete type must derive from every contract");
        // The provider's result has lost its type, and with several bases a contract may sit at
        // another address than the object's start. Each binding therefore carries its own
        // conversion from Concrete.
        std::vector<Detail::Binding> bindings{
            Detail::Binding{&typeid(Contracts), &Detail::UpcastTo<Contracts, Concrete>, nullptr}...};
        auto& statement = Detail::ContainerAccess::AddStatement(container, std::move(bindings),
                                                                std::make_shared<Detail::Provider>());
        BindBuilder builder(container, statement);
        // A bare Bind<T>() thus already has a source; a later From... call simply overwrites it.
        builder.FromNew();
        return builder;
    }

    // Switches the made type while keeping the statement, so a lifetime, id or arguments set
    // earlier survive. The source does not: FromNew runs again, so a From... call belongs after
    // To.
    template <class U> BindBuilder<U, Contracts...> To()
    {
        static_assert((Detail::Implements<Contracts, U> && ...),
                      "To<U>(): U must derive from every contract");
        // The comma fold runs left to right, matching the order in which Create filled the
        // bindings, so each index meets its own contract.
        std::size_t index = 0;
        ((statement_->bindings[index++].upcast = &Detail::UpcastTo<Contracts, U>), ...);
        BindBuilder<U, Contracts...> builder(*container_, *statement_);
        builder.FromNew();
        return builder;
    }

    BindBuilder& AsSingle()
    {
        // The lifetime sits in the provider, which all contracts of this statement share, rather
        // than in the separate bindings.
        statement_->provider->lifetime = Lifetime::Single;
        return *this;
    }

    BindBuilder& AsTransient()
    {
        // Changes the lifetime only. After FromInstance the create function still hands out the
        // same object each time.
        statement_->provider->lifetime = Lifetime::Transient;
        return *this;
    }

    // Created when the container starts, whether or not anything asks for it.
    BindBuilder& NonLazy()
    {
        statement_->nonLazy = true;
        return *this;
    }

    BindBuilder& WithId(std::string id)
    {
        // A statement has one id, so a second call replaces the first.
        statement_->id = std::move(id);
        return *this;
    }

    // Only objects of exactly these types receive this binding; it wins over a general one.
    template <class... Targets> BindBuilder& WhenInjectedInto()
    {
        (statement_->injectedInto.push_back(&typeid(Targets)), ...);
        return *this;
    }

    // Constructor (or injection-method) arguments by type, taken before the container is asked.
    template <class... Args> BindBuilder& WithArguments(Args&&... args)
    {
        (statement_->provider->arguments.push_back(
             {&typeid(Detail::StoredType<Args>),
              std::make_shared<Detail::StoredType<Args>>(std::forward<Args>(args))}),
         ...);
        // Repeated calls add to the list. Arguments of the same type keep the order in which they
        // were given, which decides the parameter each one fills.
        return *this;
    }

    // Whether Concrete can be constructed is settled at compile time, but the failing case still
    // compiles, because Bind<Interface>() passes through here before To names a real class.
    BindBuilder& FromNew()
    {
        auto& provider = *statement_->provider;
        provider.concrete = &typeid(Concrete);
        // Drops the check left by an earlier source, which would otherwise judge objects it knows
        // nothing about.
        provider.alive = nullptr;
        if constexpr (Detail::IsConstructible<Concrete>)
            provider.create = [](DiContainer& owner, const InjectContext& context, Detail::Arguments& args)
            {
                // The cast to void keeps the reference count and the original deleter, so the
                // object is still destroyed as its real type.
                return std::static_pointer_cast<void>(
                    Detail::ContainerAccess::Construct<Concrete>(owner, context, args));
            };
        else
            provider.create = [](DiContainer& owner, const InjectContext&,
                                 Detail::Arguments&) -> std::shared_ptr<void>
            {
                // Thrown when the object is asked for, not when it is bound, so that the chain has
                // time to add a source.
                throw DiError(TypeName<Concrete>() + " is bound in container \"" + owner.Name() +
                              "\" without a way to create it: add To<Concrete>() or a From... method.");
            };
        return *this;
    }

    // An existing object that the container does not own.
    BindBuilder& FromInstance(Concrete& instance) { return FromInstance(Detail::Borrow(&instance)); }

    // The provider's function holds this pointer, so a shared instance lives at least as long as
    // the binding. The overload taking a reference only borrows, and the caller must keep that
    // object alive.
    BindBuilder& FromInstance(std::shared_ptr<Concrete> instance)
    {
        // A null instance fails here, at the installer's line, instead of at some later resolve.
        if (!instance)
            throw DiError("FromInstance of " + TypeName<Concrete>() + " in container \"" +
                          container_->Name() + "\" was given no object.");
        auto& provider = *statement_->provider;
        provider.concrete = &typeid(Concrete);
        provider.alive = nullptr;
        // There is just one object to give, so the lifetime becomes single without a call to
        // AsSingle.
        provider.lifetime = Lifetime::Single;
        // Engine objects can be destroyed while a pointer to them remains, so they get a liveness
        // check. It must read the instance before the capture below moves it away.
        if constexpr (std::is_base_of_v<Object, Concrete>)
            provider.alive = [ref = Ref<Concrete>(instance.get())] { return ref && !ref->IsDying(); };
        provider.create =
            [instance = std::move(instance)](DiContainer&, const InjectContext&, Detail::Arguments&)
        { return std::static_pointer_cast<void>(instance); };
        return *this;
    }

    // `method(container)` or `method()` returns the object: a std::shared_ptr, a pointer the
    // container does not own (a component), or a value. The result is not injected.
    template <class Method> BindBuilder& FromMethod(Method method)
    {
        auto& provider = *statement_->provider;
        provider.concrete = &typeid(Concrete);
        provider.alive = nullptr;
        // The lambda is mutable so that a method with state of its own, such as a counter, can
        // change it between calls. The lifetime is left as it was set.
        provider.create =
            [method = std::move(method)](DiContainer& owner, const InjectContext&, Detail::Arguments&) mutable
        {
            // A method callable both ways receives the container.
            if constexpr (std::is_invocable_v<Method&, DiContainer&>)
                return Share(method(owner));
            else
                return Share(method());
        };
        return *this;
    }

    // A new object read from the settings asset `assets/settings/<assetName>.json` through its
    // nlohmann `from_json`, then injected (its Construct runs). Needs SettingsAssetReader.h, which
    // brings in the JSON library.
    BindBuilder& FromSettingsAsset(std::string assetName)
    {
        static_assert(std::is_default_constructible_v<Concrete>,
                      "a settings type must be default-constructible");
        auto& provider = *statement_->provider;
        provider.concrete = &typeid(Concrete);
        provider.alive = nullptr;
        provider.create = [assetName = std::move(assetName)](DiContainer& owner, const InjectContext& context,
                                                             Detail::Arguments& args)
        {
            // The settings are read before injection, so Construct already sees the loaded values
            // instead of the defaults.
            auto object = std::make_shared<Concrete>();
            Detail::SettingsAssetReader<Concrete>::Read(assetName, *object);
            // The new context names this type and links to the requester's context. The link is a
            // pointer to the caller's object, so it is good only during this call.
            Detail::ContainerAccess::InjectObject(owner, *object, InjectContext{&typeid(Concrete), &context},
                                                  args);
            return std::static_pointer_cast<void>(object);
        };
        return *this;
    }

    // The Concrete component of a new instance of the template, the whole tree injected.
    BindBuilder& FromComponentInNewPrefabResource(std::string templateName)
    {
        // The name is only stored here; the template is instantiated when the provider's create
        // function runs, once for each run.
        return FromComponent(
            [templateName = std::move(templateName)](DiContainer& owner, const InjectContext& context,
                                                     Detail::Arguments& args)
            {
                return Detail::ContainerAccess::InstantiateForComponent<Concrete>(owner, templateName,
                                                                                  nullptr, context, args);
            });
    }

    // The first Concrete component of the container's scene, depth first; the scene injects it.
    BindBuilder& FromComponentInHierarchy(bool includeInactive = true)
    {
        // The search happens at creation, so components added to the scene after this call can
        // still be found. The lookup returns a reference, which is turned into the pointer
        // FromComponent expects.
        return FromComponent(
            [includeInactive](DiContainer& owner, const InjectContext&, Detail::Arguments&)
            { return &Detail::ContainerAccess::FindInHierarchy<Concrete>(owner, includeInactive); });
    }

    // A new scene object (named after the type unless named here) in the container's scene,
    // carrying a new, injected Concrete component.
    BindBuilder& FromNewComponentOnNewSceneObject(std::string objectName = {})
    {
        return FromComponent(
            [objectName = std::move(objectName)](DiContainer& owner, const InjectContext& context,
                                                 Detail::Arguments& args)
            {
                // Declared first so that it stays in force while the object is created, placed and
                // injected, and ends as the lambda returns.
                DeferredLifecycle defer;
                SceneObject* object =
                    SceneObject::Create(objectName.empty() ? TypeName<Concrete>() : objectName);
                // The object enters the container's scene before it gets the component, so the
                // component is already in its final place when it is injected.
                Detail::ContainerAccess::PlaceInScene(owner, *object);
                Concrete& component = object->AddComponent<Concrete>();
                Detail::ContainerAccess::InjectObject(owner, component,
                                                      InjectContext{&typeid(Concrete), &context}, args);
                return &component;
            });
    }

    DiContainer& Container() const { return *container_; }
    // Lets code that binds in bulk, such as the implementation registry, keep editing the
    // statement after the builder is gone.
    Detail::BindStatement& Statement() const { return *statement_; }

private:
    // The scene object owns the component; a single is refused once that object is gone.
    template <class Find> BindBuilder& FromComponent(Find find)
    {
        // Without this check a plain class would fail deep inside the lambdas with a far less
        // readable message.
        static_assert(std::is_base_of_v<Component, Concrete>, "this binding makes components");
        auto& provider = *statement_->provider;
        // Shared by the two lambdas below: create writes the latest component into it and alive
        // reads it. Two separate copies would leave alive looking at an empty reference.
        auto made = std::make_shared<Ref<Concrete>>();
        provider.concrete = &typeid(Concrete);
        provider.alive = nullptr;
        provider.create = [find = std::move(find), made](DiContainer& owner, const InjectContext& context,
                                                         Detail::Arguments& args)
        {
            Concrete* component = find(owner, context, args);
            *made = Ref<Concrete>(component);
            // Borrowed, so dropping the pointer does not delete a component that its scene object
            // owns.
            return std::static_pointer_cast<void>(Detail::Borrow(component));
        };
        // Replaces the null set above. Before anything is made it tests the empty reference,
        // afterwards the component made last.
        provider.alive = [made] { return *made && !(*made)->IsDying(); };
        return *this;
    }

    // Brings a method's result into the provider's form. Every branch passes through Concrete
    // before void, because the upcast functions assume the address of a Concrete; a derived
    // pointer cast straight to void could be off when there are several bases.
    template <class R> static std::shared_ptr<void> Share(R&& result)
    {
        using Result = std::decay_t<R>;
        // A shared pointer keeps its owner, a raw pointer is borrowed, and a value is moved or
        // copied to the heap. In the last case the count is created for Result, so a derived value
        // is destroyed as its own type.
        if constexpr (Detail::IsSharedPtr<Result>::value)
            return std::static_pointer_cast<void>(
                std::static_pointer_cast<Concrete>(std::forward<R>(result)));
        else if constexpr (std::is_pointer_v<Result>)
            return std::static_pointer_cast<void>(Detail::Borrow<Concrete>(result));
        else
            return std::static_pointer_cast<void>(
                std::shared_ptr<Concrete>(std::make_shared<Result>(std::forward<R>(result))));
    }

    // Neither pointer owns anything: the builder must not outlive the container or the statement
    // inside it.
    DiContainer* container_;
    Detail::BindStatement* statement_;
};

namespace Detail
{
// Unpacks a contract list into template arguments. The second parameter exists only for deduction,
// so callers pass a null pointer.
template <class Concrete, class... Contracts>
BindBuilder<Concrete, Contracts...> MakeBuilder(DiContainer& container, Interfaces<Contracts...>*)
{
    return BindBuilder<Concrete, Contracts...>::Create(container);
}
} // namespace Detail

// Contract stands in as the concrete type until To is called. Create checks this first pairing
// too, so Contract must itself derive from each type in More.
template <class Contract, class... More> BindBuilder<Contract, Contract, More...> DiContainer::Bind()
{
    return BindBuilder<Contract, Contract, More...>::Create(*this);
}

template <class T> auto DiContainer::BindInterfacesTo()
{
    using Contracts = typename Detail::ContractsOf<T>::Type;
    // Checks the declared list alone; the entry-point interfaces are added only where T derives
    // from them.
    static_assert(Detail::AllBasesOf<T>(static_cast<typename DeclaredInterfaces<T>::Type*>(nullptr)),
                  "T::Interfaces lists a type T does not derive from");
    // Without any contract the statement could never be found, so this stops the build and names
    // the alternatives.
    static_assert(!std::is_same_v<Contracts, Interfaces<>>,
                  "T has no interfaces: declare `using Interfaces = Di::Interfaces<...>;` or use Bind<T>()");
    return Detail::MakeBuilder<T>(*this, static_cast<Contracts*>(nullptr));
}

template <class T> auto DiContainer::BindInterfacesAndSelfTo()
{
    static_assert(Detail::AllBasesOf<T>(static_cast<typename DeclaredInterfaces<T>::Type*>(nullptr)),
                  "T::Interfaces lists a type T does not derive from");
    // The templated lambda unpacks the list so that T can be put in front of it. T is then always
    // a contract, and a type without interfaces is accepted here.
    return [this]<class... Contracts>(Interfaces<Contracts...>*) {
        return BindBuilder<T, T, Contracts...>::Create(*this);
    }(static_cast<typename Detail::ContractsOf<T>::Type*>(nullptr));
}

} // namespace Engine::Di
