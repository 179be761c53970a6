// The alarm setup dialog: its resource, the fields filled from and read into the alarm records,
// and the 12-hour time and feet-per-hour conversions.
#include "drilling/alarms/AlarmSetupDlg.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <cmath>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "wellfile/WellStore.h"
#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "common/TypedNumbers.h"
#include "drilling/Driller.h"
#include "drilling/alarms/ALARMCFG.h"
#include "drilling/alarms/WITSALARM.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"
#include "wits/Wits.h"

namespace {

using K = ui::ControlKind;

// Rows with id -1 are plain captions. The empty statics with arrow ids only reserve a place, which
// MakeArrows covers with scroll bars, and ShowChannel replaces the "Threshold" text when the GPM
// channel is shown.
constexpr ui::ControlResource kSetupControls[] = {
    {-1, K::Static, "Drilling Break", 6, 8, 56, 10},
    {AlarmSetupDlg::kBreakRate, K::Edit, "", 64, 6, 36, 12},
    {AlarmSetupDlg::kBreakArrows, K::Static, "", 100, 6, 9, 12},
    {AlarmSetupDlg::kRateUnit, K::Static, "MIN/FT", 112, 8, 30, 10},
    {-1, K::Static, "Number of feet", 6, 24, 56, 10},
    {AlarmSetupDlg::kBreakFeet, K::Edit, "", 64, 22, 36, 12},
    {AlarmSetupDlg::kBreakFeetArrows, K::Static, "", 100, 22, 9, 12},
    {-1, K::Static, "Depth", 6, 40, 56, 10},
    {AlarmSetupDlg::kDepth, K::Edit, "", 64, 38, 44, 12},
    {-1, K::Static, "Time", 6, 56, 24, 10},
    {-1, K::Static, "Hr", 34, 56, 10, 10},
    {AlarmSetupDlg::kHour, K::Edit, "", 46, 54, 20, 12},
    {-1, K::Static, "Min", 70, 56, 14, 10},
    {AlarmSetupDlg::kMinute, K::Edit, "", 86, 54, 20, 12},
    {AlarmSetupDlg::kPm, K::CheckBox, "PM", 110, 54, 26, 12},
    {-1, K::Static, "Long Foot", 6, 72, 56, 10},
    {AlarmSetupDlg::kLongFoot, K::Edit, "", 64, 70, 36, 12},
    {AlarmSetupDlg::kLongFootArrows, K::Static, "", 100, 70, 9, 12},
    {-1, K::Static, "Low Gas Units", 6, 88, 56, 10},
    {AlarmSetupDlg::kLowGas, K::Edit, "", 64, 86, 36, 12},
    {-1, K::Static, "Number of Minutes", 104, 88, 64, 10},
    {AlarmSetupDlg::kLowGasMinutes, K::Edit, "", 170, 86, 28, 12},
    {-1, K::Static, "High Gas", 6, 104, 56, 10},
    {AlarmSetupDlg::kHighGas, K::Edit, "", 64, 102, 36, 12},
    {-1, K::Static, "Wits Percent", 6, 120, 56, 10},
    {AlarmSetupDlg::kWitsPercent, K::Edit, "", 64, 118, 36, 12},
    {-1, K::Static, "Minimum", 104, 116, 40, 8},
    {-1, K::Static, "Time  (minutes)", 104, 124, 64, 8},
    {AlarmSetupDlg::kWitsPercentMinutes, K::Edit, "", 170, 118, 28, 12},
    {-1, K::Static, "Lag Alarm Interval (0 to Turn off)", 6, 138, 120, 10},
    {AlarmSetupDlg::kLagInterval, K::Edit, "", 130, 136, 36, 12},
    {-1, K::Static, "Lag Depth", 6, 154, 56, 10},
    {AlarmSetupDlg::kLagDepth, K::Edit, "", 64, 152, 44, 12},
    {-1, K::Static, "Wits Bit Depth", 6, 170, 56, 10},
    {AlarmSetupDlg::kBitDepth, K::Edit, "", 64, 168, 44, 12},
    {-1, K::Static, "Sounds", 6, 188, 56, 10},
    {AlarmSetupDlg::kSounds, K::ComboBox, "", 64, 186, 100, 80, ui::DropList},
    {AlarmSetupDlg::kTest, K::PushButton, "Test", 168, 186, 30, 12},
    {-1, K::GroupBox, "Wits Alarms", 206, 4, 112, 120},
    {AlarmSetupDlg::kChannels, K::ComboBox, "", 212, 16, 100, 120, ui::DropList},
    {-1, K::Static, "Min", 212, 36, 50, 10},
    {AlarmSetupDlg::kChannelMin, K::Edit, "", 264, 34, 44, 12},
    {-1, K::Static, "Max", 212, 52, 50, 10},
    {AlarmSetupDlg::kChannelMax, K::Edit, "", 264, 50, 44, 12},
    {-1, K::Static, "Time (Minutes)", 212, 68, 50, 10},
    {AlarmSetupDlg::kChannelTime, K::Edit, "", 264, 66, 44, 12},
    {AlarmSetupDlg::kThresholdLabel, K::Static, "Threshold", 212, 84, 50, 10},
    {AlarmSetupDlg::kSpmThreshold, K::Edit, "", 264, 82, 44, 12},
    {ui::IDOK, K::DefPushButton, "SAVE", 212, 186, 48, 14},
    {ui::IDCANCEL, K::PushButton, "Cancel", 266, 186, 48, 14},
};
constexpr ui::DialogResource kSetupDialog = {"Alarm Setup", "MS Sans Serif", 8, 324, 208,
                                             kSetupControls};

// Edit limits count the terminating zero of the old buffers.
constexpr int kAlarmFieldLimit = 21;
constexpr int kWitsFieldLimit = 11;
constexpr float kMinutesPerHour = 60.0f;

// The list index chosen by the user becomes channel_ and indexes the WITS alarm records directly,
// so this order must match the alarm manager's channel names. "Pump Rate GPM" at index 10 is the
// channel that shows the extra SPM box.
constexpr const char* kChannelLabels[] = {
    "Wits Gamma", "Torque", "PP", "RPM", "SPM 1", "SPM 2", "SPM 3", "Flow", "Gain or Loss",
    "Casing Pressure", "Pump Rate GPM", "OFF/ON BOTTOM"};

// An arrow position from a stored figure, held inside the arrows' range.
int ArrowPosition(float value, float scale, int top)
{
    // The range is checked before the cast because converting a NaN or an oversized float to int
    // is undefined. With scale 10 and top 100, 2.5 gives 25 and 150 gives 100.
    const float position = value * scale;
    if (!std::isfinite(position) || position <= 0)
        return 0;
    return position >= static_cast<float>(top) ? top : static_cast<int>(position);
}

} // namespace

