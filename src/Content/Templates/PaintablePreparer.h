#pragma once

#include "Engine/Core/Component.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Content
{

// Finishes a shoe's paintable bodies in the frames after it spawns, one piece a frame: each
// layer's bake, its counter's first count, the tools' ray tree. Done as the shoe spawns, this
// work (tens of milliseconds) would stall the spawn frame, which for the first shoe is the frame
// the Game and Ui scenes start in; left to the bodies, it would stall each colouring stage's
// first frame. A stage that starts before its piece is done gets it from the engine's own
// first-use path, so nothing depends on the order.
class PaintablePreparer : public Engine::Component
{
public:
    // Every piece done (the component then disables itself).
    bool IsDone() const { return planned_ && next_ == pieces_.size(); }

    void Update() override;

private:
    void Plan();

    std::vector<std::function<void()>> pieces_;
    std::size_t next_ = 0;
    bool planned_ = false;
};

} // namespace Content
