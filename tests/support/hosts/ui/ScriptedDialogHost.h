// support/hosts/ui: scripted stand-ins for the user: dialogs, message boxes, common dialogs, sound.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialogs/DialogHost.h"

namespace ui {

// The dialog host of the tests: installs itself for its lifetime and runs each modal dialog by
// the queued steps, one after another, until the dialog has ended. A step does what a user
// would: sets controls and presses a button, e.g.
//     host.Script([](ui::Dialog& d) { d.SetText(101, "5000"); d.Press(ui::IDOK); });
// A dialog still open when no step is left is a fault of the test: std::logic_error.
class ScriptedDialogHost final : public DialogHost {
public:
    using Step = std::function<void(Dialog&)>;

    ScriptedDialogHost();
    ~ScriptedDialogHost() override;
    ScriptedDialogHost(const ScriptedDialogHost&) = delete;
    ScriptedDialogHost& operator=(const ScriptedDialogHost&) = delete;

    void Script(Step step) { steps_.push_back(std::move(step)); }
    std::size_t StepsLeft() const { return steps_.size(); }
    // The captions of the dialogs run so far, in order (Windows-1252).
    const std::vector<std::string>& Captions() const { return captions_; }

    int RunModal(Dialog& dialog) override;

private:
    DialogHost* previous_;
    std::deque<Step> steps_;
    std::vector<std::string> captions_;
};

} // namespace ui
