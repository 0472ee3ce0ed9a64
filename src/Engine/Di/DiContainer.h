#pragma once

#include "Engine/Core/DeferredLifecycle.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/Arguments.h"
#include "Engine/Di/BindStatement.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/DiError.h"
#include "Engine/Di/IDisposable.h"
#include "Engine/Di/IFixedTickable.h"
#include "Engine/Di/IInitializable.h"
#include "Engine/Di/ILateTickable.h"
#include "Engine/Di/ITickable.h"
#include "Engine/Di/Id.h"
#include "Engine/Di/InjectContext.h"
#include "Engine/Di/Interfaces.h"
#include "Engine/Di/Provider.h"
#include "Engine/Di/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine
{
class Scene;
class Transform;
} // namespace Engine

namespace Engine::Di
{

template <class Concrete, class... Contracts> class BindBuilder;
template <class Interface> class AllImplementationsBuilder;
template <class Product, class Factory> class FactoryBindBuilder;
template <class Item, class Pool> class PoolBindBuilder;

namespace Detail
{
struct ContainerAccess;

// An entry point (initializable, tickable, ...) and, for a component, whether it still lives: a
// component whose object was destroyed is neither ticked nor disposed.
template <class T> struct EntryPoint
{
    std::shared_ptr<T> object;
    std::function<bool()> alive;
    bool IsAlive() const { return !alive || alive(); }
};
} // namespace Detail

// The injection container: bindings made by installers (the binding calls are defined in
// BindBuilders.h, which installers include; resolving and injecting need only this header), resolution
// through the parent chain (a scene container sees the application container; a scene may name another
// scene's container as its parent), and the entry points of what it binds.
class DiContainer
{
public:
    explicit DiContainer(std::string name = "container", std::shared_ptr<DiContainer> parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    const std::string& Name() const { return name_; }
    DiContainer* Parent() const { return parent_.get(); }

    // --- Binding ---------------------------------------------------------------------------

    // Binds the contracts to one provider; by default each contract is made with `new` of the
    // first contract (which must then be concrete) until `To<U>()` or a `From...` names another.
    template <class Contract, class... More> BindBuilder<Contract, Contract, More...> Bind();

    // Under T's declared interfaces and every entry-point interface T implements.
    template <class T> auto BindInterfacesTo();

    // As BindInterfacesTo, and under T itself.
    template <class T> auto BindInterfacesAndSelfTo();

    // One binding of Interface per implementation registered with `RegisterImplementation`.
    template <class Interface> AllImplementationsBuilder<Interface> BindAllImplementationsOf();

    // Binds Factory (a PlaceholderFactory of Product) as a single instance.
    template <class Product, class Factory> FactoryBindBuilder<Product, Factory> BindFactory();

    // Binds Pool (a MemoryPool of Item) as a single instance, created when the container starts.
    template <class Item, class Pool> PoolBindBuilder<Item, Pool> BindMemoryPool();

    // Declares a signal on the SignalBus this container resolves.
    template <class Signal> void DeclareSignal();

    // --- Resolution ------------------------------------------------------------------------

    // The one binding of T here or in the nearest ancestor that has one; throws DiError naming T
    // and the container when none exists or several match.
    template <class T> std::shared_ptr<T> Resolve(std::string_view id = {});

    // As Resolve, but nullptr when nothing is bound (several matches still throw).
    template <class T> std::shared_ptr<T> TryResolve(std::string_view id = {});

    // Every binding of T: the root container's first, each container's in binding order.
    template <class T> std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {});

    template <class T> bool HasBinding(std::string_view id = {}) const { return HasBinding(typeid(T), id); }
    bool HasBinding(const std::type_info& contract, std::string_view id = {}) const;

    // --- Objects the container does not bind -----------------------------------------------

    // Creates T with its constructor dependencies, then runs its injection method. The extra
    // arguments are taken by type before the container is asked; each must be used.
    template <class T, class... Args> std::shared_ptr<T> Instantiate(Args&&... extraArgs);

