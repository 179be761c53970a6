/*
 * Gathers the window's parts into the one structure through which transfer reaches them, creating
 * none of them. Six slots go to the window's services object and the others to adapters the window
 * holds. The remote monitor and log adapters fill several slots each, because they implement
 * several interfaces.
 */
#include "app/transfer/WindowTransferPeers.h"

#include "app/LogWindow.h"
#include "app/transfer/WindowDayFiles.h"
#include "app/transfer/WindowDrillingRun.h"
#include "app/transfer/WindowPackageCopies.h"
#include "app/transfer/WindowRemoteMonitor.h"
#include "app/transfer/WindowTransferLog.h"
#include "app/transfer/WindowWellReopening.h"

TransferPeers WindowTransferPeers(LogWindow& window)
{
    WindowServices& services = window.windowServices;
    // Every adapter is dereferenced here, so all of them must exist before the call. Designated
    // initializers have to follow the order in which TransferPeers declares its members.
    return TransferPeers{.session = services,
                         .installation = services,
                         .notices = services,
                         .redraws = services,
                         .clock = services,
                         .edits = services,
                         .dayFiles = *window.transferDayFiles,
                         .drilling = *window.transferDrillingRun,
                         .reopening = *window.transferReopening,
                         .remoteMonitor = *window.transferRemoteMonitor,
                         .liveUpdates = *window.transferRemoteMonitor,
                         .copies = *window.transferPackageCopies,
                         .log = *window.transferLog,
                         .curves = *window.transferLog,
                         .pictures = *window.transferLog,
                         .sendParts = *window.transferLog};
}
