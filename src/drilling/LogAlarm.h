#pragma once

class LogWindow;

// The drilling alarms.
class LogAlarm {
public:
    // Runs the alarm setup dialog for the owner's well.
    static void RunSetupDialog(LogWindow& owner);
};
