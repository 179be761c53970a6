// The two commands that edit the custom WITS connection settings: the custom link's setup and the
// WITS link's TCP setup.
#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "wits/setup/CustWitsCfgDlg.h"

namespace {

// True when the user saved the record.
bool EditCustWitsCfg(LogWindow& w, CustWitsForm form, CUSTWITSCFG& record)
{
    w.acquisition.ReadCustWitsCfg(record);
    CustWitsCfgDlg dialog(DialogParent(w.surface), w, CustWitsCfgDlg::kResourceId, form, record);
    return dialog.Execute() == ui::IDOK;
}

} // namespace

void WitsLinks::CmCustomWitsSetup()
{
    LogWindow& w = win();
    CUSTWITSCFG record;
    if (!EditCustWitsCfg(w, CustWitsForm::Custom, record))
        return;
    WriteCustWitsCfg(record);
    if (!acq().customWits)
        return;
    ui::MessageBox("You must restart the custom wits feed for changes to take affect", "");
    CmCustomWits();
}

void WitsLinks::CmWitsConnection()
{
    LogWindow& w = win();
    if (w.derivedWell) {
        ui::MessageBox("Can Not enable wits in a TVD file", "");
        return;
    }
    CUSTWITSCFG record;
    if (!EditCustWitsCfg(w, CustWitsForm::Tcp, record))
        return;
    WriteCustWitsCfg(record);
    if (acq().witsLink)
        RestartWitsLink();
}