// The settings and WITS records belong to the caller and are edited in place, so they must outlive
// the dialog. In the arrow table the third figure is the highest position and the last flag means
// tenths: 100 stands for 10.0 minutes in the first row, but for 100 feet in the second.
// SetupWindow addresses the rows by index, so their order is fixed.
AlarmSetupDlg::AlarmSetupDlg(Acquisition& acq, ALARMCFG& settings, std::span<WITSALARM> witsAlarms,
                             bool feetPerHour)
    : ui::Dialog(DialogParent(acq.frame.Surface()), kSetupDialog), acq_(acq),
      feetPerHour_(feetPerHour), settings_(settings),
      witsAlarms_(witsAlarms),
      arrows_{{{kBreakArrows, kBreakRate, 100, true},
               {kBreakFeetArrows, kBreakFeet, 100, false},
               {kLongFootArrows, kLongFoot, 1000, true}}}
{
    MakeEdits();
    MakeArrows();
    On(kChannels, ui::Notify::SelChange, [this] {
        // The index may be -1 when nothing is selected; ShowChannel turns a channel outside the
        // records into 0 before using it.
        channel_ = GetSelIndex(kChannels);
        ShowChannel();
    });
    // Limits are taken when a box loses the focus, so a half-typed number is neither judged nor
    // stored.
    for (int edit : {kChannelMin, kChannelMax, kChannelTime})
        On(edit, ui::Notify::KillFocus, [this, edit] { TakeChannelLimit(edit); });
    On(kSpmThreshold, ui::Notify::KillFocus, [this] { TakeThreshold(); });
    On(kSounds, ui::Notify::SelChange, [this] { PickSound(); });
    On(kTest, ui::Notify::Clicked, [this] { TestSound(); });
}

