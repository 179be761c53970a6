// support/hosts/print: the scripted stand-in for the user at a print job's abort dialog.
#pragma once

#include <string>
#include <vector>

#include "platform/print/AbortDialog.h"

namespace print {

// The abort dialog of the tests: installs itself for its lifetime, cancels the job when it is
// asked before the chosen page (never by default) and records the jobs it stood for.
class ScriptedAbortDialog final : public AbortDialogHost {
public:
    ScriptedAbortDialog();
    ~ScriptedAbortDialog() override;
    ScriptedAbortDialog(const ScriptedAbortDialog&) = delete;
    ScriptedAbortDialog& operator=(const ScriptedAbortDialog&) = delete;

    void CancelBeforePage(int page) { cancelBefore_ = page; }
    const std::vector<std::string>& Jobs() const { return jobs_; }
    bool Open() const { return open_; }

    void JobStarted(std::string_view title) override;
    bool UserCancelled(int nextPage) override;
    void JobEnded() override;

private:
    AbortDialogHost* previous_;
    int cancelBefore_ = 0;
    std::vector<std::string> jobs_;
    bool open_ = false;
};

} // namespace print
