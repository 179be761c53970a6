// Documents are opened with the user's configured opener (the desktop's by default).
#include "app/shell/ShellOpenFile.h"

#include "platform/sys/Process.h"

bool ShellOpenFile(LogWindow&, std::string_view path)
{
    return static_cast<bool>(sys::OpenDocument(path));
}
