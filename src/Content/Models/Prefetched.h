#pragma once

#include <array>
#include <cstddef>
#include <future>
#include <optional>

namespace Content::Models
{

// Values that depend on nothing but code, built ahead on one worker thread from the game's
// start and each handed to the first caller that takes it; later callers, and callers when
// nothing was started, build their own, so every caller gets a value of its own as before.
// Start and Take run on the main thread. The worker owns what it builds until the first Take
// waits for it; from then on only the main thread touches the values.
template <class T, std::size_t N> class Prefetched
{
public:
    using Build = T (*)();

    explicit Prefetched(std::array<Build, N> builds) : builds_(builds) {}

    void Start()
    {
        if (pending_.valid())
            return;
        pending_ = std::async(std::launch::async,
                              [builds = builds_]
                              {
                                  std::array<std::optional<T>, N> made;
                                  for (std::size_t i = 0; i < N; ++i)
                                      made[i] = builds[i]();
                                  return made;
                              });
    }

    T Take(std::size_t index)
    {
        if (pending_.valid())
            ready_ = pending_.get();
        std::optional<T>& ready = ready_[index];
        if (!ready)
            return builds_[index]();
        T value = std::move(*ready);
        ready.reset();
        return value;
    }

private:
    std::array<Build, N> builds_;
    std::future<std::array<std::optional<T>, N>> pending_;
    std::array<std::optional<T>, N> ready_;
};

} // namespace Content::Models
