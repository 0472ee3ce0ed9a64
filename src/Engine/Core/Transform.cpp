/*
 * Computes an object's place in the world from its local position, rotation and scale and those of
 * its parents. World getters climb through GetParent, world setters convert the value into the
 * parent's space and store it as a local one. Setters finish with InvalidateWorld, and
 * LocalToWorldMatrix rebuilds the cached matrix on the next read. Rotation and scale are combined
 * separately from the matrix, so directions are free of scale while points and vectors are not.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{

Quaternion Transform::EulerToQuaternion(Vector3 degrees)
{
    // Z first, then X, then Y, as the content was authored.
    const Vector3 r = degrees * Math::Deg2Rad;
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    // Quaternion products apply right to left. QuaternionToEuler reads the angles back assuming
    // this exact order, so the two must change together.
    return glm::normalize(qy * qx * qz);
}

Vector3 Transform::QuaternionToEuler(Quaternion rotation)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the matrix is Ry * Rx * Rz.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    // In this order the element is -sin(x), so x comes straight from the arcsine; the clamp keeps
    // rounding from pushing it outside the arcsine's domain and yielding NaN.
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f)
    {
        // Both arguments of each atan2 carry the same factor cos(x), which is positive here and
        // cancels out.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Near x = 90 or -90 degrees cos(x) vanishes and y and z turn about the same axis. z stays
        // 0 and y takes the whole turn: (90, 50, 20) comes back as (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // Brings an angle into the range from 0 up to 360: -30 becomes 330, and a tiny negative
    // rounding error becomes 0 rather than almost 360.
    auto wrap = [](float radians)
    {
        float d = radians * Math::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0.0f)
            d += 360.0f;
        return d >= 359.9999f ? 0.0f : d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion Transform::LookRotation(Vector3 forward, Vector3 up)
{
    const float length = glm::length(forward);
    // A direction too short to normalize gives the identity rotation, for example when LookAt
    // targets the transform's own position.
    if (length < 1e-6f)
        return Quaternion(1, 0, 0, 0);
    const Vector3 z = forward / length;
    Vector3 x = glm::cross(up, z);
    // An up vector that is zero or parallel to forward gives no sideways axis, so world Y stands
    // in, or world X when forward itself is close to Y.
    if (glm::length(x) < 1e-6f)
        x = glm::cross(std::abs(z.y) < 0.99f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), z);
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    // The columns are the images of the X, Y and Z axes, so the rotation carries (0, 0, 1) onto
    // forward.
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Vector3 Transform::LocalEulerAngles() const
{
    return QuaternionToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    localRotation_ = EulerToQuaternion(degrees);
    InvalidateWorld();
}

Transform* Transform::GetParent() const
{
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Matrix4x4 Transform::LocalMatrix() const
{
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    if (!worldValid_)
    {
        const Transform* parent = GetParent();
        // The recursion makes every ancestor valid before this one, which keeps the rule
        // InvalidateWorld depends on: below an invalid transform nothing is valid.
        world_ = parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
        worldValid_ = true;
    }
    return world_;
}

void Transform::InvalidateWorld()
{
    // An invalid matrix was bumped when it went invalid and has not been read since.
    if (!worldValid_)
        return;
    worldValid_ = false;
    // The stamp moves only on the change from valid to invalid, so several moves between two reads
    // of the matrix cost one stamp and one walk over the children.
    worldStamp_ = ++latestStamp_;
    for (const auto& child : GetSceneObject().Children())
        if (child)
            child->GetTransform().InvalidateWorld();
}

Matrix4x4 Transform::WorldToLocalMatrix() const
{
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::Position() const
{
    const Transform* parent = GetParent();
    // Only the parent's matrix is needed, so asking for the position does not rebuild this
    // transform's own.
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = GetParent();
    // With a parent at (10, 0, 0) and scale 2, the world position (14, 0, 0) is stored as the
    // local (2, 0, 0).
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
    InvalidateWorld();
}

Quaternion Transform::Rotation() const
{
    const Transform* parent = GetParent();
    return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quaternion rotation)
{
    const Transform* parent = GetParent();
    // Undoing the parent's rotation on the left leaves the local part, since Rotation computes
    // parent * local. Normalizing stops drift over repeated updates.
    localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    InvalidateWorld();
}

Vector3 Transform::EulerAngles() const
{
    return QuaternionToEuler(Rotation());
}
void Transform::SetEulerAngles(Vector3 degrees)
{
    SetRotation(EulerToQuaternion(degrees));
}

// Multiplies the scales axis by axis and ignores rotations between the levels, so it is exact only
// while the axes stay aligned.
Vector3 Transform::LossyScale() const
{
    const Transform* parent = GetParent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const
{
    return Rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::Right() const
{
    return Rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::Up() const
{
    return Rotation() * Vector3(0, 1, 0);
}

Vector3 Transform::TransformPoint(Vector3 point) const
{
    return Vector3(LocalToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    return Vector3(WorldToLocalMatrix() * Vector4(point, 1.0f));
}

// Only rotates, so the length is kept; TransformVector also applies scale.
Vector3 Transform::TransformDirection(Vector3 direction) const
{
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const
{
    return glm::inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const
{
    // With w = 0 the translation drops out, while rotation and scale still apply.
    return Vector3(LocalToWorldMatrix() * Vector4(vector, 0.0f));
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp)
{
    SetRotation(LookRotation(worldTarget - Position(), worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace)
{
    const Quaternion delta = EulerToQuaternion(eulerDegrees);
    // A world turn is multiplied on the left of the world rotation, a local one on the right of
    // the local rotation; swapping the sides would turn about the wrong axes.
    if (worldSpace)
        SetRotation(delta * Rotation());
    else
    {
        localRotation_ = glm::normalize(localRotation_ * delta);
        InvalidateWorld();
    }
}

void Transform::Translate(Vector3 offset, bool worldSpace)
{
    SetPosition(Position() + (worldSpace ? offset : TransformDirection(offset)));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    // The world pose is read before Reparent, because afterwards the same getters would answer
    // through the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    if (!GetSceneObject().Reparent(parent ? &parent->GetSceneObject() : nullptr) || !worldPositionStays)
        return;
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
    // A world scale of 6 under a parent scale of 3 becomes 2. An axis on which the parent is 0
    // cannot be divided, so it takes the old world scale as it is.
    for (int i = 0; i < 3; ++i)
        localScale_[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
    InvalidateWorld();
}

int Transform::ChildCount() const
{
    return static_cast<int>(GetSceneObject().Children().size());
}

Transform* Transform::GetChild(int index) const
{
    const auto& children = GetSceneObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return &children[static_cast<std::size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const
{
    return GetSceneObject().SiblingIndex();
}
void Transform::SetSiblingIndex(int index)
{
    GetSceneObject().MoveToSiblingIndex(index);
}
void Transform::SetAsLastSibling()
{
    GetSceneObject().MoveToSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling()
{
    GetSceneObject().MoveToSiblingIndex(0);
}

Transform* Transform::Find(const std::string& path) const
{
    SceneObject* found = GetSceneObject().Find(path);
    return found ? &found->GetTransform() : nullptr;
}

// The walk starts at this object itself, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const SceneObject* o = &GetSceneObject(); o; o = o->Parent())
        if (o == &ancestor.GetSceneObject())
            return true;
    return false;
}

Transform& Transform::Root() const
{
    const SceneObject* o = &GetSceneObject();
    while (o->Parent())
        o = o->Parent();
    return o->GetTransform();
}

} // namespace Engine
