// support/hosts/print: the scripted stand-in for the user at the print dialog.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/print/PrintDialog.h"

namespace print {

// The print-dialog host of the tests: installs itself for its lifetime and answers each print
// dialog from its queue (an empty queue is Cancel), counting the dialogs shown.
class ScriptedPrintDialog final : public PrintDialogHost {
public:
    ScriptedPrintDialog();
    ~ScriptedPrintDialog() override;
    ScriptedPrintDialog(const ScriptedPrintDialog&) = delete;
    ScriptedPrintDialog& operator=(const ScriptedPrintDialog&) = delete;

    void Answer(bool print) { answers_.push_back({print, nullptr}); }
    // Print, after the choice has changed the printer as the user's clicks would (another
    // queue chosen from the list).
    void AnswerPrint(std::function<void(Printer&)> choice)
    {
        answers_.push_back({true, std::move(choice)});
    }
    // The queue of that name chosen from the dialog's list.
    static std::function<void(Printer&)> ChooseQueue(const std::string& name);
    int Shown() const { return shown_; }
    // The file the last dialog showed for a device that writes one; empty for other devices.
    const std::string& OfferedFile() const { return offered_; }

    bool Run(Printer& printer) override;

private:
    PrintDialogHost* previous_;
    struct Answered {
        bool print;
        std::function<void(Printer&)> choice;
    };
    std::deque<Answered> answers_;
    int shown_ = 0;
    std::string offered_;
};

} // namespace print
