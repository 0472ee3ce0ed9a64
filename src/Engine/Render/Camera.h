#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ray.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{

class RenderTexture;

// How fieldOfView is read when the aspect changes.
enum class FieldOfViewFit
{
    Vertical,       // fieldOfView is the vertical angle at every aspect
    KeepHorizontal, // fieldOfView is the vertical angle at referenceAspect; at other aspects the
                    // vertical angle follows so that the horizontal angle stays the same
};

enum class CameraClear
{
    Gradient,   // vertical gradient from gradientBottom to gradientTop
    SolidColor, // clearColor
    DepthOnly,  // keeps what earlier cameras drew
};

// A perspective view of the scenes. Screen coordinates are pixels of the render target (the
// screen unless targetTexture is set) with the origin at the bottom-left and y up; the z of a
// screen point is the distance in front of the camera along its forward axis. The camera looks
// down its +z axis in a left-handed world.
class Camera : public Component
{
public:
    static constexpr const char* MainCameraTag = "MainCamera";
    // The soft backdrop a frame gets when no camera draws to the screen.
    static constexpr Color DefaultGradientTop{0.80f, 0.86f, 0.95f, 1.0f};
    static constexpr Color DefaultGradientBottom{0.98f, 0.93f, 0.88f, 1.0f};

    float fieldOfView = 60.0f; // vertical, degrees (see fieldOfViewFit)
    FieldOfViewFit fieldOfViewFit = FieldOfViewFit::Vertical;
    // Width over height at which fieldOfView is the vertical angle under KeepHorizontal.
    float referenceAspect = 9.0f / 16.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Normalised viewport rectangle inside the target.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Cameras draw in increasing depth order.
    float depth = 0.0f;
    // The layers drawn.
    LayerMask cullingMask = LayerMask::Everything();
    CameraClear clearMode = CameraClear::Gradient;
    Color clearColor{0.19f, 0.2f, 0.24f, 1.0f};
    Color gradientTop = DefaultGradientTop;
    Color gradientBottom = DefaultGradientBottom;
    // Draw into this texture instead of the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* Main();
    // Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    // Size in pixels of what this camera draws into.
    Vector2Int TargetSize() const;
    // The viewport in target pixels.
    Rect PixelRect() const;
    float Aspect() const;
    // The vertical angle in degrees the projection uses at the current aspect.
    float VerticalFieldOfView() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    // Left-handed, clip depth -1..1.
    Matrix4x4 ProjectionMatrix() const;

    // Screen pixels (x, y) and view depth z of a world point; z < 0 means behind the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at screen pixel (x, y), screen.z units in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen pixel (x, y), away from the camera.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2(screen)); }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Normalised device coordinates (-1..1) of a screen pixel.
    Vector2 ScreenToNdc(Vector2 screen) const;
};

} // namespace Engine
