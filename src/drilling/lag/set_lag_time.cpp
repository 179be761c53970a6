// Command 51698: the lag time typed in by the logger; and how any lag time the logger chooses
// is put in use.
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "services/EditState.h"
#include "services/JournalDate.h"
#include "services/LocalClock.h"
#include "services/Notices.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/KeptLagTime.h"
#include "common/DialogParent.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "platform/ui/dialogs/NumberPrompt.h"
#include "wellfile/records/FormatText.h"

namespace {

// Caps the entry at ten characters, the range check in kLagTimeBox being separate from it.
constexpr int kLagTimeCharacters = 10;
// Letters and values out of range are refused alike, never taken as a lag time of 0.
constexpr NumberBox kLagTimeBox = {0, "Lag Time", 0, kLongestLagMinutes, false};

} // namespace

// Does nothing until drilling mode has both a driller and a rig clock. While a stroke counter
// exists the lag follows the pumps, so the logger is sent to the lag calculator instead of being
// asked for minutes.
void DrillingHost::CmSetLagTime()
{
    Acquisition& a = acq();
    if (!a.driller || !a.driller->rigClock)
        return;
    if (a.editState.DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    Driller& d = *a.driller;
    LogTime& clock = *d.rigClock;
    a.notices.JournalCommand("Open Enter Set Lag Time Dialog  at %d  %s %s",
                             JournalDateOf(a.localClock.Now()));
    if (clock.strokes) {
        ui::MessageBox("Setup Lag data in Lag Calculator when Using Strokes\nSETUP...LAG CALCULATOR",
                       "");
        return;
    }
    const std::optional<double> typed =
        InputNumber(DialogParent(a.frame.Surface()), "Lag Time", "Enter new lag time (in Minutes)",
                    FormatText("%2.2f", static_cast<double>(clock.lagTime)), kLagTimeBox,
                    kLagTimeCharacters);
    if (!typed)
        return;
    // Must be read before PutLagTimeInUse overwrites it, because only a change from 0 rebuilds the
    // lag tables: 0 to 45 does, 45 to 50 does not.
    const float oldLagTime = clock.lagTime;
    d.PutLagTimeInUse(static_cast<float>(*typed));
    d.ShowLagStatus();
    if (oldLagTime == 0)
        d.RebuildLagTables(1);
    a.notices.JournalCommand("Close Set Time Lag Dialog  at %d  %s %s",
                             JournalDateOf(a.localClock.Now()));
}

// The clock takes the new time first and the save's result is dropped, so a failed save still
// leaves the new lag in use for this run. The current depth is handed over with it.
void Driller::PutLagTimeInUse(float minutes)
{
    WellStore& w = store();
    if (!rigClock)
        return;
    rigClock->lagTime = minutes;
    (void)w.SaveLagTimeInUse(minutes, w.currentDepth);
}
