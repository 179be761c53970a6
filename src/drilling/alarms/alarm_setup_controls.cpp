// The alarm setup's live controls: the up-down arrows, the WITS channel editor and the sounds.
#include "drilling/alarms/AlarmSetupDlg.h"

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "wellfile/WellStore.h"
#include "common/TypedNumbers.h"
#include "drilling/alarms/ALARMCFG.h"
#include "drilling/alarms/WITSALARM.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/Sound.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int kGpmChannel = 10;
// Channel limits in the channel's own unit: pressures, torque, flow and pit volumes stay far
// inside this, a gain or loss may be below zero.
constexpr double kWitsAlarmWidestLimit = 1000000;
constexpr double kWitsAlarmLongestMinutes = 1440;
constexpr double kWitsAlarmMostSpm = 500;
constexpr const char* kSoundsCaption = "Alarm Sounds";

} // namespace

void AlarmSetupDlg::StepArrows(int arrowsId, int step)
{
    for (Arrows& arrows : arrows_) {
        if (arrows.id != arrowsId)
            continue;
        // Past an end the field wraps round while the arrows themselves stay at the end.
        const int next = arrows.position + step;
        if (next > arrows.top)
            ShowArrowValue(arrows, 0);
        else if (next < 0)
            ShowArrowValue(arrows, arrows.top);
        else
            ShowArrowValue(arrows, arrows.position = next);
    }
}

void AlarmSetupDlg::ShowArrowValue(const Arrows& arrows, int position)
{
    if (arrows.tenths)
        SetText(arrows.edit, FormatText("%3.1f", position * 0.1));
    else
        SetText(arrows.edit, FormatText("%d", position));
}

WITSALARM& AlarmSetupDlg::Shown()
{
    return witsAlarms_[static_cast<std::size_t>(channel_)];
}

void AlarmSetupDlg::ShowChannel()
{
    if (channel_ < 0 || static_cast<std::size_t>(channel_) >= witsAlarms_.size())
        channel_ = 0;
    const WITSALARM& entry = Shown();
    SetText(kChannelMin, FormatText("%.1f ", static_cast<double>(entry.low)));
    SetText(kChannelMax, FormatText("%.1f ", static_cast<double>(entry.high)));
    SetText(kChannelTime, FormatText("%.1f ", static_cast<double>(entry.minutes)));
    const bool gpm = channel_ == kGpmChannel;
    if (gpm) {
        SetText(kThresholdLabel, "SPM MIN");
        SetText(kSpmThreshold, FormatText("%.1f ", static_cast<double>(entry.minimumSpm)));
    }
    Show(kThresholdLabel, gpm);
    Show(kSpmThreshold, gpm);
}

bool AlarmSetupDlg::ChannelBoxHolds(int edit)
{
    NumberBox box{edit, "", -kWitsAlarmWidestLimit, kWitsAlarmWidestLimit, false};
    const char* what = "Min";
    if (edit == kChannelMax) {
        what = "Max";
    } else if (edit == kChannelTime) {
        what = "Time (Minutes)";
        box.lowest = 0;
        box.highest = kWitsAlarmLongestMinutes;
    } else if (edit == kSpmThreshold) {
        what = "SPM MIN";
        box.lowest = 0;
        box.highest = kWitsAlarmMostSpm;
    }
    const std::string name = GetString(kChannels, channel_) + " " + what;
    box.name = name;
    return NumberBoxHolds(*this, box);
}

// The channel's limits reach the alarm manager at once, whether or not the setup is saved; a
// box that holds no number keeps the limit it had.
void AlarmSetupDlg::TakeChannelLimit(int edit)
{
    if (!ChannelBoxHolds(edit))
        return;
    WITSALARM& entry = Shown();
    const float typed = TypedFloat(GetText(edit));
    if (edit == kChannelMin)
        entry.low = typed;
    else if (edit == kChannelMax)
        entry.high = typed;
    else
        entry.minutes = typed;
    entry.enabled = entry.low > 0 || entry.high > 0 ? 1 : 0;
}

void AlarmSetupDlg::TakeThreshold()
{
    if (!ChannelBoxHolds(kSpmThreshold))
        return;
    Shown().minimumSpm = TypedFloat(GetText(kSpmThreshold));
}

// The sounds are the data folder's own files, so a bare name plays wherever the program runs.
void AlarmSetupDlg::FillSounds()
{
    ClearList(kSounds);
    const std::string_view stored = FixedText(settings_.soundFile);
    int selected = -1;
    for (const std::string& name : sys::ListMatchingNames(sys::JoinPath(acq_.Store().dataFolder, "*.wav"))) {
        const int index = AddString(kSounds, name);
        if (selected < 0 && sys::EqualsNoCase(name, stored))
            selected = index;
    }
    if (GetCount(kSounds) > 0)
        SetSelIndex(kSounds, selected < 0 ? 0 : selected);
}

void AlarmSetupDlg::PickSound()
{
    const int index = GetSelIndex(kSounds);
    if (index < 0)
        return;
    SetFixedText(settings_.soundFile, GetString(kSounds, index));
}

// A test that cannot be heard says why, instead of passing for a sound too quiet to notice.
void AlarmSetupDlg::TestSound()
{
    const int index = GetSelIndex(kSounds);
    if (index < 0) {
        ui::MessageBox(FormatText("No sound files (.wav) are in the data folder %s: the alarms "
                                  "have no sound to choose.",
                                  acq_.Store().dataFolder.c_str()),
                       kSoundsCaption);
        return;
    }
    if (!ui::SoundHasPlayer()) {
        ui::MessageBox(FormatText("No command plays sounds on this machine, so the alarms are "
                                  "silent. Name one (for example aplay) as %s under [%s] in %s.",
                                  std::string(ui::kSoundCommandValue).c_str(),
                                  std::string(sys::kCommandsKey).c_str(),
                                  sys::RegistryFile::User().Path().c_str()),
                       kSoundsCaption);
        return;
    }
    ui::PlaySound(GetString(kSounds, index));
}
