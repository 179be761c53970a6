// drilling/alarms: the alarm manager, the alarm files, the alarm window and the alarm setup.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "drilling/alarms/ALARMCFG.h"
#include "drilling/alarms/WITSALARM.h"
#include "platform/ui/dialogs/DialogOwner.h"

class AlarmDisplay;
class Acquisition;

// True when value lies beyond a limit that is set: below low or above high, a limit of 0 or
// less being no limit.
bool OutsideSetLimits(float value, float low, float high);

// The drilling alarms: the settings of the installation, the WITS channel limits, the conditions
// the detectors raise and the alarm window. Made when drilling mode starts, gone when it ends.
class LogAlarm {
public:
    // Alarm types, the numbers Raise takes; a detector sets the condition of the same number.
    static constexpr int kDrillingBreak = 0;
    static constexpr int kDepth = 1;
    static constexpr int kTimeOfDay = 2;
    static constexpr int kLongFoot = 3;
    static constexpr int kHighGas = 4;
    static constexpr int kLowGas = 5;
    static constexpr int kBottomsUp = 7;
    static constexpr int kFlow = 8;
    static constexpr int kCasingPressure = 9;
    static constexpr int kPitVolume = 10;
    static constexpr int kOnOffBottom = 11;   // also the WITS percent alarm
    static constexpr int kGasQc = 12;
    static constexpr int kLagDepth = 13;
    static constexpr int kWitsBitDepth = 14;
    static constexpr int kTypes = 20;
    // A WITS channel's alarm is raised as this plus the channel, so that acknowledging it never
    // touches the drilling alarm of the same small number.
    static constexpr int kWitsChannelAlarm = 100;
    static constexpr int kWitsChannels = 50;
    static constexpr int kOffBottomChannel = 11; // no value: enabled switches the bottom sounds

    explicit LogAlarm(Acquisition& acq);
    ~LogAlarm();
    LogAlarm(const LogAlarm&) = delete;
    LogAlarm& operator=(const LogAlarm&) = delete;

    // Runs the alarm setup dialog on the alarms of acquisition's drilling mode, its rates in
    // feet per hour when the log shows them so. Returns 1.
    static int RunSetupDialog(Acquisition& acq, bool feetPerHour);

    // "drevano.alm" and "wits.alm" of the data folder; loads answer 1 when data was read.
    int LoadSettings();
    // Also stores the drilling state's lag alarm interval in the well settings. Returns 1.
    int SaveSettings();
    int LoadWitsAlarms();
    int SaveWitsAlarms();

    // Sounds alarm `type` (level > 0 is on bottom for type 11) and shows a non-empty text in the
    // alarm window.
    void Raise(int type, int level, std::string_view text);
    // After the WITS intake has updated the channel's entry: raises its alarm once the value has
    // been out of range longer than the entry's time. Returns 1.
    int CheckWitsAlarm(int channel, std::string_view text = {});
    // Acknowledges an alarm type; one-shot settings switch themselves off.
    void ClearAlarm(int type);

    // The program clock of the WITS entries, milliseconds; never 0, which marks "in range".
    float ClockMilliseconds() const;
    bool Condition(int type) const;
    void SetCondition(int type, bool holds);
    // The flow and pit-volume flags follow the feed's value while their band has a limit set;
    // they are raised only beyond the limits that are set.
    void TakeFlowOut(float flow);
    void TakePitVolume(float volume);
    bool OnOffBottomSounds() const { return witsAlarms[kOffBottomChannel].enabled != 0; }

    AlarmDisplay* Display() const { return display_.get(); }
    // The alarm window is going: no sound plays until the next alarm with a text.
    void DisplayDestroyed();

    ALARMCFG settings{};
    std::array<WITSALARM, kWitsChannels> witsAlarms{};
    char channelNames[kWitsChannels][30] = {}; // named in the "OUT OF RANGE" texts
    std::array<int32_t, kTypes> conditions{};
    std::array<int32_t, kWitsChannels> channelConditions{};
    int32_t lastType = 0;
    bool mute = false;

private:
    Acquisition& acq_;
    int64_t clockStartMs_ = 0;
    ui::DialogOwner<AlarmDisplay> display_;

    void ShowText(std::string_view text);
    // With e-mail alarms set up, leaves the text for the mail program and starts it.
    void HandTextToMail(std::string_view text);
};
