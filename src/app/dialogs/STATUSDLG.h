#pragma once

#include "platform/ui/dialogs/Dialog.h"

class DVEdit;
class LogWindow;

// A small modeless status window with two read-only lines, shown while a long job runs.
class STATUSDLG final : public ui::Dialog {
public:
    static constexpr int kLine1 = 101;
    static constexpr int kLine2 = 102;
    static constexpr int kProgress = 103;
    static constexpr int kLineLimit = 256;

    explicit STATUSDLG(LogWindow& owner);
    // hide: hides the window and changes nothing else. A null line stays as it is.
    void SetLines(const char* line1, const char* line2, bool hide);

private:
    DVEdit* line1_;
    DVEdit* line2_;
};
