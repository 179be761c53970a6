// Command 51698: the lag time typed in by the logger; and how any lag time the logger chooses
// is put in use.
#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "platform/ui/dialogs/NumberPrompt.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int kLagTimeCharacters = 10;
// Letters and values out of range are refused alike, never taken as a lag time of 0.
constexpr NumberBox kLagTimeBox = {0, "Lag Time", 0, 500, false};

} // namespace

void DrillingHost::CmSetLagTime()
{
    LogWindow& w = win();
    if (!acq().driller || !acq().driller->rigClock)
        return;
    if (w.DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    Driller& d = *acq().driller;
    LogTime& clock = *d.rigClock;
    w.JournalCommand("Open Enter Set Lag Time Dialog  at %d  %s %s", LogWindow::JournalDateText());
    if (clock.strokes) {
        ui::MessageBox("Setup Lag data in Lag Calculator when Using Strokes\nSETUP...LAG CALCULATOR",
                       "");
        return;
    }
    const std::optional<double> typed =
        InputNumber(DialogParent(w.surface), "Lag Time", "Enter new lag time (in Minutes)",
                    FormatText("%2.2f", static_cast<double>(clock.lagTime)), kLagTimeBox,
                    kLagTimeCharacters);
    if (!typed)
        return;
    const float oldLagTime = clock.lagTime;
    d.PutLagTimeInUse(static_cast<float>(*typed));
    d.DrawLagStatus(d.lagDepth);
    if (oldLagTime == 0)
        d.RebuildLagTables(1);
    w.JournalCommand("Close Set Time Lag Dialog  at %d  %s %s", LogWindow::JournalDateText());
}

void Driller::PutLagTimeInUse(float minutes)
{
    LogWindow& w = win();
    if (!rigClock)
        return;
    rigClock->lagTime = minutes;
    (void)w.SaveLagTimeInUse(minutes, w.currentDepth);
}
