// Documents are opened with the user's configured opener (the desktop's by default).
#include "app/shell/ShellOpenFile.h"

#include "platform/sys/Process.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

bool ShellOpenFile(LogWindow&, std::string_view path)
{
    return static_cast<bool>(sys::OpenDocument(path));
}

void SayPictureNotOpened(const std::string& path)
{
    ui::MessageBox(FormatText("%d %s", 2, "ERROR_FILE_NOT_FOUND"), path);
}
