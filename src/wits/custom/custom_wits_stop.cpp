// The custom WITS link's stop: the connection, timer 8 and the TCP side close, and the last
// depth sent and the window places are kept in "gasmon.cfg" for the next start.
#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionTicks.h"
#include "common/TimerIds.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/readouts/WitsDisplayDlg.h"

int CUSTWITS::Stop(bool keep)
{
    Acquisition& acq = owner_;
    if (connection) {
        (void)CloseConnection(connection);
        connection = 0;
        if (keep)
            return 1;
    }
    acq.ticks.StopTicks(kCustomWitsTimer);
    acq.lithologyResendPending = false;
    (void)CloseTcpClient();
    if (acq.custWitsServer)
        (void)acq.StopCustWitsServer();

    StoreWindowPlaces();

    gasValues.fill(0);
    massSpecValues.fill(0);
    outgoingGas.fill(0);
    componentFractions.fill(0);
    if (!acq.witsLink) {
        acq.currentFootGas.fill(0);
        acq.currentFootGas[0] = -1;
    }
    clientConnected = false;
    return 1;
}

void CUSTWITS::StoreWindowPlaces()
{
    Acquisition& acq = owner_;
    GASMONCFG record;
    // A settings file that could not be read is not replaced by one made of window places.
    const bool valid = acq.ReadGasMonCfg(record) == 1;
    if (valid)
        record.custWitsLastDepth = lastDepthSent;
    if (feedWindow) {
        const gfx::Rect place = feedWindow->WindowRect();
        feedWindowPlace = {place.left, place.top};
        feedWindow->ShowWindow(false);
        feedWindow.reset();
    }
    if (gasWindow) {
        const gfx::Rect place = gasWindow->WindowRect();
        gasWindowPlace = {place.left, place.top};
        gasWindow->ShowWindow(false);
        gasWindow.reset();
    }
    if (!valid)
        return;
    record.custWitsWindowX = feedWindowPlace[0];
    record.custWitsWindowY = feedWindowPlace[1];
    record.linkGasWindowX = gasWindowPlace[0];
    record.linkGasWindowY = gasWindowPlace[1];
    (void)acq.WriteGasMonCfg(record);
}
