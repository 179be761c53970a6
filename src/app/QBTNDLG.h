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
    // Places the bar again beside the menu bar after the main window moved or changed size.
    void Reposition();
    // Sets the caption of the custom-track button ("Show C/T" or "Hide C/T").
    void SetCustomTrackCaption(const char* caption);
};
