// Command 51698: the lag time typed in by the logger; and how any lag time the logger chooses
// is put in use.
#include "app/LogWindow.h"
#include "common/TypedNumbers.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr float kLongestLagTime = 500;
constexpr std::size_t kLagTimeCharacters = 10;

} // namespace

void DrillingHost::CmSetLagTime()
{
    LogWindow& w = win();
    if (!w.driller || !w.driller->rigClock)
        return;
    if (w.DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    Driller& d = *w.driller;
    LogTime& clock = *d.rigClock;
    w.JournalCommand("Open Enter Set Lag Time Dialog  at %d  %s %s", LogWindow::JournalDateText());
    if (clock.strokes) {
        ui::MessageBox("Setup Lag data in Lag Calculator when Using Strokes\nSETUP...LAG CALCULATOR",
                       "");
        return;
    }
    float typed = 0;
    for (;;) {
        char text[kLagTimeCharacters + 1] = {};
        const std::string offered = FormatText("%2.2f", static_cast<double>(clock.lagTime));
        offered.copy(text, kLagTimeCharacters);
        if (!w.InputText("Lag Time", "Enter new lag time (in Minutes)", text, sizeof text))
            return;
        // Letters are refused like a value out of range, never taken as a lag time of 0.
        const std::optional<double> number = TypedNumberOnly(text);
        typed = number ? TypedFloat(text) : -1;
        if (typed >= 0 && typed <= kLongestLagTime)
            break;
        ui::MessageBox(number ? "Value Out Of Range (Max=500 Min.)"
                              : "Lag Time must be a number from 0 to 500 minutes",
                       "ERROR");
    }
    const float oldLagTime = clock.lagTime;
    d.PutLagTimeInUse(typed);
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
