/*
 * Registers bind statements and turns a requested type and id into an object. A lookup searches
 * bindings_, climbs to the parent when nothing local applies, and hands the chosen provider to
 * Produce, which creates the object or returns the cached single. Creation calls back into
 * resolution for its dependencies, while the InjectContext chain records who asked, for
 * conditional bindings and error texts. Start runs once, after binding, and fills the entry point
 * lists that the tick methods and Dispose walk. statements_ owns the statements, bindings_ points
 * into them, and created_ sets the order of release.
 */
#include "Engine/Di/DiContainer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <exception>

namespace Engine::Di
{
namespace
{
// Ids must be equal, so a request without an id does not find a statement that has one, and the
// reverse.
bool Matches(const Detail::BindStatement& statement, std::string_view id)
{
    return !statement.removed && statement.id == id;
}

bool Conditional(const Detail::BindStatement& statement)
{
    return !statement.injectedInto.empty();
}

// Compares the exact type: a target derived from a listed type does not count.
bool AppliesTo(const Detail::BindStatement& statement, const InjectContext& context)
{
    return !Conditional(statement) ||
           std::any_of(statement.injectedInto.begin(), statement.injectedInto.end(),
                       [&context](const std::type_info* target) { return *target == *context.target; });
}

std::string Describe(const std::type_info& contract, std::string_view id)
{
    std::string text = TypeName(contract);
    if (!id.empty())
        text += " (id \"" + std::string(id) + "\")";
    return text;
}

// "needed by LevelController, needed by GameSceneInstaller" from the innermost target out.
std::string Requesters(const InjectContext& context)
{
    // A void target means nobody in particular asked, so a direct Resolve adds no text here.
    std::string text;
    for (const auto* at = &context; at; at = at->parent)
        if (*at->target != typeid(void))
            text += ", needed by " + TypeName(*at->target);
    return text;
}

template <class T>
void RunEach(const std::vector<Detail::EntryPoint<T>>& entries, void (T::*method)(), const char* what,
             const std::string& container, const bool* stop = nullptr)
{
    // The lists are fixed once the container started. One failing entry point must not starve
    // the others for the frame; a tick that disposes the container ends the pass; a component
    // whose object is gone is skipped.
    for (const auto& entry : entries)
    {
        // Read again before each entry, because the previous call may have disposed the container.
        if (stop && *stop)
            return;
        if (!entry.IsAlive())
            continue;
        try
        {
            (entry.object.get()->*method)();
        }
        catch (const std::exception& error)
        {
            Log::Error(std::string(what) + " failed in container \"" + container + "\": " + error.what());
        }
    }
}
} // namespace

// Sharing ownership of the parent keeps its singles alive for as long as this container may hand
// them out.
DiContainer::DiContainer(std::string name, std::shared_ptr<DiContainer> parent)
    : name_(std::move(name)), parent_(std::move(parent))
{
}

DiContainer::~DiContainer()
{
    if (started_ && !disposed_)
        Dispose();
    // Entry points and providers hold references to the singles too. They go first, so that
    // created_ has the container's last reference and the loop below decides the order of
    // destruction.
    initializables_.clear();
    tickables_.clear();
    lateTickables_.clear();
    fixedTickables_.clear();
    disposables_.clear();
    statements_.clear();
    // Popped one at a time from the back: if A needs B, B was finished and stored first, so A is
    // destroyed while B still exists.
    while (!created_.empty())
        created_.pop_back();
}

Detail::BindStatement& DiContainer::AddStatement(std::vector<Detail::Binding> bindings,
                                                 std::shared_ptr<Detail::Provider> provider)
{
    auto statement = std::make_unique<Detail::BindStatement>();
    statement->provider = std::move(provider);
    statement->bindings = std::move(bindings);
    statement->order = statements_.size();
    // The lookup lists keep raw pointers into this statement. They hold because the statement
    // lives on the heap and its bindings are already in their final vector, which must not grow
    // afterwards.
    for (auto& binding : statement->bindings)
    {
        binding.statement = statement.get();
        bindings_[std::type_index(*binding.contract)].push_back(&binding);
    }
    statements_.push_back(std::move(statement));
    return *statements_.back();
}

void DiContainer::RemoveStatement(Detail::BindStatement& statement)
{
    // The statement stays in statements_, so its address and the indexes of the others do not
    // change. The flag makes Start and loops over a copied list pass it by.
    statement.removed = true;
    for (auto& binding : statement.bindings)
    {
        auto& list = bindings_[std::type_index(*binding.contract)];
        list.erase(std::remove(list.begin(), list.end(), &binding), list.end());
    }
}

// Returns null when nothing applies here, which sends ResolveShared on to the parent. A tie throws
// even for an optional request, since the lookup runs before that flag is considered.
const Detail::Binding* DiContainer::FindLocal(const std::type_info& contract, std::string_view id,
                                              const InjectContext& context) const
{
    auto found = bindings_.find(contract);
    if (found == bindings_.end())
        return nullptr;
    // A binding made for this target wins over a general one; two of the same rank are a fault.
    const Detail::Binding* best = nullptr;
    std::size_t tied = 0;
    for (const auto* binding : found->second)
    {
        const auto& statement = *binding->statement;
        if (!Matches(statement, id) || !AppliesTo(statement, context))
            continue;
        if (best && Conditional(*best->statement) && !Conditional(statement))
            continue;
        // The first candidate, or the first conditional one after general ones, restarts the
        // count. Two general bindings followed by a conditional one end with tied at 1 and the
        // conditional binding chosen; two conditional ones end at 2 and throw.
        if (!best || (Conditional(statement) && !Conditional(*best->statement)))
        {
            best = binding;
            tied = 1;
        }
        else
            ++tied;
    }
    // Walks the list again only to name the bindings of the winning rank.
    if (tied > 1)
    {
        std::string candidates;
        for (const auto* binding : found->second)
        {
            const auto& statement = *binding->statement;
            if (Matches(statement, id) && AppliesTo(statement, context) &&
                Conditional(statement) == Conditional(*best->statement))
                candidates += (candidates.empty() ? "" : ", ") + TypeName(*statement.provider->concrete);
        }
        throw DiError("Cannot resolve " + Describe(contract, id) + " in container \"" + name_ +
                      "\": " + std::to_string(tied) + " bindings match (" + candidates + ")" +
                      Requesters(context) + ". Bind it once, or tell the bindings apart with WithId.");
    }
    return best;
}

std::shared_ptr<void> DiContainer::ResolveShared(const std::type_info& contract, std::string_view id,
                                                 const InjectContext& context, bool optional)
{
    // The nearest container with a match wins and hides those above it. Produce runs on the
    // container that owns the binding, so a parent's object gets its dependencies from the
    // parent's chain and not from the child that asked.
    for (auto* container = this; container; container = container->parent_.get())
        if (const auto* binding = container->FindLocal(contract, id, context))
            return binding->upcast(container->Produce(*binding->statement->provider, context, nullptr));
    if (optional)
        return nullptr;
    ThrowMissing(contract, id, context);
}

void DiContainer::ResolveAllShared(const std::type_info& contract, std::string_view id,
                                   const InjectContext& context, std::vector<std::shared_ptr<void>>& out)
{
    // Nothing is hidden here, unlike in ResolveShared: the recursion puts the root's objects first
    // and each level appends its own.
    if (parent_)
        parent_->ResolveAllShared(contract, id, context, out);
    auto found = bindings_.find(contract);
    if (found == bindings_.end())
        return;
    // A copy, because Produce runs constructors and injection methods that may bind more and so
    // reallocate the list.
    const std::vector<Detail::Binding*> bindings = found->second;
    for (const auto* binding : bindings)
        if (Matches(*binding->statement, id) && AppliesTo(*binding->statement, context))
            out.push_back(binding->upcast(Produce(*binding->statement->provider, context, nullptr)));
}

// Creates nothing and ignores WhenInjectedInto conditions, so true does not promise that a given
// target can resolve the contract.
bool DiContainer::HasBinding(const std::type_info& contract, std::string_view id) const
{
    for (const auto* container = this; container; container = container->parent_.get())
    {
        auto found = container->bindings_.find(contract);
        if (found != container->bindings_.end())
            for (const auto* binding : found->second)
                if (Matches(*binding->statement, id))
                    return true;
    }
    return false;
}

// The result points to the concrete type; callers must pass it through the binding's upcast before
// treating it as the contract.
std::shared_ptr<void> DiContainer::Produce(Detail::Provider& provider, const InjectContext& context,
                                           Detail::Arguments* extra)
{
    if (provider.lifetime == Lifetime::Single && provider.instance)
    {
        if (provider.alive && !provider.alive())
            throw DiError("The " + TypeName(*provider.concrete) + " bound in container \"" + name_ +
                          "\" was destroyed; it can no longer be injected" + Requesters(context) + ".");
        return provider.instance;
    }
    // Still being created further up the stack, so it needs itself. If A needs B and B needs A,
    // the walk from the innermost target out builds "A", "B -> A", then "A -> B -> A".
    if (provider.creating)
    {
        std::string chain = TypeName(*provider.concrete);
        for (const auto* at = &context; at; at = at->parent)
            if (*at->target != typeid(void))
                chain = TypeName(*at->target) + " -> " + chain;
        throw DiError("Circular dependency in container \"" + name_ + "\": " + chain);
    }

    // The binding's own arguments first, then the caller's (a factory's Create arguments).
    Detail::Arguments args;
    for (auto& stored : provider.arguments)
        args.Add(*stored.type, stored.value.get());
    if (extra)
        args.Append(*extra);

    // Clears the flag on an exception as well; otherwise a later attempt after a failed creation
    // would be reported as circular.
    struct Guard
    {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{provider.creating};
    provider.creating = true;

    std::shared_ptr<void> object = provider.create(*this, context, args);
    // Checked before the single is stored, so a failure here leaves nothing cached.
    CheckArgumentsUsed(args, *provider.concrete);
    // Dependencies finished their own Produce inside create, so they already stand earlier in
    // created_. A transient is not kept here and belongs to its receiver.
    if (provider.lifetime == Lifetime::Single)
    {
        provider.instance = object;
        created_.push_back(object);
    }
    return object;
}

void DiContainer::CheckArgumentsUsed(const Detail::Arguments& args, const std::type_info& target) const
{
    const auto unused = args.Unused();
    if (unused.empty())
        return;
    std::string names;
    for (auto type : unused)
        names += (names.empty() ? "" : ", ") + TypeName(*type);
    throw DiError("Arguments of " + TypeName(target) + " in container \"" + name_ +
                  "\" were not used by its constructor or injection method: " + names);
}

void DiContainer::ThrowMissing(const std::type_info& contract, std::string_view id,
                               const InjectContext& context) const
{
    // Lists the containers searched, nearest first, as in "scene" <- "app".
    std::string chain = "\"" + name_ + "\"";
    for (const auto* container = parent_.get(); container; container = container->parent_.get())
        chain += " <- \"" + container->name_ + "\"";
    throw DiError("Cannot resolve " + Describe(contract, id) + ": nothing is bound for it in container " +
                  chain + Requesters(context) + ".");
}

Scene* DiContainer::GetScene() const
{
    for (const auto* container = this; container; container = container->parent_.get())
        if (container->scene_)
            return container->scene_;
    return SceneManager::Instance().GetActiveScene();
}

SceneObject* DiContainer::BuildTemplate(const std::string& name, Transform* parent)
{
    SceneObject* root = Resources::BuildTemplate(name, parent);
    if (!root)
        throw DiError("Template \"" + name + "\" built nothing (container \"" + name_ + "\").");
    // A tree built under a parent stays where that parent is; only a new root is moved.
    if (!parent)
        PlaceInScene(*root);
    return root;
}

void DiContainer::PlaceInScene(SceneObject& root) const
{
    Scene* scene = GetScene();
    if (scene && root.GetScene() != scene)
        root.MoveToScene(*scene);
}

SceneObject* DiContainer::InstantiatePrefabResource(const std::string& name, Transform* parent)
{
    // Declared before the tree is built and released on return, so components wake only after
    // injection.
    DeferredLifecycle defer;
    SceneObject* root = BuildTemplate(name, parent);
    Detail::Arguments none;
    try
    {
        InjectTree(*root, nullptr, InjectContext{}, none);
    }
    catch (...)
    {
        // Destroyed while waking is still held back, so a partly injected tree never runs.
        Object::DestroyImmediate(root);
        throw;
    }
    return root;
}

void DiContainer::InjectGameObject(SceneObject& root)
{
    Detail::Arguments none;
    InjectTree(root, nullptr, InjectContext{}, none);
}

void DiContainer::InjectTree(SceneObject& root, Component* product, const InjectContext& context,
                             Detail::Arguments& args)
{
    // Collected first: a Construct that adds components must not change what is visited.
    Detail::Arguments none;
    // The dynamic type becomes the target, so conditional bindings see the real class. Only the
    // product receives the arguments; another component with a parameter of the same type cannot
    // take them.
    for (Component* component : root.GetComponentsInChildren<Component>(true))
        InjectObject(*component, InjectContext{&typeid(*component), &context},
                     component == product ? args : none);
}

void DiContainer::ThrowNotFound(const std::type_info& type, const std::string& where) const
{
    const Scene* scene = GetScene();
    throw DiError("No " + TypeName(type) + " component in " + where + " (scene \"" +
                  (scene ? scene->Name() : std::string("none")) + "\", container \"" + name_ + "\").");
}

void DiContainer::Start()
{
    if (started_)
        throw DiError("Container \"" + name_ + "\" was started twice.");
    // Set before any creation, so a Start that throws cannot be repeated.
    started_ = true;
    // Constructors may add statements while this loop runs. The fixed count leaves those out, and
    // indexing still works if the vector reallocates.
    const auto count = statements_.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        auto& statement = *statements_[i];
        if (statement.nonLazy && !statement.removed)
            Produce(*statement.provider, InjectContext{}, nullptr);
    }
    // All five lists are filled before the first Initialize, which creates lazily bound entry
    // points too. A single bound under several of these interfaces is the same object in each
    // list.
    ResolveEntryPoints(initializables_);
    ResolveEntryPoints(tickables_);
    ResolveEntryPoints(lateTickables_);
    ResolveEntryPoints(fixedTickables_);
    ResolveEntryPoints(disposables_);
    RunEach(initializables_, &IInitializable::Initialize, "Initialize", name_);
}

void DiContainer::Tick()
{
    if (started_ && !disposed_)
        RunEach(tickables_, &ITickable::Tick, "Tick", name_, &disposed_);
}

void DiContainer::LateTick()
{
    if (started_ && !disposed_)
        RunEach(lateTickables_, &ILateTickable::LateTick, "LateTick", name_, &disposed_);
}

void DiContainer::FixedTick()
{
    if (started_ && !disposed_)
        RunEach(fixedTickables_, &IFixedTickable::FixedTick, "FixedTick", name_, &disposed_);
}

void DiContainer::Dispose()
{
    if (disposed_)
        return;
    // Set before the hooks run, so a nested Dispose returns at once and a tick pass in progress
    // stops at its next entry.
    disposed_ = true;
    // From here GetScene answers with an ancestor's scene or the active one.
    scene_ = nullptr;
    // The objects themselves stay alive after this; the destructor releases them.
    std::vector<Detail::EntryPoint<IDisposable>> reversed(disposables_.rbegin(), disposables_.rend());
    RunEach(reversed, &IDisposable::Dispose, "Dispose", name_);
}

} // namespace Engine::Di