    // Runs the injection method of an existing object: its `Inject(DiContainer&)` hook when it
    // has one (every component has), else its `Construct(...)` method.
    template <class T> void Inject(T& object);

    // Resolves the parameters of `method` (or of the given forms) and calls it on `self`. Used
    // by `CallConstruct`; the target of `WhenInjectedInto` is the dynamic type of `*self`.
    template <class... Forms, class T, class C, class R, class... Params>
    void InjectMethod(T* self, R (C::*method)(Params...));

    // Keeps an object alive as long as the container (an installer whose fields are bound).
    void Retain(std::shared_ptr<void> object) { created_.push_back(std::move(object)); }

    // --- Scene objects ---------------------------------------------------------------------

    // The scene that receives this container's new root objects and that hierarchy bindings
    // search: its own, else the nearest ancestor's (the application container's is the scene
    // that survives loads), else the active scene.
    void SetScene(Scene* scene) { scene_ = scene; }
    Scene* GetScene() const;

    // Builds the template, injects every component of the new tree (inactive ones included),
    // then lets the tree wake. Without a parent the new root goes to this container's scene.
    SceneObject* InstantiatePrefabResource(const std::string& name, Transform* parent = nullptr);

    // Adds T to the object and injects it (with the extra arguments) before it wakes; when the
    // injection fails, the component is removed again and the error thrown.
    template <class T, class... Args> T& InstantiateComponent(SceneObject& object, Args&&... extraArgs);

    // Injects every component of the tree, inactive ones included, depth first.
    void InjectGameObject(SceneObject& root);

    // --- Lifecycle -------------------------------------------------------------------------

    // Once all installers ran: creates the eager bindings in binding order, then calls
    // Initialize of everything bound here as IInitializable, in binding order.
    void Start();
    void Tick();
    void LateTick();
    void FixedTick();
    // Calls Dispose of everything bound here as IDisposable, in reverse binding order; a
    // failing Dispose is logged and the others still run. Ticks stop.
    void Dispose();

    bool IsStarted() const { return started_; }
    bool IsDisposed() const { return disposed_; }

private:
    friend struct Detail::ContainerAccess;

    Detail::BindStatement& AddStatement(std::vector<Detail::Binding> bindings,
                                        std::shared_ptr<Detail::Provider> provider);
    void RemoveStatement(Detail::BindStatement& statement);

    std::shared_ptr<void> ResolveShared(const std::type_info& contract, std::string_view id,
                                        const InjectContext& context, bool optional);
    void ResolveAllShared(const std::type_info& contract, std::string_view id, const InjectContext& context,
                          std::vector<std::shared_ptr<void>>& out);
    const Detail::Binding* FindLocal(const std::type_info& contract, std::string_view id,
                                     const InjectContext& context) const;
    std::shared_ptr<void> Produce(Detail::Provider& provider, const InjectContext& context,
                                  Detail::Arguments* extra);

    template <class T> std::shared_ptr<T> Construct(const InjectContext& context, Detail::Arguments& args);
    template <class T> void InjectObject(T& object, const InjectContext& context, Detail::Arguments& args);
    template <class T> void ResolveEntryPoints(std::vector<Detail::EntryPoint<T>>& out);
    template <class T>
    T* InstantiateForComponent(const std::string& name, Transform* parent, const InjectContext& context,
                               Detail::Arguments& args);
    template <class T> T* FindInHierarchy(bool includeInactive) const;
    // Builds a template (the caller holds the lifecycle back) and places a new root in GetScene().
    SceneObject* BuildTemplate(const std::string& name, Transform* parent);
    void PlaceInScene(SceneObject& root) const;
    void InjectTree(SceneObject& root, Component* product, const InjectContext& context,
                    Detail::Arguments& args);
    [[noreturn]] void ThrowNotFound(const std::type_info& type, const std::string& where) const;
    void CheckArgumentsUsed(const Detail::Arguments& args, const std::type_info& target) const;

