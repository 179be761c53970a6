#pragma once

class LogWindow;

// The quick-view button bar beside the log.
class QBTNDLG {
public:
    // The bar for the owner from dialog resourceId; mode 1 allows the horizontal view button.
    QBTNDLG(LogWindow& owner, int resourceId, int mode);
    // Creates the bar's window.
    void Create();
    // Stores the bar's position into the well settings.
    void SavePosition();
    // Sets the caption of the custom-track button ("Show C/T" or "Hide C/T").
    void SetCustomTrackCaption(const char* caption);
};
