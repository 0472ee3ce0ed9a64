/*
 * Tests a swipe by casting a ray through each of its two screen points and measuring the distance
 * between them.
 */
#include "Cobbler/FixSegments/TouchableGesture.h"

#include "Engine/Core/LayerMask.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"

namespace FixSegments
{

bool TouchableGesture::Passes(Engine::Vector3 swipeStartPos, Engine::Vector3 swipeCurrentPos)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera there are no rays to cast, so no swipe passes.
    if (!camera)
        return false;
    const auto mask = Engine::LayerMask::GetMask(LayerName);
    const bool startHits = Engine::Physics::Raycast(camera->ScreenPointToRay(swipeStartPos), MaxDistance, mask)
                               .has_value();
    const bool currentHits =
        Engine::Physics::Raycast(camera->ScreenPointToRay(swipeCurrentPos), MaxDistance, mask).has_value();
    // The comparison is strict: from (0, 0) to (60, 80) is exactly 100 pixels and fails.
    return startHits && currentHits && glm::distance(swipeStartPos, swipeCurrentPos) > MinPixels;
}

} // namespace FixSegments
