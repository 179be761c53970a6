#pragma once

#include <string>

#include "app/shell/NEWFILEPARAMS.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/settings/WELLSETTINGS.h"

class DVEdit;
class LogWindow;

// "DREVANO..New Well File": the name, start depth and scales of a new well, or the name and
// kick-off depth of a plug-back. Create validates and runs the creator before the dialog closes.
class NewFileDlg final : public ui::Dialog {
public:
    static constexpr int kNameEdit = 101;
    static constexpr int kDepthEdit = 102;
    static constexpr int kKeepCopyCheck = 103;
    static constexpr int kLatOrStGroup = 104;
    static constexpr int kRopScaleCombo = 105;
    static constexpr int kGasScaleCombo = 106;
    static constexpr int kInstructions = 107;
    static constexpr int kDepthLabel = 108;
    static constexpr int kLateralRadio = 109;
    static constexpr int kArchiveNotice = 110;
    static constexpr int kSidetrackRadio = 111;
    static constexpr int kDualGasGridCheck = 112;
    static constexpr int kSandShaleOnlyCheck = 140;
    static constexpr int kNameLimit = 60;
    static constexpr int kDepthLimit = 10;

    enum Mode { kNewWell = 0, kPlugBack = 1 };

    NewFileDlg(LogWindow& owner, const WELLSETTINGS& templ, int mode);

    const NEWFILEPARAMS& Params() const { return params_; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void FillRopScales();
    void FillGasScales();
    // The typed name as a .dvw of the data folder, cleaned; empty when refused (shown).
    std::string CheckedName();

    LogWindow& owner_;
    const WELLSETTINGS& templ_;
    int mode_;
    NEWFILEPARAMS params_;
    DVEdit* depthEdit_;
};
