// What the double click and the right button share: the clicked depth and the refusal while the
// device links are still warming up.
#include "app/clicks/LogClicks.h"

#include "app/LogWindow.h"
#include "app/drags/DragSupport.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/ui/MessageHost.h"

namespace log_clicks {
namespace {

// Updates of the rig clock after drilling mode started before a link's values are in place.
constexpr int32_t kLinkWarmUpUpdates = 6;

} // namespace

Click ClickAt(const LogWindow& w, const gfx::Point& point, bool control)
{
    return {.point = point,
            .depth = drag_support::EvenRoundedDown(w.DepthFromY(point.y)),
            .control = control,
            .bands = LogBands(w, w.Options().customTracksOn)};
}

bool FiveInchScale(const LogWindow& w) { return w.scaleMode == 1 || w.scaleMode == 2; }

bool InDescriptionColumn(const LogWindow& w, int32_t x)
{
    return w.descriptionTrackX < x && x < w.descriptionTrackX + w.descriptionUnits * w.charWidth;
}

bool NoteOrMemoEditorOpen(const LogWindow& w)
{
    return w.inPlaceEditorOpen || w.multiLineNoteEditor || w.busyEditing;
}

bool RefusedWhileLinksWarmUp(LogWindow& w)
{
    if (!w.drillingMode || (!w.acquisition.witsLink && !w.acquisition.customWits))
        return false;
    const LogTime* clock = w.acquisition.driller ? w.acquisition.driller->rigClock.get() : nullptr;
    if (clock && clock->updatesSinceStart >= kLinkWarmUpUpdates)
        return false;
    ui::MessageBox("Drevano still loading, try again in about 5 seconds", "");
    return true;
}

} // namespace log_clicks
