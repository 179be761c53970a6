// The well path's trace, followed column by column as far as its readers ask.
#include "horizontal/render/PathTrace.h"

#include <algorithm>
#include <utility>

void PathTrace::Start(std::size_t length, std::size_t traced, Cursor from, Step step)
{
    points_.clear();
    length_ = length;
    traced_ = std::min(traced, length);
    cursor_ = from;
    step_ = std::move(step);
    points_.reserve(length_);
}

gfx::Point PathTrace::At(std::size_t column) const
{
    if (column >= traced_)
        return {};
    FollowTo(column);
    return points_[column];
}

void PathTrace::FollowTo(std::size_t column) const
{
    while (points_.size() <= column)
        points_.push_back(step_(cursor_));
}
