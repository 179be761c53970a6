// The two commands that edit the custom WITS connection settings: the custom link's setup and the
// WITS link's TCP setup.
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "common/DialogParent.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "wellfile/WellStore.h"
#include "wits/setup/CustWitsCfgDlg.h"

namespace {

// True when the user saved the record.
bool EditCustWitsCfg(Acquisition& acq, CustWitsForm form, CUSTWITSCFG& record)
{
    acq.ReadCustWitsCfg(record);
    CustWitsCfgDlg dialog(DialogParent(acq.frame.Surface()), acq, CustWitsCfgDlg::kResourceId,
                          form, record);
    return dialog.Execute() == ui::IDOK;
}

} // namespace

void WitsLinks::CmCustomWitsSetup()
{
    Acquisition& acq = this->acq();
    CUSTWITSCFG record;
    if (!EditCustWitsCfg(acq, CustWitsForm::Custom, record))
        return;
    WriteCustWitsCfg(record);
    if (!acq.customWits)
        return;
    ui::MessageBox("You must restart the custom wits feed for changes to take affect", "");
    CmCustomWits();
}

void WitsLinks::CmWitsConnection()
{
    Acquisition& acq = this->acq();
    if (acq.Store().derivedWell) {
        ui::MessageBox("Can Not enable wits in a TVD file", "");
        return;
    }
    CUSTWITSCFG record;
    if (!EditCustWitsCfg(acq, CustWitsForm::Tcp, record))
        return;
    WriteCustWitsCfg(record);
    if (acq.witsLink)
        RestartWitsLink();
}
