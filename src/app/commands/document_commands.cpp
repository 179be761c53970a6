// The program's documents: the feature list and the manual, opened with the desktop's opener.
#include "app/LogWindow.h"
#include "app/shell/ShellOpenFile.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"

namespace {

// A bare name is looked for in the current folder, as the program was started there.
std::string InCurrentFolder(const char* name)
{
    return sys::JoinPath(sys::CurrentFolder(), name);
}

} // namespace

void LogWindow::CmNewFeatures()
{
    const std::string features = sys::JoinPath(installationFolder, "features.txt");
    ShellOpenFile(*this, sys::Exists(features) ? features : InCurrentFolder("Install.txt"));
}

void LogWindow::CmManual()
{
    const std::string manual = sys::JoinPath(installationFolder, "DV-Manual.pdf");
    if (sys::Exists(manual)) {
        ShellOpenFile(*this, manual);
        return;
    }
    const std::string rtf = InCurrentFolder("drlg-man.rtf");
    if (sys::Exists(rtf)) {
        ShellOpenFile(*this, rtf);
        return;
    }
    // A menu item that opens nothing has to say what it looked for, or the user waits for it.
    ui::MessageBox("The manual was not found.\nLooked for:\n" + manual + "\n" + rtf, "Manual");
}