    [[noreturn]] void ThrowMissing(const std::type_info& contract, std::string_view id,
                                   const InjectContext& context) const;

    std::string name_;
    std::shared_ptr<DiContainer> parent_;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Detail::BindStatement>> statements_;
    std::unordered_map<std::type_index, std::vector<Detail::Binding*>> bindings_;
    // Singles in creation order, released in reverse so late objects go before what they use.
    std::vector<std::shared_ptr<void>> created_;

    // The context and arguments of the injection in progress, read by InjectMethod: a
    // component's virtual Inject hook only receives the container.
    const InjectContext* injectContext_ = nullptr;
    Detail::Arguments* injectArgs_ = nullptr;

    std::vector<Detail::EntryPoint<IInitializable>> initializables_;
    std::vector<Detail::EntryPoint<ITickable>> tickables_;
    std::vector<Detail::EntryPoint<ILateTickable>> lateTickables_;
    std::vector<Detail::EntryPoint<IFixedTickable>> fixedTickables_;
    std::vector<Detail::EntryPoint<IDisposable>> disposables_;
    bool started_ = false;
    bool disposed_ = false;
};

namespace Detail
{
// The container's internals for its builders, factories and dependency forms.
struct ContainerAccess
{
    static BindStatement& AddStatement(DiContainer& container, std::vector<Binding> bindings,
                                       std::shared_ptr<Provider> provider)
    {
        return container.AddStatement(std::move(bindings), std::move(provider));
    }
    static void RemoveStatement(DiContainer& container, BindStatement& statement)
    {
        container.RemoveStatement(statement);
    }
    static std::shared_ptr<void> Resolve(DiContainer& container, const std::type_info& contract,
                                         std::string_view id, const InjectContext& context, bool optional)
    {
        return container.ResolveShared(contract, id, context, optional);
    }
    static void ResolveAll(DiContainer& container, const std::type_info& contract, std::string_view id,
                           const InjectContext& context, std::vector<std::shared_ptr<void>>& out)
    {
        container.ResolveAllShared(contract, id, context, out);
    }
    static std::shared_ptr<void> Produce(DiContainer& container, Provider& provider,
                                         const InjectContext& context, Arguments* extra)
    {
        return container.Produce(provider, context, extra);
    }
    template <class T>
    static std::shared_ptr<T> Construct(DiContainer& container, const InjectContext& context, Arguments& args)
    {
        return container.Construct<T>(context, args);
    }
    template <class T>
    static void InjectObject(DiContainer& container, T& object, const InjectContext& context, Arguments& args)
    {
        container.InjectObject(object, context, args);
    }
    template <class T>
    static T* InstantiateForComponent(DiContainer& container, const std::string& name, Transform* parent,
                                      const InjectContext& context, Arguments& args)
    {
        return container.InstantiateForComponent<T>(name, parent, context, args);
    }
    template <class T> static T& FindInHierarchy(DiContainer& container, bool includeInactive)
    {
        if (T* found = container.FindInHierarchy<T>(includeInactive))
            return *found;
        container.ThrowNotFound(typeid(T), "the hierarchy");
    }
    static void PlaceInScene(DiContainer& container, SceneObject& root) { container.PlaceInScene(root); }
};
} // namespace Detail

} // namespace Engine::Di

#include "Engine/Di/Dependency.h"

