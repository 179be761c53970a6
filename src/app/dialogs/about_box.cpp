// The About box and the command that shows it.
#include "app/dialogs/AboutDlg.h"

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "platform/ui/OperatingSystem.h"

namespace {

constexpr ui::ControlResource kAboutControls[] = {
    {AboutDlg::kVersionStatic, ui::ControlKind::Static, "", 8, 8, 184, 10, ui::AlignCenter},
    {AboutDlg::kSystemStatic, ui::ControlKind::Static, "", 8, 22, 184, 10, ui::AlignCenter},
    {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 80, 40, 40, 14},
};

constexpr ui::DialogResource kAboutDialog = {"About", "Arial", 8, 200, 60, kAboutControls};

} // namespace

AboutDlg::AboutDlg(LogWindow& owner, std::string versionText, std::string systemText)
    : ui::Dialog(DialogParent(owner.surface), kAboutDialog), versionText_(std::move(versionText)),
      systemText_(std::move(systemText))
{
}

void AboutDlg::SetupWindow()
{
    SetText(kVersionStatic, versionText_);
    SetText(kSystemStatic, systemText_);
}

// The system names itself: no table of known versions to outgrow.
void LogWindow::CmAbout()
{
    AboutDlg dialog(*this, versionText, ui::OperatingSystemName());
    dialog.Execute();
}
