// The stop side of the WITS links.
#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionTicks.h"
#include "common/TimerIds.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "platform/sys/FileOps.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/readouts/WitsDisplayDlg.h"

namespace {

} // namespace

int Wits::Close(bool keep)
{
    Acquisition& acq = owner_;
    if (relayPort > 0 && acq.relayInUse)
        (void)acq.SetBypassRelay(relayPort, 1);
    acq.relayInUse = false;

    if (!keep) {
        acq.ticks.StopTicks(kWitsTimer);
        EndRemoteCopy();
        // The staged samples are the link's own batch for the remote monitor, not a file of the
        // well; the delete still passes the platform's check of a well another copy holds.
        (void)sys::DeleteFile(RemoteStagingPath(acq.Store()));
        if (acq.gasMonitor)
            acq.gasMonitor->CloseBypassOutput();
        CloseTcpClient();
        if (tcpServer)
            (void)acq.StopWitsServer();
        acq.useWitsGas = false;
        acq.useWitsDepth = 0;
        StoreWindowPlaces();
        gasWindow.reset();
        gasValues.fill(0);
        acq.currentFootGas.fill(0);
        acq.item1222Peak = 0;
        acq.item0133Peak = 0;
        acq.item0170Peak = 0;
        acq.witsDataReceived = false;
        ClearSurfaceLag();
        resistivityPeaks.fill(0);
        depthFollower = {};
    }

    if (connection) {
        (void)CloseConnection(connection);
        connection = 0;
    }
    if (keep)
        return 1;

    if (feedWindow)
        feedWindow->ShowWindow(false);
    feedWindow.reset();
    acq.useWitsDepth = 0;
    return 1;
}

void Wits::StoreWindowPlaces()
{
    Acquisition& acq = owner_;
    GASMONCFG record;
    // A settings file that could not be read is not replaced by one made of window places.
    if (acq.ReadGasMonCfg(record) != 1)
        return;
    if (feedWindow) {
        const gfx::Rect place = feedWindow->WindowRect();
        record.witsWindowX = place.left;
        record.witsWindowY = place.top;
    }
    if (gasWindow) {
        const gfx::Rect place = gasWindow->WindowRect();
        record.linkGasWindowX = place.left;
        record.linkGasWindowY = place.top;
    }
    (void)acq.WriteGasMonCfg(record);
}
