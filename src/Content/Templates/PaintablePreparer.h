#pragma once

#include "Engine/Core/Component.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Content
{

// Finishes a shoe's paintable bodies in the frames after it spawns, one piece a frame: each
// layer's surface, its counter's first count, the tools' ray tree. The bakes and trees of the
// catalog's models are made on workers (ShoeBodies::PreparingJobs) and kept with their meshes, so
// the surface and tree pieces only take them up, each waiting (a frame at a time, without
// blocking) while its job has not finished; the first count, which reads the texture, is the only
// work left here. Left to the bodies, it would land on each colouring stage's first frames. A
// stage that starts before its piece is done gets it from the engine's own first-use path
// (waiting for a job still at it), so nothing depends on the order.
class PaintablePreparer : public Engine::Component
{
public:
    // Every piece done (the component then disables itself).
    bool IsDone() const { return planned_ && next_ == pieces_.size(); }

    void Update() override;

private:
    void Plan();

    std::vector<std::function<bool()>> pieces_; // false: not yet, again next frame
    std::size_t next_ = 0;
    bool planned_ = false;
};

} // namespace Content
