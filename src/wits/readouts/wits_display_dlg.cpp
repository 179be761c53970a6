// The WITS feed window.
#include "wits/readouts/WitsDisplayDlg.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "common/DialogParent.h"
#include "platform/gfx/QtMapping.h"
#include "platform/ui/Sound.h"
#include "wellfile/WellStore.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/readouts/FeedWindowRules.h"
#include "wits/setup/CUSTWITSCFG.h"

namespace {

using ui::ControlKind;

// Each value sits under its label; the value controls carry the link's slot in the table below.
constexpr ui::ControlResource kWitsFeedControls[] = {
    {-1, ControlKind::Static, "WOB", 2, 1, 36, 8},
    {101, ControlKind::Static, "", 2, 9, 36, 9},
    {-1, ControlKind::Static, "RPM", 40, 1, 36, 8},
    {102, ControlKind::Static, "", 40, 9, 36, 9},
    {-1, ControlKind::Static, "PP", 78, 1, 36, 8},
    {103, ControlKind::Static, "", 78, 9, 36, 9},
    {-1, ControlKind::Static, "SPM", 116, 1, 36, 8},
    {104, ControlKind::Static, "", 116, 9, 36, 9},
    {-1, ControlKind::Static, "TORQUE", 154, 1, 36, 8},
    {107, ControlKind::Static, "", 154, 9, 36, 9},
    {-1, ControlKind::Static, "SPM2", 192, 1, 36, 8},
    {111, ControlKind::Static, "", 192, 9, 36, 9},
    {-1, ControlKind::Static, "SPM 3", 230, 1, 36, 8},
    {114, ControlKind::Static, "", 230, 9, 36, 9},
    {140, ControlKind::Static, "PERCENT", 268, 1, 40, 8},
    {WitsDisplayDlg::kPercentBox, ControlKind::Static, "", 268, 9, 36, 10},
    {-1, ControlKind::Static, "DEPTH", 2, 22, 36, 8},
    {106, ControlKind::Static, "", 2, 30, 36, 9},
    {-1, ControlKind::Static, "BIT DEPTH", 40, 22, 36, 8},
    {109, ControlKind::Static, "", 40, 30, 36, 9},
    {-1, ControlKind::Static, "FLOW", 78, 22, 36, 8},
    {112, ControlKind::Static, "", 78, 30, 36, 9},
    {-1, ControlKind::Static, "PIT VOL", 116, 22, 36, 8},
    {116, ControlKind::Static, "", 116, 30, 36, 9},
    {-1, ControlKind::Static, "GAIN / LOSS", 154, 22, 40, 8},
    {105, ControlKind::Static, "", 154, 30, 36, 9},
    {WitsDisplayDlg::kRtgLabel, ControlKind::Static, "    RTG          AT", 192, 22, 60, 8},
    {WitsDisplayDlg::kRtgValue, ControlKind::Static, "", 192, 30, 28, 9},
    {WitsDisplayDlg::kRtgDepth, ControlKind::Static, "", 222, 30, 30, 9},
    // The byte counters' labels read whole on one line: the window is wider than the row
    // before them by what their words need.
    {WitsDisplayDlg::kBytesInLabel, ControlKind::Static, "BYTES IN", 254, 22, 36, 8},
    {119, ControlKind::Static, "", 254, 30, 36, 9},
    {WitsDisplayDlg::kBytesOutLabel, ControlKind::Static, "BYTES OUT", 292, 22, 42, 8},
    {121, ControlKind::Static, "", 292, 30, 42, 9},
};
constexpr ui::DialogResource kWitsFeedDialog = {"Drevano Wits Feed Data", "MS Sans Serif", 8, 336, 45,
                                        kWitsFeedControls};

// Value controls and the readout slot each shows; the gamma pair and the box are apart.
constexpr struct {
    int id;
    int slot;
} kValues[] = {{101, 0}, {102, 1}, {103, 2},  {104, 3},  {107, 4},  {106, 5},
               {111, 6}, {112, 8}, {114, 9},  {109, 10}, {116, 11}, {105, 12}};
constexpr int kRtgValueSlot = 13;
constexpr int kRtgDepthSlot = 14;
constexpr int kBytesInSlot = 15;
constexpr int kBytesOutSlot = 16;
// The table above leaves out slot 7 because the percentage is painted in the box, not set as a
// control's text.
constexpr int kPercentSlot = 7;

gfx::Color ColourOf(feed_window::PercentColour colour)
{
    switch (colour) {
    case feed_window::PercentColour::Green:
        return gfx::Rgb(0, 255, 0);
    case feed_window::PercentColour::Yellow:
        return gfx::Rgb(255, 255, 0);
    case feed_window::PercentColour::Red:
        // Red leaves the switch for the shared return, which also gives any other value a colour.
        break;
    }
    return gfx::kRed;
}

// The view ends at the slot's first zero, so a slot must hold one within its 28 characters. It
// points into texts and must not outlive them.
std::string_view ReadoutSlot(const WitsReadouts& texts, int slot)
{
    return std::string_view(texts[slot].data());
}

} // namespace

WitsDisplayDlg::WitsDisplayDlg(Acquisition& owner, int kind)
    : ui::Dialog(DialogParent(owner.frame.Surface()), kWitsFeedDialog), owner_(owner), kind_(kind)
{
}

