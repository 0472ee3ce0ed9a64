/*
 * Checks the cache of results derived from a mesh, each made on demand by a callable and kept
 * under its type, an integer key and the mesh's version. The first tests cover reuse, and how
 * edits, copies, assignments and moves drop results; the next covers failures that are kept like
 * results. The last two use threads, with promises or a reserved job to hold a result in the
 * making while another caller waits. Call counts and compared pointers show whether a result was
 * made again or served from the cache.
 */
#include "Engine/Render/Mesh.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

using Engine::Mesh;
using State = Engine::MeshDerivedCache::State;

namespace
{
// Counts its calls; each result is a new int holding the call's number.
struct Maker
{
    int calls = 0;
    // The count is raised first, so results start at 1 and the value tells which call made it. The
    // count lives in the caller's object, so it adds up only if that object is called and not a
    // copy.
    std::shared_ptr<const int> operator()() { return std::make_shared<const int>(++calls); }
};
} // namespace

TEST(MeshDerivedCache, OneResultPerTypeKeyAndVersionMadeAgainAfterAChange)
{
    Mesh mesh;
    Maker make;
    // Asking for the state does not make the result; the first Derive below does.
    EXPECT_EQ(mesh.DerivedState<int>(1), State::None);
    const auto first = mesh.Derive<int>(1, make);
    EXPECT_EQ(mesh.DerivedState<int>(1), State::Made);
    // Compares pointers, not values, so this shows that the same object is handed out again.
    EXPECT_EQ(mesh.Derive<int>(1, make), first);
    EXPECT_NE(mesh.Derive<int>(2, make), first);
    // The same key under another type is a separate result. Its own lambda makes it, so it does
    // not add to the two calls counted next.
    EXPECT_EQ(*mesh.Derive<long>(1, [] { return std::make_shared<const long>(42); }), 42);
    EXPECT_EQ(make.calls, 2);

    mesh.vertices.push_back({1, 0, 0});
    // The results are dropped after this call, which follows the edit to the public vertex list.
    mesh.MarkModified();
    EXPECT_EQ(mesh.DerivedState<int>(1), State::None);
    const auto changed = mesh.Derive<int>(1, make);
    EXPECT_EQ(*changed, 3);
    EXPECT_EQ(mesh.Derive<int>(1, make), changed);
}

TEST(MeshDerivedCache, CopiesAndAssignedMeshesStartWithoutTheResults)
{
    auto original = std::make_shared<Mesh>();
    original->vertices = {{0, 0, 0}};
    original->MarkModified();
    Maker make;
    // Call 1. The copy below takes call 2, which is why the last result made from this maker is
    // expected to be 3.
    const auto made = original->Derive<int>(0, make);

    Mesh copy = *original;
    EXPECT_EQ(copy.DerivedState<int>(0), State::None);
    EXPECT_NE(copy.Derive<int>(0, make), made);

    // Assigned the contents of another mesh: its own results are not served for them, and the
    // two meshes' versions never coincide by chance.
    Mesh other;
    other.vertices = {{5, 5, 5}};
    other.MarkModified();
    EXPECT_NE(other.Version(), original->Version());
    *original = other;
    // Assignment carries the version over with the contents. The results still must not follow, so
    // an equal version alone does not mean that a result is present.
    EXPECT_EQ(original->Version(), other.Version());
    EXPECT_EQ(original->DerivedState<int>(0), State::None);
    EXPECT_EQ(*original->Derive<int>(0, make), 3);

    Mesh moved = std::move(*original);
    // A move leaves both sides without results: they neither travel to the new mesh nor stay
    // behind in the old one.
    EXPECT_EQ(original->DerivedState<int>(0), State::None);
    EXPECT_EQ(moved.DerivedState<int>(0), State::None);
}

TEST(MeshDerivedCache, AFailureIsKeptAndThrownToEveryCallerUntilTheMeshChanges)
{
    Mesh mesh;
    int calls = 0;
    auto failing = [&calls]() -> std::shared_ptr<const int>
    {
        // Counted before the throw, so calls includes the failed attempts.
        ++calls;
        throw std::invalid_argument("cannot");
    };
    EXPECT_THROW(mesh.Derive<int>(0, failing), std::invalid_argument);
    // A failure counts as made. The second Derive throws the kept exception again without running
    // the callable, so calls stays at 1.
    EXPECT_EQ(mesh.DerivedState<int>(0), State::Made);
    EXPECT_THROW(mesh.Derive<int>(0, failing), std::invalid_argument);
    EXPECT_EQ(calls, 1);
    // Marking is enough to allow another attempt, even with no vertex changed.
    mesh.MarkModified();
    EXPECT_THROW(mesh.Derive<int>(0, failing), std::invalid_argument);
    EXPECT_EQ(calls, 2);
}

