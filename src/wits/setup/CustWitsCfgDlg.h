// wits/setup: the custom WITS connection settings: their file, dialog 67, its controls and rules.
#pragma once

#include <QRect>

#include <utility>
#include <vector>

#include "platform/ui/dialogs/Dialog.h"
#include "wits/setup/CUSTWITSCFG.h"
#include "wits/setup/CustWitsControls.h"
#include "wits/setup/CustWitsRules.h"

class Acquisition;

// The custom WITS connection settings (dialog 67), in the custom link's form or the WITS link's
// TCP form. It edits the caller's record; the caller writes it when the dialog ends with IDOK.
// What the controls show comes from the rules of CustWitsRules.h.
class CustWitsCfgDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 67;

    CustWitsCfgDlg(QWidget* parent, Acquisition& owner, int resourceId, CustWitsForm form,
                   CUSTWITSCFG& record);
    ~CustWitsCfgDlg() override;

protected:
    void SetupWindow() override;
    bool CanClose() override;
    // The number boxes the form shows hold numbers in range; the first that does not is refused.
    bool BoxesHoldNumbers();

private:
    void CbnConnectionMode();
    void CbnBaudRate();
    void CmTcpSwitch();
    void CmServer();
    void CmSendLithOut();
    void CmExtendedWitsOut();
    void CmSendNow();
    void CmExportMassSpec();
    void CmSmoothMassSpec();

    CustWitsFacts Facts() const;
    // What the user changed (boxes, edits, list choices) into the control states, and back.
    void TakeUserInput();
    void ShowControls();
    void CloseEmptyRows();
    // The window's switch follows the record whenever the controls were stored.
    void TakeTgaSwitch();

    Acquisition& owner_;
    CustWitsForm form_;
    CUSTWITSCFG& record_;
    CustWitsControls controls_;
    int fullWidth_;
    // Where the resource places each control: the rows a form leaves empty close up from these.
    std::vector<std::pair<QWidget*, QRect>> resourcePlaces_;
    int fullHeight_;
};
