// Turning the lag by pump strokes on and off, and the click on the stroke panel's notice of a
// pump that runs but is not counted.
#include "acquisition/Acquisition.h"
#include "services/EditState.h"
#include "services/Installation.h"
#include "services/RedrawRequests.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/Sound.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"

// The strokes pointer is itself the on/off state: it is empty while lag by strokes is off.
// Switching off first lets Start(false) end a bottoms-up count, and does no harm when there is no
// counter.
int LogTime::SetStrokeCounter(bool on)
{
    if (!on) {
        if (strokes)
            strokes->Start(false);
        strokes.reset();
        return 1;
    }
    // A counter already running is dropped before the new one is built, so switching on twice
    // starts afresh.
    strokes.reset();
    strokes = std::make_unique<STROKES>(acq_);
    return strokes->Start(true);
}

void DrillingHost::ToggleLagByStrokes()
{
    if (acq().editState.EditorHoldsWindow(false) || !acq().installation.RunsDrillingMode() ||
        !acq().driller ||
        !acq().driller->rigClock) {
        ui::Beep();
        return;
    }
    Driller& d = *acq().driller;
    LogTime& clock = *d.rigClock;
    if (clock.strokes) {
        // The thread call is a toggle, so it is made only for pumps whose thread runs; a stopped
        // one would be started instead. Switching on below tests for the opposite.
        if (strokesFromWits != 0 && acq().witsLink) {
            for (int pump = 0; pump < STROKES::kPumps; ++pump) {
                const bool onHole = PumpOnHole(d.lagData, static_cast<std::size_t>(pump));
                if (onHole && acq().PumpStrokeThreadRuns(pump))
                    (void)acq().TogglePumpStrokeThread(pump);
            }
        }
        clock.SetStrokeCounter(false);
        // Rebuilt only after the counter is gone, so the tables are not made while it still
        // exists.
        d.RebuildLagTables(1);
    } else {
        clock.SetStrokeCounter(true);
        // Without a WITS link strokesFromWits keeps the value it had.
        if (acq().witsLink)
            strokesFromWits = 1;
        if (strokesFromWits != 0 && (acq().witsLink || acq().customWits)) {
            for (int pump = 0; pump < STROKES::kPumps; ++pump) {
                const bool onHole = PumpOnHole(d.lagData, static_cast<std::size_t>(pump));
                if (onHole && !acq().PumpStrokeThreadRuns(pump))
                    (void)acq().TogglePumpStrokeThread(pump);
            }
        }
        // Start has just drawn the panel; its area is emptied before the redraw requested below.
        clock.strokes->ClearPanel();
    }
    acq().redraws.Redraw(true);
}

bool DrillingHost::ExplainPumpNotice(int32_t x, int32_t y)
{
    // A left edge of 0 means there is no notice to click, so the answer is false wherever the
    // click fell.
    const gfx::Rect& zone = pumpNoticeZone;
    // Like every box of the log, the zone holds its left and top edges, not its right and bottom.
    if (zone.left == 0 || x < zone.left || x >= zone.right || y < zone.top || y >= zone.bottom)
        return false;
    ui::MessageBox(
        FormatText("PUMP %d IS RUNNING, BUT IS NOT\nCHECKED IN THE LAG CALCULATOR,SO IT\n"
                   "IS NOT BEING USED IN THE LAG CALCULATION.\nIF THIS IS AN ERROR,"
                   "PLEASE GO TO\nSETUP..LAG CALCULATOR AND CHECK THE PUMP\n",
                   noticePump),
        "Lag Information");
    return true;
}
