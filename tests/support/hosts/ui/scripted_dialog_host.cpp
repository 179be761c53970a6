/*
 * Feeds queued steps to a modal dialog until it has ended, then returns its result.
 */
#include "support/hosts/ui/ScriptedDialogHost.h"

#include <stdexcept>

#include "platform/ui/dialogs/Dialog.h"

namespace ui {

ScriptedDialogHost::ScriptedDialogHost() : previous_(SetDialogHost(this)) {}

ScriptedDialogHost::~ScriptedDialogHost() { SetDialogHost(previous_); }

int ScriptedDialogHost::RunModal(Dialog& dialog)
{
    captions_.push_back(dialog.Caption());
    while (!dialog.Ended()) {
        if (steps_.empty())
            throw std::logic_error("scripted dialog host: no step left for dialog \"" +
                                   dialog.Caption() + "\"");
        // Taken off the queue before it runs, so a dialog opened inside the step goes on with the
        // next one.
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        step(dialog);
    }
    return dialog.Result();
}

} // namespace ui
