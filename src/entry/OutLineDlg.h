#pragma once

class LogWindow;

// The outline dialog of the lithology outlines.
class OutLineDlg {
public:
    OutLineDlg(LogWindow& owner, int resourceId);
    // Runs the dialog modally.
    int Execute();
};
