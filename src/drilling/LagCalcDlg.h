#pragma once

class LogWindow;

// The lag calculator dialog.
class LagCalcDlg {
public:
    LagCalcDlg(LogWindow& owner, int resourceId);
    // Runs the dialog modally.
    int Execute();
};
