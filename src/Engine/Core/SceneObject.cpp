/*
 * Builds, links and frees the nodes of a scene tree. A linked node sits as a unique_ptr in one
 * list, its parent's children_ or its scene's roots_, and moving it elsewhere means Detach, a new
 * parent_ and scene_, then a push onto the new list. Structural changes bump the shared hierarchy
 * version, and Runtime is told of those that can change what is active. Objects being destroyed
 * refuse to move, and what is added to them is marked dying too.
 */
#include "Engine/Core/SceneObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
SceneObject::SceneObject(std::string name, bool rect) : name_(std::move(name))
{
    std::unique_ptr<Transform> transform =
        rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transform_ = transform.get();
    if (rect)
        rectTransform_ = static_cast<RectTransform*>(transform.get());
    transform->owner_ = this;
    transform->isTransform_ = true;
    // The transform is put in place without Attach, at index 0; CreateWith reports it to Runtime
    // once the object has a scene.
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject()
{
    NoteHierarchyChange();
    // Children first, so that no child outlives the transform it hangs from.
    children_.clear();
    roles_.Clear();
    // Newest first, leaving the transform at index 0 for last, so the other components'
    // destructors run while it still exists.
    while (components_.size() > 1)
        components_.pop_back();
    components_.clear();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent)
{
    return CreateWith(std::move(name), parent, false);
}

SceneObject* SceneObject::CreateUi(std::string name, Transform* parent)
{
    return CreateWith(std::move(name), parent, true);
}

SceneObject* SceneObject::CreateWith(std::string name, Transform* parent, bool rect)
{
    NoteHierarchyChange();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), rect));
    SceneObject* raw = object.get();
    if (parent)
    {
        SceneObject& owner = parent->GetSceneObject();
        // Made under a dying tree, it goes with the tree and never wakes.
        if (owner.dying_)
            raw->dying_ = raw->transform_->dying_ = true;
        raw->scene_ = owner.scene_;
        raw->parent_ = &owner;
        owner.children_.push_back(std::move(object));
    }
    else
    {
        Scene* scene = SceneManager::Instance().GetActiveScene();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
    if (!raw->dying_)
        Runtime::Current().OnComponentAttached(*raw->transform_);
    return raw;
}

RectTransform* SceneObject::GetRectTransform() const
{
    return rectTransform_;
}

Scene* SceneObject::GetScene() const
{
    return scene_;
}

bool SceneObject::IsActiveInHierarchy() const
{
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_)
            return false;
    return true;
}

void SceneObject::SetActive(bool active)
{
    // A dying tree only goes down; its teardown switches it off.
    if (activeSelf_ == active || dying_)
        return;
    NoteHierarchyChange();
    activeSelf_ = active;
    Runtime::Current().RefreshSubtree(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    NoteHierarchyChange();
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    roles_.Added(c);
    // Added to a dying object, it goes with it and never wakes.
    if (dying_)
        c.dying_ = true;
    else
        Runtime::Current().OnComponentAttached(c);
}

void SceneObject::RemoveComponent(const Component& component)
{
    NoteHierarchyChange();
    // Told before the erase, which frees the component the reference points to.
    roles_.Removed(component);
    std::erase_if(components_, [&component](const auto& c) { return c.get() == &component; });
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::OwnerList()
{
    // Depends on the current parent_ and scene_, so Detach has to run before either changes.
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Hands ownership to the caller: dropping the result destroys the object. parent_ and scene_ are
// left as they were, for the caller to update.
std::unique_ptr<SceneObject> SceneObject::Detach()
{
    NoteHierarchyChange();
    auto& list = OwnerList();
    // From the back: that is where a scene's teardown takes its roots, and where the objects
    // made last (the ones most often destroyed) are.
    const auto it =
        std::find_if(list.rbegin(), list.rend(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    // A reverse iterator's base lies one element further on: in A, B, C with B found, next gives
    // A, whose base is B, the slot to erase.
    list.erase(std::next(it).base());
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene)
{
    scene_ = scene;
    for (auto& child : children_)
        child->SetSceneRecursive(scene);
}

bool SceneObject::RefuseChangeWhileDying(const char* change, const SceneObject* parent) const
{
    if (!dying_ && !(parent && parent->dying_))
        return false;
    Log::Error(std::string("Cannot ") + change + " '" + name_ + "'" +
               (parent ? " under '" + parent->name_ + "'" : std::string()) +
               ": it is being destroyed; the change is ignored");
    return true;
}

bool SceneObject::Reparent(SceneObject* parent)
{
    if (parent == parent_)
        return true;
    if (RefuseChangeWhileDying("re-parent", parent))
        return false;
    // Starts at the new parent itself, so an object cannot go under itself either. It runs before
    // Detach, so the throw leaves the tree as it was.
    for (const SceneObject* o = parent; o; o = o->parent_)
        if (o == this)
            throw std::logic_error("Cannot parent '" + name_ + "' under its own descendant '" +
                                   parent->name_ + "'");
    std::unique_ptr<SceneObject> self = Detach();
    parent_ = parent;
    if (parent)
    {
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    }
    else
    {
        scene_->roots_.push_back(std::move(self));
    }
    GetTransform().InvalidateWorld();
    Runtime::Current().RefreshSubtree(*this);
    return true;
}

void SceneObject::MoveToScene(Scene& scene)
{
    if (RefuseChangeWhileDying("move to another scene"))
        return;
    std::unique_ptr<SceneObject> self = Detach();
    parent_ = nullptr;
    SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(self));
    GetTransform().InvalidateWorld();
    Runtime::Current().RefreshSubtree(*this);
}

int SceneObject::SiblingIndex() const
{
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void SceneObject::MoveToSiblingIndex(int index)
{
    auto& list = OwnerList();
    const int current = SiblingIndex();
    // The list holds at least this object, so the clamp range is valid: with four siblings, 9
    // becomes 3 and -2 becomes 0.
    const int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto at = [&list](int i) { return list.begin() + i; };
    // Only the span between both places shifts: in A, B, C, D moving A to 2 gives B, C, A, D, and
    // moving D to 1 gives A, D, B, C.
    if (target > current)
        std::rotate(at(current), at(current + 1), at(target + 1));
    else if (target < current)
        std::rotate(at(target), at(current), at(current + 1));
    if (target != current)
        NoteHierarchyChange();
}

// Takes one path part per level and the first child with that name, without trying a later sibling
// of the same name. No match ends the walk with null.
SceneObject* SceneObject::Find(const std::string& path) const
{
    const SceneObject* node = this;
    std::size_t begin = 0;
    while (node && begin <= path.size())
    {
        // For "a/b" the parts end at 1 and 3; begin then becomes 4, past the size of 3, and the
        // loop stops. A trailing slash asks for a child with an empty name.
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string part = path.substr(begin, end - begin);
        const SceneObject* next = nullptr;
        for (const auto& child : node->children_)
        {
            if (child->name_ == part)
            {
                next = child.get();
                break;
            }
        }
        node = next;
        begin = end + 1;
    }
    return const_cast<SceneObject*>(node);
}

} // namespace Engine
