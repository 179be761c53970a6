#pragma once

#include <array>
#include <span>

#include "platform/ui/dialogs/Dialog.h"

class DVEdit;
class Acquisition;
struct ALARMCFG;
struct WITSALARM;

// The alarm setup (dialog 31, "Alarm Setup"): the drilling alarms, the sound, the lag alarm
// interval and the WITS channel limits, edited in the alarm manager's own records. The channel
// fields act on the records as soon as they lose the focus; SAVE takes the rest.
class AlarmSetupDlg final : public ui::Dialog {
public:
    static constexpr int kBreakRate = 101;
    static constexpr int kBreakArrows = 102;
    static constexpr int kDepth = 103;
    static constexpr int kHour = 104;
    static constexpr int kSounds = 105;
    static constexpr int kPm = 106;
    static constexpr int kLagInterval = 107;
    static constexpr int kSpmThreshold = 108;
    static constexpr int kTest = 109;
    static constexpr int kLongFoot = 110;
    static constexpr int kLongFootArrows = 111;
    static constexpr int kBreakFeet = 112;
    static constexpr int kBreakFeetArrows = 113;
    static constexpr int kMinute = 114;
    static constexpr int kLagDepth = 115;
    static constexpr int kBitDepth = 116;
    static constexpr int kHighGas = 117;
    static constexpr int kRateUnit = 118;
    static constexpr int kChannels = 119;
    static constexpr int kLowGas = 120;
    static constexpr int kChannelMin = 121;
    static constexpr int kLowGasMinutes = 122;
    static constexpr int kWitsPercent = 123;
    static constexpr int kWitsPercentMinutes = 124;
    static constexpr int kChannelMax = 125;
    static constexpr int kChannelTime = 126;
    static constexpr int kThresholdLabel = 1120;

    // feetPerHour: the log shows rates in feet per hour, and the rate limits are typed so.
    AlarmSetupDlg(Acquisition& acq, ALARMCFG& settings, std::span<WITSALARM> witsAlarms,
                  bool feetPerHour);

    // The up-down arrows `arrows` moved by `step` (+1 up, -1 down).
    void StepArrows(int arrows, int step);
    int ChannelShown() const { return channel_; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    struct Arrows {
        int id;
        int edit;
        int top;
        bool tenths;  // the field shows position x 0.1
        int position = 0;
    };

    Acquisition& acq_;
    bool feetPerHour_;
    ALARMCFG& settings_;
    std::span<WITSALARM> witsAlarms_;
    int channel_ = 0;
    std::array<Arrows, 3> arrows_;

    void MakeEdits();
    void MakeArrows();
    void FillSounds();
    void FillFields();
    // Every number box holds a number in its range; the first that does not is refused.
    bool FieldsHoldNumbers();
    void ReadFields();
    void ShowArrowValue(const Arrows& arrows, int position);
    bool FeetPerHour() const;
    WITSALARM& Shown();
    void ShowChannel();
    // The shown channel's box `edit` (its limits, time or SPM minimum) holds a number in range;
    // otherwise it is named with its channel and refused.
    bool ChannelBoxHolds(int edit);
    void TakeChannelLimit(int edit);
    void TakeThreshold();
    void PickSound();
    void TestSound();
};
