#pragma once

class LogWindow;

// The live user setup dialog.
class LIVEUSERDLG {
public:
    LIVEUSERDLG(LogWindow& owner, int resourceId);
    // Runs the dialog modally.
    int Execute();
};
