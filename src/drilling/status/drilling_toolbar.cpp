// The drilling status toolbar: its captions follow the rig clock, its buttons switch it.
#include "drilling/status/TOOLBAR.h"

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "common/DialogParent.h"
#include "common/WindowSurface.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"

#include <QWidget>

namespace {

// These captions stand only until SetupWindow reads the rig clock; without a clock they stay.
constexpr ui::ControlResource kToolbarControls[] = {
    {TOOLBAR::kBottomButton, ui::ControlKind::PushButton, "On Bottom", 4, 2, 36, 12},
    {TOOLBAR::kPumpButton, ui::ControlKind::PushButton, "Pump On", 46, 2, 36, 12},
};
constexpr ui::DialogResource kToolbarDialog = {"", "MS Sans Serif", 8, 88, 15, kToolbarControls};

// The switch is not wired: both buttons stay in use.
constexpr int32_t kSwitchNotUsed = 2;

} // namespace

TOOLBAR::TOOLBAR(Acquisition& acq)
    : ui::Dialog(DialogParent(acq.frame.Surface()), kToolbarDialog), acq_(acq)
{
    On(kBottomButton, ui::Notify::Clicked, [this] { CmBottom(); });
    On(kPumpButton, ui::Notify::Clicked, [this] { CmPump(); });
}

void TOOLBAR::Create(const gfx::Rect& place)
{
    // Has to be set before the base Create shows the window, or the toolbar would take the
    // activation from the log.
    Window()->setAttribute(Qt::WA_ShowWithoutActivating);
    // The rectangle holds edges while Qt wants a size: left 100 and right 300 give a width of 200.
    Window()->setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
    ui::Dialog::Create();
}

void TOOLBAR::SetupWindow()
{
    Driller* d = acq_.driller.get();
    if (d) {
        // Set even when there is no rig clock yet; only the captions depend on the clock.
        d->onBottomSwitchMode = kSwitchNotUsed;
        if (d->rigClock)
            ShowCaptions(d->rigClock->offBottom, d->rigClock->circulating);
    }
    SetCaption("Drilling Status");
}

void TOOLBAR::Refresh(bool offBottom, bool circulating)
{
    Enable(kBottomButton, true);
    Enable(kPumpButton, true);
    ShowCaptions(offBottom, circulating);
}

// The captions name the present state, not what a click will do. On bottom the pump reads "Pump
// On" whatever the circulating flag says; "Pump Off" needs both off bottom and not circulating.
void TOOLBAR::ShowCaptions(bool offBottom, bool circulating)
{
    SetText(kBottomButton, offBottom ? "Off Bottom" : "On Bottom");
    SetText(kPumpButton, !offBottom || circulating ? "Pump On" : "Pump Off");
}

// Looked up afresh at each click, since the drilling state or its clock may be absent; null covers
// both cases.
LogTime* TOOLBAR::RigClock() const
{
    return acq_.driller ? acq_.driller->rigClock.get() : nullptr;
}

void TOOLBAR::CmBottom()
{
    LogTime* const clock = RigClock();
    if (!clock)
        return;
    if (!clock->offBottom) {
        clock->SetOffBottom();
        SetText(kBottomButton, "Off Bottom");
        // Read after SetOffBottom, so the caption follows the flag as that call leaves it. While
        // the mud circulates, "Pump On" from the on-bottom state stays right.
        if (!clock->circulating)
            SetText(kPumpButton, "Pump Off");
    } else {
        clock->SetOnBottom();
        SetText(kBottomButton, "On Bottom");
        SetText(kPumpButton, "Pump On");
    }
    FocusLog();
}

// A click on bottom first takes the clock off bottom and then switches the pumps in the same
// click. A clock that still circulates after SetOffBottom and has no stroke counter therefore ends
// off bottom with "Pump Off"; with a counter it keeps circulating.
void TOOLBAR::CmPump()
{
    LogTime* const clock = RigClock();
    if (!clock)
        return;
    if (!clock->offBottom) {
        clock->SetOffBottom();
        SetText(kBottomButton, "Off Bottom");
        SetText(kPumpButton, "Pump On");
    }
    if (!clock->circulating) {
        clock->circulating = true;
        SetText(kPumpButton, "Pump On");
    } else if (!clock->strokes) {
        // With a stroke counter the pumps themselves say whether the mud circulates.
        clock->StopCirculating();
        SetText(kPumpButton, "Pump Off");
    }
    FocusLog();
}

void TOOLBAR::FocusLog()
{
    // The click moved the keyboard focus to the toolbar; this hands it back to the log, unless the
    // log is hidden.
    WindowSurface* surface = acq_.frame.Surface();
    if (surface && surface->Widget().isVisible())
        surface->Widget().setFocus();
}
