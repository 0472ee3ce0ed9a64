#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RoleSlots.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class Scene;
class Transform;
class RectTransform;

// A node of a scene: a name, an activation flag, a layer, a transform and components.
// A parent owns its children; a scene owns its roots.
class SceneObject final : public Object
{
public:
    // Root objects are created in the active scene.
    static SceneObject* Create(std::string name, Transform* parent = nullptr);
    // The same, with a RectTransform for UI.
    static SceneObject* CreateUi(std::string name, Transform* parent = nullptr);

    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& GetTransform() const { return *transform_; }
    RectTransform* GetRectTransform() const;
    Scene* GetScene() const;

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer)
    {
        if (layer_ != layer)
            NoteHierarchyChange();
        layer_ = layer;
    }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    template <class T, class... A> T& AddComponent(A&&... args)
    {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T> T* GetComponent() const
    {
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyed_)
                return match;
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyed_)
                found.push_back(match);
        return found;
    }

    // Depth first, this object included.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        Visit(includeInactive,
              [&found](const SceneObject& o)
              {
                  if (!found)
                      found = o.GetComponent<T>();
                  return found == nullptr;
              });
        return found;
    }

    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        Visit(includeInactive,
              [&found](const SceneObject& o)
              {
                  for (T* c : o.GetComponents<T>())
                      found.push_back(c);
                  return true;
              });
        return found;
    }

    template <class T> T* GetComponentInParent() const
    {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* c = o->GetComponent<T>())
                return c;
        return nullptr;
    }

    // Role lookups, for what the frame's walks ask of every object: like GetComponent, but
    // answered from the object's role slots, so no cast is made after the first question.
    // The first component that is a T, enabled or not.
    template <class T> T* FindRole() const { return FirstRole<T>(false); }
    // The first live (enabled, on an active object) component that is a T.
    template <class T> T* FindLiveRole() const { return FirstRole<T>(true); }
    // Calls visit(T&) for each component that is a T (live ones only when liveOnly), in
    // component order.
    template <class T, class Visit> void ForEachRole(bool liveOnly, Visit&& visit) const
    {
        roles_.ForEach(ComponentRole::Id<T>(), components_,
                       [liveOnly, &visit](void* target, const Component& c)
                       {
                           if (liveOnly ? c.live_ : !c.destroyed_)
                               visit(*static_cast<T*>(target));
                           return true;
                       });
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    // Counts the changes that decide what the frame's walks find, so that a walk's result can be
    // kept while it stays the same: objects made, freed, re-parented, reordered among siblings,
    // moved between scenes, (de)activated or re-layered, and components added or removed.
    // Components whose settings a walk keeps (renderers, filters, lightings) count their own
    // changes. Main thread only, like the scenes.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }
    static void NoteHierarchyChange() { ++hierarchyVersion_; }

    // A direct child by name, or a slash-separated path of names.
    SceneObject* Find(const std::string& path) const;
    // Moves this root object to another scene.
    void MoveToScene(Scene& scene);

private:
    friend class Transform;
    friend class Runtime;
    friend class Scene;

    template <class T> T* FirstRole(bool liveOnly) const
    {
        T* found = nullptr;
        roles_.ForEach(ComponentRole::Id<T>(), components_,
                       [liveOnly, &found](void* target, const Component& c)
                       {
                           if (liveOnly ? !c.live_ : c.destroyed_)
                               return true;
                           found = static_cast<T*>(target);
                           return false;
                       });
        return found;
    }

    // Logs and returns true when this object (or the new parent) is dying.
    bool RefuseChangeWhileDying(const char* change, const SceneObject* parent = nullptr) const;

    SceneObject(std::string name, bool rect);
    static SceneObject* CreateWith(std::string name, Transform* parent, bool rect);

    void Attach(std::unique_ptr<Component> component);
    // Takes a destroyed component off the list (and frees it).
    void RemoveComponent(const Component& component);
    // False when refused (a dying object or parent).
    bool Reparent(SceneObject* parent);
    int SiblingIndex() const;
    void MoveToSiblingIndex(int index);
    std::vector<std::unique_ptr<SceneObject>>& OwnerList();
    std::unique_ptr<SceneObject> Detach();
    void SetSceneRecursive(Scene* scene);

    // Calls visit(object) depth first while it returns true; inactive subtrees are skipped
    // unless includeInactive.
    template <class F> bool Visit(bool includeInactive, F&& visit) const
    {
        if (!includeInactive && !IsActiveInHierarchy())
            return true;
        if (!visit(*this))
            return false;
        for (const auto& child : children_)
            if (!child->Visit(includeInactive, visit))
                return false;
        return true;
    }

    static inline std::uint64_t hierarchyVersion_ = 1;

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    int layer_ = 0;
    Transform* transform_ = nullptr;
    RectTransform* rectTransform_ = nullptr; // the transform, when it is one
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable RoleSlots roles_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

} // namespace Engine
