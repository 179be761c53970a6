#pragma once

#include <cstddef>

#include "horizontal/render/PathTrace.h"

// A level trace of `columns` columns at height y from x first on, followed by the trace's own
// step as a traced path would be.
inline PathTrace LevelTrace(std::size_t columns, gfx::Point first)
{
    PathTrace trace;
    trace.Start(columns, columns, {.at = first}, [](PathTrace::Cursor& cursor) {
        const gfx::Point here = cursor.at;
        ++cursor.at.x;
        return here;
    });
    return trace;
}
