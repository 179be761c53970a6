#pragma once

#include <cstdint>

#include "app/view/LogBands.h"
#include "platform/gfx/Geometry.h"

class LogWindow;

// The steps of a press of the left button on the log, in the order the handler tries them;
// each answers true when the press ends with it.
namespace left_button {

struct Press {
    gfx::Point point;
    int32_t depth = 0;                    // the depth under the pointer
    int32_t record = 0;                   // the record of the pointer's row, at least record 6
    bool control = false;
    LogBands bands;
};

// Records are two feet apart: an item placed at a depth goes to the next even foot down.
constexpr int32_t EvenRoundedUp(int32_t depth) { return depth + depth % 2; }

bool AccessoryPaletteWork(LogWindow& w, const Press& press);
bool MarkersAndSlides(LogWindow& w, const Press& press);
bool StartBoxDrag(LogWindow& w, const Press& press);
bool StartElogDrag(LogWindow& w, const Press& press);
bool MoveCustomTrackAtHeader(LogWindow& w, const Press& press);
bool JumpThroughZoomBox(LogWindow& w, const Press& press);
bool MarkerReports(LogWindow& w, const Press& press);
bool DowntimeNote(LogWindow& w, const Press& press);
bool StartGasBlockDrag(LogWindow& w, const Press& press);
bool StartBandOrLineDrag(LogWindow& w, const Press& press);
void ShowBandPopup(LogWindow& w, const Press& press);

// The left edge of the area that lithology accessories are placed in and dropped on.
int32_t AccessoryAreaLeft(const LogWindow& w);

// True while any drag that a press starts is under way.
bool DragInProgress(const LogWindow& w);

} // namespace left_button
