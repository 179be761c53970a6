/*
 * Keeps the job titles and an open flag, and decides on cancelling by page number alone.
 */
#include "support/hosts/print/ScriptedAbortDialog.h"

namespace print {

ScriptedAbortDialog::ScriptedAbortDialog() : previous_(SetAbortDialogHost(this)) {}

ScriptedAbortDialog::~ScriptedAbortDialog()
{
    SetAbortDialogHost(previous_);
}

void ScriptedAbortDialog::JobStarted(std::string_view title)
{
    jobs_.emplace_back(title);
    open_ = true;
}

bool ScriptedAbortDialog::UserCancelled(int nextPage)
{
    // With 3, page 2 goes on and pages 3 and 4 cancel.
    return cancelBefore_ > 0 && nextPage >= cancelBefore_;
}

void ScriptedAbortDialog::JobEnded()
{
    open_ = false;
}

} // namespace print
