/*
 * Keeps the list of enabled cameras and converts points between world, camera and screen space.
 * OnEnable and OnDisable maintain the list that Main and AllCameras read. The conversions build on
 * one another: PixelRect gives the viewport, Aspect and VerticalFieldOfView follow from it,
 * ProjectionMatrix uses both, and the point functions combine that with the camera's transform.
 * Matrices are worked out anew on each call, so field changes take effect at once.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{
namespace
{
std::vector<Camera*>& Enabled()
{
    // Non-owning and in the order of enabling; a camera must be disabled before it is destroyed,
    // or its pointer stays here.
    static std::vector<Camera*> cameras;
    return cameras;
}

// Keeps the divisions of the projection finite for points in the camera plane.
float NonZero(float v)
{
    constexpr float Tiny = 1e-7f;
    return std::abs(v) < Tiny ? std::copysign(Tiny, v) : v;
}
} // namespace

Camera* Camera::Main()
{
    const auto& cameras = Enabled();
    for (Camera* camera : cameras)
        if (camera->GetSceneObject().Tag() == MainCameraTag)
            return camera;
    // With no tagged camera, the one enabled longest stands in; null when none is enabled.
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::AllCameras()
{
    return Enabled();
}

void Camera::OnEnable()
{
    Enabled().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(Enabled(), this);
}

Vector2Int Camera::TargetSize() const
{
    if (targetTexture)
        return {targetTexture->Width(), targetTexture->Height()};
    return {Screen::Width(), Screen::Height()};
}

Rect Camera::PixelRect() const
{
    const Vector2 size(TargetSize());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f) * size.x;
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f) * size.y;
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f) * size.x;
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f) * size.y;
    // Clamping the edges crops a rect that hangs outside: x = 0.5 and width = 1 on 800 pixels
    // cover 400 to 800. The minimum of one pixel keeps Aspect and ScreenToNdc from dividing by
    // zero.
    return {x0, y0, std::max(x1 - x0, 1.0f), std::max(y1 - y0, 1.0f)};
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

float Camera::VerticalFieldOfView() const
{
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    if (fieldOfViewFit == FieldOfViewFit::Vertical || !(referenceAspect > 0.0f))
        return fov;
    // tan(h/2) = aspect * tan(v/2): the same h at any aspect.
    const float halfTan = std::tan(fov * 0.5f * Math::Deg2Rad) * referenceAspect / Aspect();
    // A field of view of 60 with a 16:9 reference becomes about 75.2 degrees at 4:3, which keeps
    // the width in view.
    return std::clamp(2.0f * std::atan(halfTan) * Math::Rad2Deg, 0.01f, 179.0f);
}

Matrix4x4 Camera::CameraToWorldMatrix() const
{
    const Transform& t = GetTransform();
    // Scale is left out: it would distort the view rather than move it.
    return glm::translate(Matrix4x4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
}

Matrix4x4 Camera::WorldToCameraMatrix() const
{
    return glm::inverse(CameraToWorldMatrix());
}

Matrix4x4 Camera::ProjectionMatrix() const
{
    const float fov = VerticalFieldOfView() * Math::Deg2Rad;
    const float zNear = std::max(nearClipPlane, 1e-4f);
    // Keeps the far plane beyond the near one, as the projection divides by their difference.
    const float zFar = std::max(farClipPlane, zNear * 1.001f);
    return glm::perspectiveLH_NO(fov, Aspect(), zNear, zFar);
}

Vector2 Camera::ScreenToNdc(Vector2 screen) const
{
    const Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width * 2.0f - 1.0f,
            (screen.y - pixels.y) / pixels.height * 2.0f - 1.0f};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 view = Vector3(WorldToCameraMatrix() * Vector4(world, 1.0f));
    const Matrix4x4 projection = ProjectionMatrix();
    const float z = NonZero(view.z);
    const Vector2 ndc(view.x * projection[0][0] / z, view.y * projection[1][1] / z);
    const Rect pixels = PixelRect();
    // Returns the depth along the view axis, negative behind the camera; ScreenToWorldPoint
    // expects the same depth to undo this. On a viewport from 0 to 800, ndc.x = 0.5 lands at 600.
    return {pixels.x + (ndc.x + 1.0f) * 0.5f * pixels.width, pixels.y + (ndc.y + 1.0f) * 0.5f * pixels.height,
            view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Vector2 ndc = ScreenToNdc(Vector2(screen));
    const Matrix4x4 projection = ProjectionMatrix();
    const Vector3 view(ndc.x * screen.z / projection[0][0], ndc.y * screen.z / projection[1][1], screen.z);
    return Vector3(CameraToWorldMatrix() * Vector4(view, 1.0f));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    // Starts on the near plane, with the same lower bound as ProjectionMatrix. A depth above zero
    // also keeps the origin apart from the camera position, so the vector normalised below has a
    // length.
    const Vector3 origin = ScreenToWorldPoint(Vector3(screen, std::max(nearClipPlane, 1e-4f)));
    return {origin, glm::normalize(origin - GetTransform().Position())};
}

} // namespace Engine
