#pragma once

// The quick-view button bar beside the log.
class QBTNDLG {
public:
    // Stores the bar's position into the well settings.
    void SavePosition();
};
