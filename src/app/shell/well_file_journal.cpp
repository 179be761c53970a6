/*
 * Adds one journal line for a command on a well file. User and depth are read from the window at
 * the call, so the depth is that of the moment of journalling.
 */
#include "app/shell/WellFileJournal.h"

#include "app/LogWindow.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/FormatText.h"

void JournalWellFileCommand(LogWindow& window, std::string_view label, const std::string& path)
{
    const std::string time = window.TimeOfDayNow();
    window.AppendJournal(std::string(label) +
                             FormatText("  %s  %s  %d  %s  ", path.c_str(),
                                        window.userName.c_str(), window.currentDepth,
                                        time.c_str()) +
                             LogWindow::JournalDateText(),
                         0);
}