namespace Engine::Di
{

namespace Detail
{
template <class T>
concept HasInjectHook = requires(T& object, DiContainer& container)
{
    object.Inject(container);
};

template <class T>
concept HasConstruct = requires
{
    &T::Construct;
};

template <class T, class = void> struct DependenciesOf
{
    using Type = void;
};

template <class T> struct DependenciesOf<T, std::void_t<typename T::Dependencies>>
{
    using Type = typename T::Dependencies;
};

// The object and the dependencies it was built from, in one allocation: a transient handed to
// a constructor by reference lives exactly as long as the object that holds the reference.
template <class T, class... Forms> struct Assembled
{
    std::tuple<Dependency<Forms>...> dependencies;
    T object;

    template <std::size_t... I>
    Assembled(DiContainer& owner, const InjectContext& context, Arguments& args, std::index_sequence<I...>)
        : dependencies{Dependency<Forms>(owner, context, args)...}, object(std::get<I>(dependencies).Get()...)
    {
    }
};

template <class T, class CtorForms> struct Assembler;

template <class T, class... Forms> struct Assembler<T, Ctor<Forms...>>
{
    static std::shared_ptr<T> Make(DiContainer& owner, const InjectContext& context, Arguments& args)
    {
        static_assert(std::is_constructible_v<T, typename Dependency<Forms>::Argument...>,
                      "the constructor does not take the forms listed in T::Dependencies");
        auto assembled = std::make_shared<Assembled<T, Forms...>>(owner, context, args,
                                                                  std::index_sequence_for<Forms...>{});
        return std::shared_ptr<T>(assembled, &assembled->object);
    }
};

template <class T>
constexpr bool IsConstructible =
    !std::is_abstract_v<T> &&
    (!std::is_void_v<typename DependenciesOf<T>::Type> || std::is_default_constructible_v<T>);

template <class T>
using FormOf = std::conditional_t<std::is_reference_v<T> && IsSharedOrVector<std::remove_cvref_t<T>>,
                                  std::remove_cvref_t<T>, T>;
} // namespace Detail

template <class T>
std::shared_ptr<T> DiContainer::Construct(const InjectContext& context, Detail::Arguments& args)
{
    static_assert(Detail::IsConstructible<T>,
                  "T needs `using Dependencies = Di::Ctor<...>;` naming its constructor's parameters, or a "
                  "default constructor");
    InjectContext own{&typeid(T), &context};
    std::shared_ptr<T> object;
    if constexpr (std::is_void_v<typename Detail::DependenciesOf<T>::Type>)
        object = std::make_shared<T>();
    else
        object = Detail::Assembler<T, typename Detail::DependenciesOf<T>::Type>::Make(*this, own, args);
    InjectObject(*object, own, args);
    return object;
}

template <class T>
void DiContainer::InjectObject(T& object, const InjectContext& context, Detail::Arguments& args)
{
    if constexpr (Detail::HasInjectHook<T> || Detail::HasConstruct<T>)
    {
        const auto* savedContext = injectContext_;
        auto* savedArgs = injectArgs_;
        injectContext_ = &context;
        injectArgs_ = &args;
        struct Restore
        {
            DiContainer& container;
            const InjectContext* context;
            Detail::Arguments* args;
            ~Restore()
            {
                container.injectContext_ = context;
                container.injectArgs_ = args;
            }
        } restore{*this, savedContext, savedArgs};
        if constexpr (Detail::HasInjectHook<T>)
            object.Inject(*this);
        else
            InjectMethod(&object, &T::Construct);
    }
}

template <class... Forms, class T, class C, class R, class... Params>
void DiContainer::InjectMethod(T* self, R (C::*method)(Params...))
{
    static_assert(std::is_base_of_v<C, T>, "the injection method must belong to the object's class");
    Detail::Arguments none;
    InjectContext fallback{&typeid(*self), nullptr};
    InjectContext context = injectContext_ ? InjectContext{&typeid(*self), injectContext_->parent} : fallback;
    Detail::Arguments& args = injectArgs_ ? *injectArgs_ : none;

    auto call = [&]<class... F>(std::tuple<F...>*)
    {
        static_assert(sizeof...(F) == sizeof...(Params), "the forms must match the method's parameters");
        std::tuple<Detail::Dependency<F>...> dependencies{Detail::Dependency<F>(*this, context, args)...};
        std::apply([&](auto&... dependency) { (self->*method)(dependency.Get()...); }, dependencies);
    };
    if constexpr (sizeof...(Forms) == 0)
        call(static_cast<std::tuple<Detail::FormOf<Params>...>*>(nullptr));
    else
        call(static_cast<std::tuple<Forms...>*>(nullptr));
}

template <class T> std::shared_ptr<T> DiContainer::Resolve(std::string_view id)
{
    return std::static_pointer_cast<T>(ResolveShared(typeid(T), id, InjectContext{}, false));
}

template <class T> std::shared_ptr<T> DiContainer::TryResolve(std::string_view id)
{
    return std::static_pointer_cast<T>(ResolveShared(typeid(T), id, InjectContext{}, true));
}

template <class T> std::vector<std::shared_ptr<T>> DiContainer::ResolveAll(std::string_view id)
{
    std::vector<std::shared_ptr<void>> found;
    ResolveAllShared(typeid(T), id, InjectContext{}, found);
    std::vector<std::shared_ptr<T>> result;
    result.reserve(found.size());
    for (auto& object : found)
        result.push_back(std::static_pointer_cast<T>(std::move(object)));
    return result;
}

template <class T, class... Args> std::shared_ptr<T> DiContainer::Instantiate(Args&&... extraArgs)
{
    // Copies, so that a temporary argument outlives the construction.
    std::tuple<std::decay_t<Args>...> values{std::forward<Args>(extraArgs)...};
    Detail::Arguments args;
    std::apply([&](auto&... value) { (args.Add(typeid(value), &value), ...); }, values);
    auto object = Construct<T>(InjectContext{}, args);
    CheckArgumentsUsed(args, typeid(T));
    return object;
}

template <class T> void DiContainer::Inject(T& object)
{
    Detail::Arguments none;
    InjectObject(object, InjectContext{&typeid(object), nullptr}, none);
}

template <class T> void DiContainer::ResolveEntryPoints(std::vector<Detail::EntryPoint<T>>& out)
{
    auto found = bindings_.find(typeid(T));
    if (found == bindings_.end())
        return;
    const std::vector<Detail::Binding*> bindings = found->second;
    for (const auto* binding : bindings)
        if (!binding->statement->removed)
        {
            Detail::Provider& provider = *binding->statement->provider;
            auto object = binding->upcast(Produce(provider, InjectContext{}, nullptr));
            out.push_back({std::static_pointer_cast<T>(std::move(object)), provider.alive});
        }
}

template <class T, class... Args>
T& DiContainer::InstantiateComponent(SceneObject& object, Args&&... extraArgs)
{
    static_assert(std::is_base_of_v<Component, T>, "InstantiateComponent makes components; use Instantiate");
    std::tuple<std::decay_t<Args>...> values{std::forward<Args>(extraArgs)...};
    Detail::Arguments args;
    std::apply([&](auto&... value) { (args.Add(typeid(value), &value), ...); }, values);
    DeferredLifecycle defer;
    T& component = object.AddComponent<T>();
    try
    {
        InjectObject(component, InjectContext{&typeid(T), nullptr}, args);
        CheckArgumentsUsed(args, typeid(T));
    }
    catch (...)
    {
        // Not woken yet, so it goes without a hook: an uninjected component must not run.
        Object::DestroyImmediate(&component);
        throw;
    }
    return component;
}

template <class T>
T* DiContainer::InstantiateForComponent(const std::string& name, Transform* parent,
                                        const InjectContext& context, Detail::Arguments& args)
{
    DeferredLifecycle defer;
    SceneObject* root = BuildTemplate(name, parent);
    T* product = root->GetComponentInChildren<T>(true);
    try
    {
        if (!product)
            ThrowNotFound(typeid(T), "the template \"" + name + "\"");
        InjectTree(*root, product, context, args);
    }
    catch (...)
    {
        Object::DestroyImmediate(root);
        throw;
    }
    return product;
}

template <class T> T* DiContainer::FindInHierarchy(bool includeInactive) const
{
    if (Scene* scene = GetScene())
        for (SceneObject* root : scene->RootObjects())
            if (T* found = root->GetComponentInChildren<T>(includeInactive))
                return found;
    return nullptr;
}

} // namespace Engine::Di
