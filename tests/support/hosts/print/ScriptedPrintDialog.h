// support/hosts/print: the scripted stand-in for the user at the print dialog.
#pragma once

#include <deque>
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

    void Answer(bool print) { answers_.push_back(print); }
    int Shown() const { return shown_; }
    // The file the last dialog showed for a device that writes one; empty for other devices.
    const std::string& OfferedFile() const { return offered_; }

    bool Run(Printer& printer) override;

private:
    PrintDialogHost* previous_;
    std::deque<bool> answers_;
    int shown_ = 0;
    std::string offered_;
};

} // namespace print
