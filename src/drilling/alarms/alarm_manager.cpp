// The alarm manager: raising, checking and acknowledging the drilling and WITS channel alarms.
#include "drilling/alarms/LogAlarm.h"

#include <QWidget>
#include <string>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "drilling/mode/DrillingServices.h"
#include "wellfile/WellStore.h"
#include "common/WindowSurface.h"
#include "drilling/Driller.h"
#include "drilling/alarms/AlarmDisplay.h"
#include "drilling/clock/LogTime.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Sound.h"
#include "wellfile/records/FixedText.h"

namespace {

// The position is the channel number. The constructor copies the names by index and CheckWitsAlarm
// builds its default text from them, so channel 8 reports "GAIN OR LOSS OUT OF RANGE".
constexpr const char* kChannelNames[] = {
    "WITS RT GAMMA", "TORQUE", "PP", "RPM", "SPM 1", "SPM2", "SPM3", "FLOW", "GAIN OR LOSS",
    "CSNG PRESSURE", "GPM", "OFF BOTTOM"};

bool OutOfRange(const WITSALARM& entry)
{
    return OutsideSetLimits(entry.value, entry.low, entry.high);
}

} // namespace

bool OutsideSetLimits(float value, float low, float high)
{
    // Each limit is tested only when above zero, and a value equal to a limit is inside: low 10
    // with high 0 flags 9 but neither 10 nor 500.
    return (low > 0 && value < low) || (high > 0 && value > high);
}

void LogAlarm::TakeFlowOut(float flow)
{
    const auto low = static_cast<float>(settings.flowLow);
    const auto high = static_cast<float>(settings.flowHigh);
    // With both limits at 0 the condition is left as it stands, not set to false.
    if (low != 0 || high != 0)
        SetCondition(kFlow, OutsideSetLimits(flow, low, high));
}

void LogAlarm::TakePitVolume(float volume)
{
    const auto low = static_cast<float>(settings.pitVolumeLow);
    const auto high = static_cast<float>(settings.pitVolumeHigh);
    if (low != 0 || (high != 0 && settings.pitVolumeMinutes > 0))
        SetCondition(kPitVolume, OutsideSetLimits(volume, low, high));
}

// The start lies one millisecond back so that ClockMilliseconds never returns 0, the value
// CheckWitsAlarm stores in outSince for a channel back in range.
LogAlarm::LogAlarm(Acquisition& acq) : acq_(acq), clockStartMs_(sys::MonotonicMilliseconds() - 1)
{
    // An hour of -1 means no alarm time is set, since 0 is midnight. ClearAlarm puts back the same
    // pair.
    settings.alarmHour = -1;
    settings.alarmMinute = -1;
    for (std::size_t i = 0; i < std::size(kChannelNames); ++i)
        SetFixedText(channelNames[i], kChannelNames[i]);
}

LogAlarm::~LogAlarm()
{
    if (display_)
        display_->Window()->hide();
}

float LogAlarm::ClockMilliseconds() const
{
    // The difference is taken before narrowing, because a float holds whole milliseconds exactly
    // only up to 16,777,216.
    return static_cast<float>(sys::MonotonicMilliseconds() - clockStartMs_);
}

bool LogAlarm::Condition(int type) const
{
    // WITS channels have their own array, indexed from kWitsChannelAlarm. A type in neither range
    // reads as false here and is ignored by SetCondition.
    if (type >= kWitsChannelAlarm && type < kWitsChannelAlarm + kWitsChannels)
        return channelConditions[static_cast<std::size_t>(type - kWitsChannelAlarm)] != 0;
    return type >= 0 && type < kTypes && conditions[static_cast<std::size_t>(type)] != 0;
}

void LogAlarm::SetCondition(int type, bool holds)
{
    if (type >= kWitsChannelAlarm && type < kWitsChannelAlarm + kWitsChannels)
        channelConditions[static_cast<std::size_t>(type - kWitsChannelAlarm)] = holds ? 1 : 0;
    else if (type >= 0 && type < kTypes)
        conditions[static_cast<std::size_t>(type)] = holds ? 1 : 0;
}

