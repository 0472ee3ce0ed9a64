#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <cstdint>

namespace Engine
{

// Position, rotation and scale relative to the parent; the hierarchy itself lives in the
// scene objects, the transform is its spatial view. The world matrix is cached: a change to a
// transform or its parent invalidates it and its descendants' (those already invalid stop the
// walk, since a valid matrix implies valid ancestors), so reading it costs nothing when nothing
// moved, however deep the object.
class Transform : public Component
{
public:
    Transform() = default;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position)
    {
        localPosition_ = position;
        InvalidateWorld();
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation)
    {
        localRotation_ = glm::normalize(rotation);
        InvalidateWorld();
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale)
    {
        localScale_ = scale;
        InvalidateWorld();
    }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;

    void LookAt(Vector3 worldTarget, Vector3 worldUp = {0, 1, 0});
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void Translate(Vector3 offset, bool worldSpace = false);

    Transform* GetParent() const;
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root() const;

    // Drops the cached world matrices of this transform and its descendants; the scene object
    // calls it when its parent changes.
    void InvalidateWorld();
    // Changes whenever the world matrix may have changed since it was last read, so that what
    // is worked out from it (a renderer's world box) can be kept while the stamp stays the same.
    // Stamps are never reused, by this or any other transform. A reference, so that a walk over
    // many transforms can prefetch it.
    const std::uint64_t& WorldStamp() const { return worldStamp_; }
    // The newest stamp of any transform: while it stays, no world matrix has changed.
    static std::uint64_t LatestStamp() { return latestStamp_; }

    static Quaternion EulerToQuaternion(Vector3 degrees);
    static Vector3 QuaternionToEuler(Quaternion rotation);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

private:
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    mutable Matrix4x4 world_{1.0f};
    mutable bool worldValid_ = false;
    // Main thread only, like the scenes.
    static inline std::uint64_t latestStamp_ = 0;
    std::uint64_t worldStamp_ = ++latestStamp_;
};

} // namespace Engine