void AlarmSetupDlg::MakeEdits()
{
    for (int id : {kBreakRate, kBreakFeet, kDepth, kHour, kMinute, kLongFoot, kLowGas,
                   kLowGasMinutes, kHighGas, kWitsPercent, kWitsPercentMinutes, kLagInterval,
                   kLagDepth, kBitDepth})
        new DVEdit(*this, id, kAlarmFieldLimit);
    for (int id : {kChannelMin, kChannelMax, kChannelTime, kSpmThreshold})
        new DVEdit(*this, id, kWitsFieldLimit);
}

// Each up-down control is a scroll bar's two arrows in the resource's place; up counts up.
void AlarmSetupDlg::MakeArrows()
{
    for (const Arrows& arrows : arrows_) {
        auto* bar = new QScrollBar(Qt::Vertical, Window());
        bar->setGeometry(Control(arrows.id)->geometry());
        // Resting at 0 between -1 and 1 leaves the bar room to step either way.
        bar->setRange(-1, 1);
        // The static is hidden only after its geometry has been copied to the bar.
        Control(arrows.id)->hide();
        const int id = arrows.id;
        QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this, bar, id](int action) {
            // On a vertical bar the upper arrow is the subtracting step, so the sign is turned
            // round to make up count up.
            if (action == QAbstractSlider::SliderSingleStepSub)
                StepArrows(id, 1);
            else if (action == QAbstractSlider::SliderSingleStepAdd)
                StepArrows(id, -1);
            // Qt emits this signal after moving the slider position but before passing it on to
            // the value, so resetting it here keeps the bar centred. The real count is kept in the
            // Arrows record.
            bar->setSliderPosition(0);
        });
    }
}

bool AlarmSetupDlg::FeetPerHour() const { return feetPerHour_; }

void AlarmSetupDlg::SetupWindow()
{
    ClearList(kChannels);
    for (const char* label : kChannelLabels)
        AddString(kChannels, label);
    SetSelIndex(kChannels, 0);
    channel_ = 0;
    Show(kSpmThreshold, false);
    Show(kThresholdLabel, false);
    FillSounds();
    if (FeetPerHour())
        SetText(kRateUnit, "FT/HR");
    const float rate = settings_.drillingBreakMinutes;
    const float longFoot = settings_.longFootMinutes;
    // Positions count tenths of a minute for the two times and single feet for the middle row, so
    // 2.5 minutes starts at 25. A figure beyond the top only limits the arrows; the field still
    // shows what is stored.
    arrows_[0].position = ArrowPosition(rate, 10.0f, arrows_[0].top);
    arrows_[1].position = ArrowPosition(static_cast<float>(settings_.drillingBreakFeet), 1.0f,
                                        arrows_[1].top);
    arrows_[2].position = ArrowPosition(longFoot, 10.0f, arrows_[2].top);
    // Opening the setup restarts the drilling break count in the live settings, before anything is
    // accepted.
    settings_.drillingBreakCount = 0;
    // The lag interval is kept by the driller, not in the alarm settings, and shows 0 when there
    // is no driller.
    SetText(kLagInterval, FormatText("%d", acq_.driller
                                               ? acq_.driller->lagAlarmIntervalFt
                                               : 0));
    FillFields();
    SetFocus(kBreakRate);
}

