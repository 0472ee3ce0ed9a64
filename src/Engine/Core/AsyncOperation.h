#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Engine
{

// Progress of a scene load or unload. A load stops at 0.9 until activation is allowed.
class AsyncOperation
{
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }
    // Why the operation failed (a scene whose build or container failed is not loaded); empty
    // when it succeeded.
    const std::string& Error() const { return error_; }
    bool HasFailed() const { return !error_.empty(); }

    // Raised once when the operation is done.
    Event<> OnCompleted;

private:
    friend class SceneManager;
    std::string sceneName_;
    std::string error_;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
};

} // namespace Engine