// Fits the captions and labels to the link. The serial kind matches neither branch and keeps those
// of the dialog resource.
void WitsDisplayDlg::SetupWindow()
{
    // The painted box takes its place from the static's geometry, so moving the control in the
    // table moves the box as well.
    box_ = gfx::FromQRect(Control(kPercentBox)->geometry().adjusted(-1, -1, 0, 0));
    // The box is painted by the window itself, over the place of its static.
    Show(kPercentBox, false);
    if (kind_ == kCustomLink) {
        SetCaption("Drevano Custom Wits ");
        const CUSTWITS* link = owner_.customWits.get();
        // Only the labels change here. ShowValues still fills the two controls from slots 15 and
        // 16, so a link that sends these records has to put the depth it sent in slot 15.
        if (link && (link->extendedWitsOut || link->sendLithOut)) {
            SetText(kBytesInLabel, "Depth Out");
            SetText(kBytesOutLabel, "Bytes Out");
        }
    } else if (kind_ == kWitsOnTcp) {
        // The result of the read is ignored: a settings record left at its defaults has witsOnTcp
        // 0 and gives the plain feed caption.
        CUSTWITSCFG settings;
        (void)owner_.ReadCustWitsCfg(settings);
        SetCaption(settings.witsOnTcp != 0 ? "Drevano Wits  On TCP" : "Drevano Wits Feed");
    }
}

void WitsDisplayDlg::MoveTo(int x, int y)
{
    Window()->move(x, y);
}

void WitsDisplayDlg::ShowWindow(bool visible)
{
    Window()->setVisible(visible);
}

gfx::Rect WitsDisplayDlg::WindowRect() const
{
    // The frame geometry includes the title bar and borders, unlike the client height that
    // ShowUpdateStatus uses to place its line.
    return gfx::FromQRect(Window()->frameGeometry());
}

// The value texts change on every call, but the box keeps its last look unless drawBox is set.
void WitsDisplayDlg::ShowValues(const WitsReadouts& texts, bool drawBox)
{
    for (const auto& value : kValues)
        SetText(value.id, ReadoutSlot(texts, value.slot));
    const bool gamma = owner_.gammaReadout;
    if (gamma) {
        SetText(kRtgValue, ReadoutSlot(texts, kRtgValueSlot));
        SetText(kRtgDepth, ReadoutSlot(texts, kRtgDepthSlot));
        SetText(kRtgLabel, " RTG        AT");
    }
    // With the gamma readout off, the three controls are hidden and keep their old texts; they are
    // filled again before they are next shown.
    for (const int id : {kRtgValue, kRtgDepth, kRtgLabel})
        Show(id, gamma);
    SetText(119, ReadoutSlot(texts, kBytesInSlot));
    SetText(121, ReadoutSlot(texts, kBytesOutSlot));

    // atoi reads the leading number and gives 0 for a text without one, so an empty slot counts as
    // 0 percent.
    const int percent = std::atoi(texts[kPercentSlot].data());
    const gfx::Color colour = ColourOf(feed_window::ColourOf(percent, previousPercent_));
    // The percentage is remembered even when the box is not drawn, so a rise is judged against the
    // last call, not the last painted box. It starts at 0, so a first reading of 30 counts as
    // rising and is yellow.
    previousPercent_ = percent;
    if (!drawBox)
        return;
    boxFilled_ = true;
    boxColour_ = colour;
    boxText_ = std::string(ReadoutSlot(texts, kPercentSlot));
    // This only asks for a repaint; WindowEvent does the drawing later from the box fields set
    // above.
    Window()->update();
}

void WitsDisplayDlg::ShowUpdateStatus(bool updated)
{
    // A status update turns the box plain until ShowValues is next called with drawBox.
    boxFilled_ = false;
    const int u = owner_.frame.LogTextUnits().cx;
    const int height = Window()->height();
    // The line lies along the bottom left edge, measured in the log's text units: with u = 8 and a
    // height of 90 it spans 0 to 240 across and 74 to 90 down.
    statusRect_ = {0, height - 2 * u, 30 * u, height};
    // The time shown is the one held in the store, not a fresh reading of the clock.
    const sys::SystemTime& now = owner_.Store().localTime;
    statusText_ = feed_window::UpdateStatusText(updated, now.hour, now.minute, now.second);
    statusColour_ = updated ? gfx::Rgb(0, 255, 0) : gfx::kRed;
    if (updated) {
        // One good update restarts the count, so only failures in a row lead to the alarm.
        failures_ = 0;
    } else if (++failures_ >= feed_window::kFailuresBeforeAlarm) {
        ui::PlaySound("Alarm.wav");
    }
    Window()->update();
}

// Paints from the stored fields alone, so a repaint after the window was covered brings back the
// same box and status line without the link's texts.
bool WitsDisplayDlg::WindowEvent(QEvent& event)
{
    if (event.type() != QEvent::Paint)
        return false;
    QPainter painter(Window());
    // The one black pen draws both outlines and both texts; only the brush changes between the box
    // and the status line.
    painter.setPen(Qt::black);
    const QRect box = gfx::ToQRect(box_);
    if (boxFilled_) {
        painter.setBrush(gfx::ToQColor(boxColour_));
        painter.drawRect(box);
        painter.setBackgroundMode(Qt::TransparentMode);
        // The text starts 2 pixels right of and 1 below the box's corner, which keeps it off the
        // outline.
        painter.drawText(box.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromLatin1(boxText_.c_str()));
    } else {
        painter.setBrush(Qt::white);
        painter.drawRect(box);
    }
    // The rectangle is first set by ShowUpdateStatus. Nothing in the window empties it again, so
    // from then on each paint includes the status line.
    if (statusRect_.IsEmpty())
        return true;
    const QRect status = gfx::ToQRect(statusRect_);
    painter.setBrush(gfx::ToQColor(statusColour_));
    painter.drawRect(status);
    const int u = owner_.frame.LogTextUnits().cx;
    // The text is indented by two units inside the bar, 16 pixels when u is 8.
    painter.drawText(status.adjusted(2 * u, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromLatin1(statusText_.c_str()));
    return true;
}