void AlarmSetupDlg::FillFields()
{
    float rate = settings_.drillingBreakMinutes;
    // The record is kept in minutes per foot, and the same reciprocal converts both ways: 2 min/ft
    // shows as 30 ft/hr. Zero is left alone, which avoids the division and keeps it zero.
    if (FeetPerHour() && rate > 0)
        rate = kMinutesPerHour / rate;
    SetText(kBreakRate, FormatText("%3.1f", static_cast<double>(rate)));
    SetText(kBreakFeet, FormatText("%d", settings_.drillingBreakFeet));
    SetText(kDepth, FormatText("%d", settings_.alarmDepth));

    // The stored 24-hour value is shown on a 12-hour clock: 0 becomes 12 without PM, 12 stays 12
    // with PM, and 15 becomes 3 with PM. An unset hour shows as -1 with minute 00.
    const int32_t hour = settings_.alarmHour;
    const bool pm = hour >= 12 && hour <= 23;
    const int32_t shownHour = hour == 0 ? 12 : (hour >= 13 && hour <= 23 ? hour - 12 : hour);
    SetText(kHour, FormatText("%2d", shownHour));
    Check(kPm, pm);
    SetText(kMinute, FormatText("%02d", hour < 0 ? 0 : settings_.alarmMinute));

    SetText(kLongFoot, FormatText("%3.1f", static_cast<double>(settings_.longFootMinutes)));
    SetText(kLowGas, FormatText("%d", settings_.lowGasUnits));
    SetText(kLowGasMinutes, FormatText("%d", settings_.lowGasMinutes));
    SetText(kHighGas, FormatText("%d", settings_.highGasUnits));
    SetText(kWitsPercent, FormatText("%d", settings_.witsPercent));
    // A WITS percentage in use needs at least one minute. The correction is written to the record
    // while the fields are filled; ReadFields applies the same floor to typed input.
    if (settings_.witsPercent > 0 && settings_.witsPercentMinutes == 0)
        settings_.witsPercentMinutes = 1;
    SetText(kWitsPercentMinutes, FormatText("%d", settings_.witsPercentMinutes));
    SetText(kLagDepth, FormatText("%d", settings_.lagAlarmDepth));
    SetText(kBitDepth, FormatText("%.2f", static_cast<double>(settings_.witsBitDepthAlarm)));
    ShowChannel();
}

bool AlarmSetupDlg::CanClose()
{
    // All boxes are checked before any is read, so a refused entry leaves the settings as they
    // were. The WITS link is refreshed last so that it follows the new figures.
    if (!FieldsHoldNumbers())
        return false;
    ReadFields();
    if (acq_.witsLink)
        acq_.witsLink->RefreshAlarmLink();
    return true;
}

bool AlarmSetupDlg::FieldsHoldNumbers()
{
    constexpr double kMostUnits = 10000;
    constexpr double kMostMinutes = 1440;
    constexpr double kMostFeet = WellStore::kDeepestRecordDepth;
    // The bounds are in the units shown on screen, and the last flag is true for the boxes that
    // ReadFields takes as integers. The hour accepts 24-hour entries as well as 12-hour ones, and
    // -1 switches the time alarm off.
    const NumberBox boxes[] = {
        {kBreakRate, "Drilling Break", 0, 1000, false},
        {kBreakFeet, "Number of feet", 0, 1000, true},
        {kHour, "Time Hr (-1 for none)", -1, 23, true},
        {kMinute, "Time Min", 0, 59, true},
        {kLongFoot, "Long Foot", 0, 1000, false},
        {kLowGas, "Low Gas Units", 0, kMostUnits, true},
        {kLowGasMinutes, "Number of Minutes", 0, kMostMinutes, true},
        {kHighGas, "High Gas", 0, kMostUnits, true},
        {kWitsPercent, "Wits Percent", 0, 100, true},
        {kWitsPercentMinutes, "Minimum Time (minutes)", 0, kMostMinutes, true},
        {kLagInterval, "Lag Alarm Interval", 0, kMostFeet, true},
        {kLagDepth, "Lag Depth", 0, kMostFeet, true},
        {kBitDepth, "Wits Bit Depth", 0, kMostFeet, false},
    };
    // The check stops at the first box that fails.
    for (const NumberBox& box : boxes) {
        if (!NumberBoxHolds(*this, box))
            return false;
    }
    for (int edit : {kChannelMin, kChannelMax, kChannelTime, kSpmThreshold}) {
        // The threshold box is hidden except on the GPM channel, and a hidden box must not block
        // closing with text the user cannot see.
        if (IsVisible(edit) && !ChannelBoxHolds(edit))
            return false;
    }
    // The depth alarm is off at 0; a depth above the well's start can never be drilled to.
    if (TypedNumberOnly(GetText(kDepth)) == 0.0)
        return true;
    return NumberBoxHolds(*this, {kDepth, "Depth (0 for none)",
                                  static_cast<double>(acq_.Store().startDepth), kMostFeet, true});
}

