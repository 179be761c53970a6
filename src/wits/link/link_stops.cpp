// The stop side of the WITS links.
#include "MBAPI.h"
#include "app/LogWindow.h"
#include "common/TimerIds.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/TimerHost.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/readouts/WitsDisplayDlg.h"

namespace {

} // namespace

int Wits::Close(bool keep)
{
    LogWindow& w = owner_;
    if (relayPort > 0 && w.acquisition.relayInUse)
        (void)w.acquisition.SetBypassRelay(relayPort, 1);
    w.acquisition.relayInUse = false;

    if (!keep) {
        w.timers->KillTimer(kWitsTimer);
        EndRemoteCopy();
        (void)sys::DeleteFile(RemoteStagingPath(w));
        if (w.acquisition.gasMonitor)
            w.acquisition.gasMonitor->CloseBypassOutput();
        CloseTcpClient();
        if (tcpServer)
            (void)w.acquisition.StopWitsServer();
        w.acquisition.useWitsGas = false;
        w.acquisition.useWitsDepth = 0;
        StoreWindowPlaces();
        gasWindow.reset();
        gasValues.fill(0);
        w.acquisition.currentFootGas.fill(0);
        w.acquisition.item1222Peak = 0;
        w.acquisition.item0133Peak = 0;
        w.acquisition.item0170Peak = 0;
        w.acquisition.witsDataReceived = false;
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
    w.acquisition.useWitsDepth = 0;
    return 1;
}

void Wits::StoreWindowPlaces()
{
    LogWindow& w = owner_;
    GASMONCFG record;
    // A settings file that could not be read is not replaced by one made of window places.
    if (w.acquisition.ReadGasMonCfg(record) != 1)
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
    (void)w.acquisition.WriteGasMonCfg(record);
}
