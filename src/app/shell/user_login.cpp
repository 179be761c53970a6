// The user's login log: who opened and closed which well, and when.
#include "app/LogWindow.h"

#include "platform/sys/Clock.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/records/FormatText.h"

int LogWindow::WriteUserLoginLine(bool closed)
{
    const sys::SystemTime now = sys::LocalTime();
    const std::string line =
        FormatText(closed ? " %s closed %s  at %2d:%02d , %2d/%d/%2d\n"
                          : " %s opened %s  at %2d:%02d , %2d/%d/%2d\n",
                   userName.c_str(), dvwPath.c_str(), now.hour, now.minute, now.month, now.day,
                   now.year);
    // The user's documents folder stands for the Windows profile's "My Documents\Drevano\".
    return sys::AppendToFile(documentsFolder + "userlogin.txt", line) ? 1 : 0;
}
