#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace VazeZavOzur::Geometry::Utils
{

// Unit directions from one corner, bucketed by their z component into as many buckets as there are
// directions. Two unit directions u and v with |u x v| <= s have v.z within asin(s) of u.z or of -u.z, so
// the directions nearly parallel or opposite to one lie in at most two runs of buckets.
class DirectionBuckets
{
public:
    // Buckets the indices j of `directions` for which keep(j) holds, each bucket in index order.
    template <class Keep> void Build(const std::vector<Engine::Vector3>& directions, Keep keep)
    {
        count_ = static_cast<int>(directions.size());
        start_.assign(directions.size() + 1, 0);
        items_.resize(directions.size());
        for (int j = 0; j < count_; ++j)
            if (keep(j))
                ++start_[Bucket(directions[j].z) + 1];
        for (int k = 0; k < count_; ++k)
            start_[k + 1] += start_[k];
        cursor_.assign(start_.begin(), start_.end() - 1);
        for (int j = 0; j < count_; ++j)
            if (keep(j))
                items_[cursor_[Bucket(directions[j].z)]++] = j;
    }

    // Calls visit(j) once for every bucketed j that can lie within `sineLimit` of being parallel or
    // opposite to the unit `direction` (and for some that do not: the caller tests each), lowest
    // buckets first.
    template <class Visit>
    void ForNearlyParallel(Engine::Vector3 direction, float sineLimit, Visit visit) const
    {
        const Runs runs = RunsFor(direction.z, sineLimit);
        for (int k = start_[runs.from1]; k < start_[runs.to1 + 1]; ++k)
            visit(items_[k]);
        if (runs.from2 <= runs.to2)
            for (int k = start_[runs.from2]; k < start_[runs.to2 + 1]; ++k)
                visit(items_[k]);
    }

private:
    // Two runs of buckets, the first one lower; the second is empty (from2 > to2) where they meet.
    struct Runs
    {
        int from1, to1, from2, to2;
    };

    Runs RunsFor(float z, float sineLimit) const;
    int Bucket(float z) const;

    int count_ = 0;
    std::vector<int> start_; // the first item of each bucket, and one past the last
    std::vector<int> items_;
    std::vector<int> cursor_;
};

} // namespace VazeZavOzur::Geometry::Utils
