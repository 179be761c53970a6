#pragma once

#include <cstdint>
#include <string_view>

class LogWindow;

// The drilling alarms.
class LogAlarm {
public:
    // Runs the alarm setup dialog for the owner's well.
    static void RunSetupDialog(LogWindow& owner);
    // The alarm settings and the WITS channel alarms of the data folder.
    void LoadSettings(LogWindow& owner);
    void LoadWitsAlarms(LogWindow& owner);
    // Sounds alarm `type` at `level` and shows the text in the alarm window.
    void Raise(LogWindow& owner, int type, int level, std::string_view text);

    // Settings and conditions that the depth step counts and flags.
    float drillingBreakMinutes = 0;       // a foot quicker than this counts towards a break
    int32_t drillingBreakFeet = 0;        // quick feet in a row that make a break
    int32_t drillingBreakCount = 0;
    bool drillingBreakFlag = false;
    int32_t alarmDepth = 0;               // 0 off
    bool depthAlarmFlag = false;
    bool onOffBottomAlarm = false;        // sound when the bit goes off or on bottom
};
