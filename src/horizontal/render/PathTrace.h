#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gfx/Geometry.h"

// The drawn well path followed column by column from its first point. Each column is found from
// the one before it, so the trace is followed only as far right as a reader asks for, and comes
// out the same whatever order its columns are read in.
class PathTrace {
public:
    // What one column's step carries to the next: where the path was last found, the section
    // being crossed and the y the column before answered.
    struct Cursor {
        gfx::Point at;
        int32_t section = 0;
        int32_t previousY = 0;
    };
    // Finds the next column's point from the cursor, and moves the cursor on a column.
    using Step = std::function<gfx::Point(Cursor&)>;

    PathTrace() = default;

    // Starts a trace of `length` columns, the first `traced` of them followed by step from the
    // cursor and the rest (0, 0); nothing is followed yet.
    void Start(std::size_t length, std::size_t traced, Cursor from, Step step);
    // The columns of the trace, and whether it has none.
    std::size_t Size() const { return length_; }
    bool Empty() const { return length_ == 0; }
    // The point of a column below Size(), followed up to it first.
    gfx::Point At(std::size_t column) const;
    gfx::Point Front() const { return At(0); }
    gfx::Point Back() const { return At(length_ - 1); }
    // The columns followed so far.
    std::size_t Followed() const { return points_.size(); }

private:
    void FollowTo(std::size_t column) const;

    // Followed lazily by readers that only read: the trace of a render is one and the same
    // whichever of its columns were followed so far.
    mutable std::vector<gfx::Point> points_;
    mutable Cursor cursor_;
    std::size_t length_ = 0;
    std::size_t traced_ = 0;
    Step step_;
};
