#pragma once

#include <string>

#include "platform/ui/dialogs/Dialog.h"

class LogWindow;

// The About box: the program's version text and the operating system it runs on.
class AboutDlg final : public ui::Dialog {
public:
    static constexpr int kVersionStatic = 101;
    static constexpr int kSystemStatic = 102;

    AboutDlg(LogWindow& owner, std::string versionText, std::string systemText);

protected:
    void SetupWindow() override;

private:
    std::string versionText_;
    std::string systemText_;
};
