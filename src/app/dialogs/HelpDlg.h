#pragma once

#include <string>

#include "platform/ui/dialogs/Dialog.h"

class LogWindow;

// A modeless window with a help text in a fixed-pitch font and an optional heading. It empties
// the window's help slot when it closes, so the next request makes a new one; closing deletes it.
class HelpDlg final : public ui::Dialog {
public:
    static constexpr int kHelpEdit = 101;
    static constexpr int kHeadingStatic = 102;

    // heading null: no heading line; fixedCaption false keeps the caller's caption choice.
    HelpDlg(LogWindow& owner, std::string helpText, const char* heading, bool fixedCaption = true);
    ~HelpDlg() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void LeaveSlot();

    LogWindow& owner_;
    std::string helpText_;
    std::string heading_;
    bool hasHeading_;
    bool fixedCaption_;
};