void LogAlarm::Raise(int type, int level, std::string_view text)
{
    lastType = type;
    // A bottom change only plays a sound, picked by the level. It never reaches the mail or the
    // alarm box.
    if (type == kOnOffBottom) {
        if (!mute)
            ui::PlaySound(level > 0 ? "on_bottom.wav" : "off_bottom.wav");
        return;
    }
    if (!mute)
        ui::PlaySound(FixedText(settings.soundFile));
    // Without text the alarm ends at its sound.
    if (text.empty())
        return;
    if (settings.emailAlarms != 0)
        HandTextToMail(text);
    ShowText(text);
}

void LogAlarm::HandTextToMail(std::string_view text)
{
    acq_.services->HandToMail(text);
}

void LogAlarm::ShowText(std::string_view text)
{
    if (!display_) {
        // Building the box lifts the mute set by DisplayDestroyed. Raise tests mute before it gets
        // here, so the alarm that brings the box back is itself silent and the next one sounds.
        display_ = std::make_unique<AlarmDisplay>(acq_.frame.Surface(), *this,
                                                  FixedText(settings.soundFile));
        display_->Create();
        mute = false;
    } else if (!display_->Window()->isVisible()) {
        display_->Window()->show();
    }
    display_->SetText(text);
}

void LogAlarm::DisplayDestroyed()
{
    mute = true;
    // Ownership is released before the deferred deletion, so the object is not deleted twice, and
    // the empty pointer makes the next ShowText build a new box.
    if (display_)
        display_.release()->DeleteLater();
}

int LogAlarm::CheckWitsAlarm(int channel, std::string_view text)
{
    if (channel < 0 || channel >= kWitsChannels)
        return 1;
    WITSALARM& entry = witsAlarms[static_cast<std::size_t>(channel)];
    const float minutesOut = entry.minutesOut;
    const float minutes = entry.minutes;
    // The comparison is strict: with minutes at 5, exactly 5 minutes out does not raise yet.
    if (OutOfRange(entry) && minutesOut > minutes) {
        const int type = kWitsChannelAlarm + channel;
        SetCondition(type, true);
        const std::string shown = text.empty()
            ? std::string(FixedText(channelNames[channel])) + " OUT OF RANGE"
            : std::string(text);
        Raise(type, 0, shown);
        // The start moves on, so the alarm repeats every `minutes` while the value stays out.
        entry.outSince = ClockMilliseconds();
        // A channel with no waiting time fires once: its whole entry, limits included, goes back
        // to defaults and is saved.
        if (minutes == 0) {
            entry = WITSALARM{};
            SaveWitsAlarms();
        }
        return 1;
    }
    const float value = entry.value;
    if (entry.low < value && value < entry.high)
        entry.outSince = 0;
    return 1;
}

void LogAlarm::ClearAlarm(int type)
{
    // The flag is cleared before the switch, so a type that returns at default, such as a WITS
    // channel, still loses its condition but skips the focus change and the save.
    SetCondition(type, false);
    switch (type) {
    case kDrillingBreak: settings.drillingBreakCount = 0; break;
    case kDepth: settings.alarmDepth = 0; break;
    case kTimeOfDay:
        settings.alarmHour = -1;
        settings.alarmMinute = -1;
        break;
    case kLowGas:
        // The held time restarts too, so low gas must last its full minutes again. The driller or
        // its clock may be absent.
        if (acq_.driller && acq_.driller->rigClock)
            acq_.driller->rigClock->lowGasSeconds = 0;
        break;
    case kLagDepth: settings.lagAlarmDepth = 0; break;
    case kWitsBitDepth: settings.witsBitDepthAlarm = 0; break;
    case kLongFoot:
    case kHighGas:
    case kBottomsUp:
    case kOnOffBottom: break;
    default: return;
    }
    if (acq_.frame.Surface() && acq_.frame.Surface()->Widget().isVisible())
        acq_.frame.Surface()->Widget().setFocus();
    SaveSettings();
}
