// support/hosts/print: the scripted stand-in for the user at the page set-up dialog.
#pragma once

#include <deque>
#include <functional>

#include "platform/print/PrintDialog.h"

namespace print {

// The page set-up host of the tests: installs itself for its lifetime and answers each dialog
// from its queue (an empty queue is Cancel). An answer of OK first lets its choice change the
// printer, as the user's clicks would.
class ScriptedPageSetup final : public PageSetupDialogHost {
public:
    using Choice = std::function<void(Printer&)>;

    ScriptedPageSetup();
    ~ScriptedPageSetup() override;
    ScriptedPageSetup(const ScriptedPageSetup&) = delete;
    ScriptedPageSetup& operator=(const ScriptedPageSetup&) = delete;

    void AnswerOk(Choice choice) { answers_.push_back(std::move(choice)); }
    void AnswerCancel() { answers_.push_back(nullptr); }
    int Shown() const { return shown_; }

    bool Run(Printer& printer) override;

private:
    PageSetupDialogHost* previous_;
    std::deque<Choice> answers_;
    int shown_ = 0;
};

} // namespace print
