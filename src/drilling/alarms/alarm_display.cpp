// The alarm window.
#include "drilling/alarms/AlarmDisplay.h"

#include <QWidget>

#include "common/DialogParent.h"
#include "drilling/alarms/LogAlarm.h"

namespace {

// The button is centred in the 184 units of width: (184 - 48) / 2 = 68.
constexpr ui::ControlResource kAlarmControls[] = {
    {AlarmDisplay::kText, ui::ControlKind::Static, "", 8, 8, 168, 32, ui::AlignCenter},
    {AlarmDisplay::kCloseButton, ui::ControlKind::DefPushButton, "Close", 68, 46, 48, 14},
};
constexpr ui::DialogResource kAlarmDialog = {"Alarm Status", "MS Sans Serif", 8, 184, 66,
                                             kAlarmControls};

} // namespace

AlarmDisplay::AlarmDisplay(WindowSurface* surface, LogAlarm& alarms, std::string_view soundFile)
    : ui::Dialog(DialogParent(surface), kAlarmDialog), alarms_(alarms), soundFile_(soundFile)
{
    On(kCloseButton, ui::Notify::Clicked, [this] { CmClose(); });
}

// The close box and Escape end the window for good; the manager then keeps quiet.
void AlarmDisplay::Finished() { alarms_.DisplayDestroyed(); }

// The text starts as the sound file's name and stays so until SetText replaces it. The base class
// is named because this class's own SetText hides the two-argument one.
void AlarmDisplay::SetupWindow()
{
    ui::Dialog::SetText(kText, soundFile_);
}

// A text that arrives while the window is hidden is dropped, not kept for later, so the window has
// to be shown first.
void AlarmDisplay::SetText(std::string_view text)
{
    if (Window()->isVisible())
        ui::Dialog::SetText(kText, text);
}

void AlarmDisplay::CmClose()
{
    // Acknowledges whichever type is the latest at the moment of the click.
    alarms_.ClearAlarm(alarms_.lastType);
    Window()->hide();
}
