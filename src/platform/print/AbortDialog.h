#pragma once

#include <string_view>

namespace print {

// The small window that stands while a job prints and lets the user cancel it between pages:
// Qt's progress dialog on screen, a scripted host in tests.
class AbortDialogHost {
public:
    virtual ~AbortDialogHost() = default;
    virtual void JobStarted(std::string_view title) = 0;
    // Asked before each page after the first; true when the user cancelled the job.
    virtual bool UserCancelled(int nextPage) = 0;
    virtual void JobEnded() = 0;
};

// Installs a host (nullptr restores the Qt host) and returns the one it replaces.
AbortDialogHost* SetAbortDialogHost(AbortDialogHost* host);

AbortDialogHost& InstalledAbortDialog();

} // namespace print
