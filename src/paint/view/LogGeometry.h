#pragma once

#include <cstdint>

#include "paint/view/PageRequest.h"
#include "platform/gfx/Geometry.h"

namespace paint {

// Where the layout put the tracks a part places text on or hit-tests: left edges, column counts
// and unit widths in window pixels (a track is count x unit wide).
struct TrackColumns {
    int32_t rateTrackX = 0;
    int32_t rateColumnCount = 0;
    int32_t rateUnitWidth = 0;
    int32_t rateTrackLead = 0;            // (cw - 1) steps between the window edge and the rate track
    int32_t depthTrackX = 0;
    int32_t depthColumnCount = 0;
    int32_t lithologyTrackX = 0;
    int32_t descriptionTrackX = 0;
    int32_t descriptionUnits = 0;
    int32_t gasTrackX = 0;
    int32_t gasCellCount = 0;
    int32_t gasCellWidth = 0;
    int32_t gasExtraCellCount = 0;        // columns of the second gas track
    int32_t gasTrackRight = 0;            // right end of the gas tracks
    int32_t customAreaX = 0;
    int32_t logWidth = 0;
    int32_t halfLogWidth = 0;
};

// The page of the screen as a part that places, hit-tests or redraws a row reads it: the request
// it is drawn for, its rows and its tracks. Read only; the renderer answers it.
class LogGeometry {
public:
    // The request the page is drawn for: inside a page draw the page's own, else the screen's.
    virtual const PageRequest& Request() const = 0;
    virtual int32_t RowHeight() const = 0;
    // The column unit the tracks are counted in.
    virtual int32_t CharWidth() const = 0;
    // The y of the first log row.
    virtual int32_t LogTopY() const = 0;
    // The bottom of the rows the page drew, and how many whole rows the log holds.
    virtual int32_t VisibleBottomY() const = 0;
    virtual int32_t VisibleRows() const = 0;
    // The log rows' rectangle, which scrolling and redraws cover.
    virtual gfx::Rect LogRect() const = 0;
    virtual TrackColumns Tracks() const = 0;
    // The stacked-survey layout: the depth column placed and coloured its own way.
    virtual bool AltLayout() const = 0;
    // A layout switch of the request, by number.
    virtual bool SwitchOn(int number) const = 0;
    // The y of the five-inch row that shows the record of the depth.
    virtual int32_t DepthRowY(int32_t depth) const = 0;
    // The depth in whole feet shown at y.
    virtual int32_t DepthFromY(int32_t y) const = 0;

protected:
    ~LogGeometry() = default;
};

} // namespace paint
