// "Custom Wits" (command 51939), which starts and stops the custom WITS link, and the link's
// posted serial reply.
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "common/CommandIds.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/status/TOOLBAR.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/WellStore.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wits/LinkToolbar.h"
#include "wits/Wits.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"

namespace {

// The well remembers whether drilling mode starts the link again.
void SaveCustomWitsOn(Acquisition& acq, WELLSETTINGS& settings, bool on)
{
    settings.customWitsOn = on ? 1 : 0;
    (void)acq.Store().SaveWellSettings(settings);
}

} // namespace

void WitsLinks::CmCustomWits()
{
    Acquisition& acq = this->acq();
    if (acq.tgaWits)
        acq.ToggleTgaWits();
    if (acq.Store().derivedWell) {
        ui::MessageBox("Can Not enable wits in a TVD file", "");
        return;
    }
    WELLSETTINGS settings;
    const bool settingsRead = acq.Store().LoadWellSettings(settings) == 1;

    if (acq.customWits) {
        acq.customWits->massSpectrometer = false;
        acq.frame.CheckMenuItem(kCmCustomWits, false);
        (void)acq.customWits->Stop();
        acq.customWits.reset();
        if (settingsRead)
            SaveCustomWitsOn(acq, settings, false);
        // Strokes the link fed stop with it; lag by strokes that runs on them goes off.
        const LogTime* clock = acq.driller ? acq.driller->rigClock.get() : nullptr;
        if (clock && clock->strokes && acq.strokesFromWits != 0 && !acq.witsLink)
            acq.ToggleLagByStrokes();
        if (acq.driller && !acq.driller->toolbar && !acq.witsLink)
            CreateLinkToolbar(acq);
        return;
    }

    acq.customWits = std::make_unique<CUSTWITS>(acq);
    if (acq.customWits->Start() == 1) {
        if (settingsRead)
            SaveCustomWitsOn(acq, settings, true);
        acq.frame.CheckMenuItem(kCmCustomWits, true);
        // The link's feed decides on and off bottom while it runs.
        if (acq.driller)
            acq.driller->toolbar.reset();
        return;
    }
    ui::MessageBox("cust wits dlg opening fail", "");
    if (settingsRead)
        SaveCustomWitsOn(acq, settings, false);
    acq.customWits.reset();
}

void WitsLinks::EvCustomWitsData(std::uintptr_t, std::intptr_t lParam)
{
    if (acq().customWits)
        (void)acq().customWits->ReceiveSerialReply(lParam);
}