void AlarmSetupDlg::ReadFields()
{
    float rate = TypedFloat(GetText(kBreakRate));
    // This turns a typed 30 ft/hr back into 2 min/ft, the unit the record keeps whichever unit is
    // shown.
    if (FeetPerHour() && rate > 0)
        rate = kMinutesPerHour / rate;
    settings_.drillingBreakMinutes = rate;
    settings_.drillingBreakFeet = TypedInteger(GetText(kBreakFeet));
    settings_.alarmDepth = TypedInteger(GetText(kDepth));
    settings_.lagAlarmDepth = TypedInteger(GetText(kLagDepth));
    settings_.longFootMinutes = TypedFloat(GetText(kLongFoot));
    settings_.lowGasUnits = TypedInteger(GetText(kLowGas));
    settings_.lowGasMinutes = TypedInteger(GetText(kLowGasMinutes));
    settings_.highGasUnits = TypedInteger(GetText(kHighGas));
    settings_.witsPercent = TypedInteger(GetText(kWitsPercent));
    int32_t percentMinutes = TypedInteger(GetText(kWitsPercentMinutes));
    if (settings_.witsPercent > 0 && percentMinutes < 1)
        percentMinutes = 1;
    settings_.witsPercentMinutes = percentMinutes;
    settings_.witsBitDepthAlarm = TypedFloat(GetText(kBitDepth));
    // Without a driller there is nowhere to keep the interval, and the typed figure is dropped.
    if (acq_.driller)
        acq_.driller->lagAlarmIntervalFt = TypedInteger(GetText(kLagInterval));

    int32_t hour = TypedInteger(GetText(kHour));
    // Only 12 without PM and 0 to 11 with PM are changed: 12 becomes 0, 3 PM becomes 15, and 12 PM
    // stays 12. A typed 15 stays 15 whether or not PM is checked, and -1 passes through as no
    // alarm.
    if (hour == 12 && !IsChecked(kPm))
        hour = 0;
    else if (IsChecked(kPm) && hour >= 0 && hour <= 11)
        hour += 12;
    settings_.alarmHour = hour;
    // The minute is meaningless without an hour, so it is stored as 0 whatever the box says.
    settings_.alarmMinute = hour < 0 ? 0 : TypedInteger(GetText(kMinute));

    // A box that still has the focus may not have been taken yet, so the shown channel's limits
    // are read once more. Other channels were stored as their boxes were left.
    for (int edit : {kChannelMin, kChannelMax, kChannelTime})
        TakeChannelLimit(edit);
    // FillSounds selects the first file when the stored name is not in the folder, and this stores
    // that choice even if the user never touched the list. With no files listed, the stored name
    // is kept.
    PickSound();
    // The dialog has no control for mailing, and accepting it turns mailing off, so Raise then
    // skips HandTextToMail.
    settings_.emailAlarms = 0;
}
