#pragma once

#include <cstdint>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/RECORD.h"

class LogWindow;

// The gas label dialog: one check box per gas of one depth record. A gas stored negative is
// labelled on the log at that depth; Save sets or clears those signs and nothing else.
class LabelGasDlg : public ui::Dialog {
public:
    static constexpr int kFirstGasBox = 101; // boxes 101 to 108: total gas, C1 .. NC5
    static constexpr int kTitle = 109;

    LabelGasDlg(LogWindow& owner, RECORD& record);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    RECORD& record_;
};

// Gives `fresh` the label signs of `labelled` for the eight gases, keeping fresh's magnitudes;
// a gas of 0 stays 0.
void ApplyGasLabelSigns(RECORD& fresh, const RECORD& labelled);

// Runs the gas label dialog on the depth record of a depth and, on Save, writes the label signs
// into the record as the file holds it then. 1 when a change was written.
int LabelGasesAtDepth(LogWindow& window, int32_t depth);