TEST(MeshDerivedCache, ACallWhileAnotherThreadMakesTheResultWaitsForIt)
{
    Mesh mesh;
    // One promise reports that the worker is inside its callable, the other keeps it there until
    // the test lets go. That makes the Making state below certain and not a matter of timing.
    std::promise<void> started;
    std::promise<void> release;
    auto worker = std::async(std::launch::async,
                             [&]
                             {
                                 return mesh.Derive<int>(0,
                                                         [&]
                                                         {
                                                             started.set_value();
                                                             release.get_future().wait();
                                                             return std::make_shared<const int>(7);
                                                         });
                             });
    started.get_future().wait();
    EXPECT_EQ(mesh.DerivedState<int>(0), State::Making);
    // Other results are not held up by it.
    Maker other;
    // Runs on the thread that will release the worker later. If the cache held a common lock while
    // making a result, this call would block and the test would hang.
    EXPECT_EQ(*mesh.Derive<int>(1, other), 1);

    int madeHere = 0;
    auto waiting = std::async(std::launch::async,
                              [&]
                              {
                                  return mesh.Derive<int>(0,
                                                          [&]
                                                          {
                                                              // Written on the waiting thread and read after
                                                              // waiting.get(), which orders the two accesses.
                                                              ++madeHere;
                                                              return std::make_shared<const int>(0);
                                                          });
                              });
    // The short timeout shows that the second caller has not returned while the first is still at
    // work.
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    release.set_value();
    const auto made = worker.get();
    // Both callers receive the same object, made by the worker; the second callable is not run.
    EXPECT_EQ(waiting.get(), made);
    EXPECT_EQ(*made, 7);
    EXPECT_EQ(madeHere, 0);
    EXPECT_EQ(mesh.DerivedState<int>(0), State::Made);
}

TEST(MeshDerivedCache, AReservedResultIsWaitedForUntilItsJobRunsOrIsDropped)
{
    Mesh mesh;
    Maker make;
    // Passed where a reservation must be refused, so running it fails the test.
    const auto never = []() -> std::shared_ptr<const int>
    {
        ADD_FAILURE() << "a second job made the result";
        return nullptr;
    };
    // Returns the work as a callable and marks the result as being made at once, before anything
    // runs it. An empty return means that the result is already reserved or kept.
    auto job = mesh.DeriveLater<int>(0, [] { return std::make_shared<const int>(42); });
    ASSERT_TRUE(job);
    EXPECT_EQ(mesh.DerivedState<int>(0), State::Making);
    EXPECT_FALSE(mesh.DeriveLater<int>(0, never)) << "reserved already";
    auto waiting = std::async(std::launch::async, [&] { return mesh.Derive<int>(0, make); });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    // Runs a copy of the job on another thread. The waiting caller then gets its 42 and its own
    // maker stays unused.
    std::thread(job).join();
    EXPECT_EQ(*waiting.get(), 42);
    EXPECT_EQ(make.calls, 0);
    EXPECT_FALSE(mesh.DeriveLater<int>(0, never)) << "kept";

    // A job dropped unrun (its workers torn down): whoever asks, or waits, makes it after all.
    auto dropped = mesh.DeriveLater<int>(1, [] { return std::make_shared<const int>(0); });
    auto stillWaiting = std::async(std::launch::async, [&] { return mesh.Derive<int>(1, make); });
    EXPECT_EQ(stillWaiting.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    // Lets go of the last copy of the job, which gives up the reservation. The blocked caller
    // wakes and runs its own maker, hence 1 and not the job's 0.
    dropped = nullptr;
    EXPECT_EQ(*stillWaiting.get(), 1);
    // The result made by the waiter is kept like any other, so the maker's count stays at 1.
    EXPECT_EQ(*mesh.Derive<int>(1, make), 1);
    EXPECT_EQ(make.calls, 1);
}
