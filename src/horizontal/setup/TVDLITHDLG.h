#pragma once

#include "platform/ui/dialogs/Dialog.h"

class LogWindow;
class QWidget;

// The tops lithology dialog (dialog 56): the lithology that the horizontal view's lithology
// overlay fills each formation top's band with, written into the window's tops on SAVE.
class TVDLITHDLG final : public ui::Dialog {
public:
    static constexpr int kResourceId = 56;
    static constexpr int kSave = 101;
    static constexpr int kLithology = 102;
    static constexpr int kTop = 104;

    TVDLITHDLG(LogWindow& owner, QWidget* parent, int resourceId);

    void CbnSelectTop();
    void CmSave();

    int currentTop = 0;

protected:
    void SetupWindow() override;

private:
    void ShowLithology();

    LogWindow& owner_;
};
