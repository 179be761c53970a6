#pragma once

#include <vector>

#include "charts/gas/CHARTSAMPLE.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GASSAMPLE.h"
#include "gasmon/setup/GasSetupRules.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wits/setup/CustWitsControls.h"

class Acquisition;

// The gas monitor setup (dialog 40). It edits the caller's record; only Save (and the ratio
// buttons, which save) write the file, the well settings and the running objects' values.
// What the controls show comes from GasSetupStates.
class AutoGasDlg final : public ui::Dialog {
public:
    AutoGasDlg(QWidget* parent, Acquisition& acq, GASMONCFG& record, int resourceId);
    ~AutoGasDlg() override;

    // Validates, stores the controls, hands the values on and writes; false after a message.
    bool Save();

protected:
    void SetupWindow() override;

private:
    void CbnInstrumentType();
    void CmRatioMode();
    void EvCycleTimeKillFocus();
    void EvSurfaceLagKillFocus();
    void EvC1ElutionKillFocus();
    void CmSriIntegrator();
    void CmBaselineMode();
    void CmDepthOnAcromag();
    void CmDvControl();
    void CmUseTcWhenHigh();
    void CmPlotSummary();
    void CmClearRatios();
    void CmAdvanced();
    void CmBrowseIntegratorFile();
    void CmHelp();
    // The calibration and the requests to the running monitor.
    void CmCalibrate();
    void CmSetChromSpan();
    void CmSampleNow();
    void CmCloseBlock();
    void CmIsoSampleNow();
    void CmOpenClear();
    // The gas and chart data listings and their text files.
    enum class Listing { kGas, kChart };
    void CmViewGasData();
    void CmViewChartData();
    void ToggleListing(Listing kind);
    void ShowListing();
    void CmSaveToFile();
    void ReleaseListings();

    GasSetupFacts Facts() const;
    void TakeUserInput();
    void ShowControls();
    // The values Save hands to a running gas monitor before ApplySettings.
    void HandToRunningMonitor();
    // The values Save hands to a running WITS link and custom WITS link.
    void HandToRunningLinks();

    Acquisition& acq_;
    GASMONCFG& record_;
    WELLSETTINGS wellSettings_{};
    CustWitsControls controls_;
    bool extendedWitsFields_ = false;
    Listing listingKind_ = Listing::kGas;
    std::vector<GASSAMPLE> gasListing_;   // the records of the listing shown; empty when released
    std::vector<CHARTSAMPLE> chartListing_;
};
