/*
 * Builds and tears down the main window and ties its subsystems together. Each subsystem gets its
 * access to the window through small peer objects that hold a reference back to it, so the window
 * must outlive them and stay at one address. Timer ticks arrive in EvTimer, and posted messages
 * pass through one queue to Dispatch. The constructor registers that queue for driver notices once
 * it exists, and the destructor stops acquisition before withdrawing it.
 */
#include "app/LogWindow.h"

#include "app/acquisition/WindowAcquisitionPeers.h"
#include "app/acquisition/WindowDrillingServices.h"
#include "app/charts/WindowChartPeers.h"
#include "app/export/WindowLogImageScreen.h"
#include "app/las/WindowLasFrame.h"
#include "app/las/WindowLasImportPeers.h"
#include "app/las/WindowLasPeers.h"
#include "app/painting/WindowLayers.h"
#include "app/painting/WindowOverlay.h"
#include "app/reports/WindowEndOfWellSources.h"
#include "app/reports/WindowReportPeers.h"
#include "app/reports/WindowReportPrinter.h"
#include "app/transfer/WindowDayFiles.h"
#include "app/transfer/WindowDrillingRun.h"
#include "app/transfer/WindowPackageCopies.h"
#include "app/transfer/WindowRemoteMonitor.h"
#include "app/transfer/WindowTransferLog.h"
#include "app/transfer/WindowTransferPeers.h"
#include "app/transfer/WindowWellReopening.h"
#include "app/dialogs/DV_MESSAGE_DLG.h"
#include "app/dialogs/HelpDlg.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/dialogs/STATUSDLG.h"
#include "fieldbus/DriverNotices.h"
#include "app/view/PopupWindow.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/outputs/LAGBYPASS.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TimerHost.h"
#include "transfer/live/DV_LIVEDLG.h"
#include "wits/Wits.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"

// Members initialise in the order the class declares them, not the order written here. A peer
// pointer must therefore be declared before the subsystem whose initialiser dereferences it:
// acquisitionPeers before acquisition, chartPeers before charts, the three LAS peers, curves and
// acquisition before las, logImageScreen before logImageExport. An object passed several times in
// a row fills several interface parameters: lasPeers serves as both curve sources and log facts,
// and lasImportPeers as five import interfaces.
LogWindow::LogWindow(ui::MessageQueue::Delivery delivery)
    : WellStore(*this, *this),
      LogRenderer(paintView, this, this),
      acquisitionPeers(std::make_unique<WindowAcquisitionPeers>(*this, PageGeometry())),
      acquisition(windowServices, windowServices, windowServices, windowServices,
                  windowServices, windowServices,
                  {*acquisitionPeers, *acquisitionPeers, *acquisitionPeers, *acquisitionPeers,
                   *acquisitionPeers}),
      transferDayFiles(std::make_unique<WindowDayFiles>(*this)),
      transferDrillingRun(std::make_unique<WindowDrillingRun>(*this)),
      transferReopening(std::make_unique<WindowWellReopening>(*this)),
      transferRemoteMonitor(std::make_unique<WindowRemoteMonitor>(*this)),
      transferPackageCopies(std::make_unique<WindowPackageCopies>(*this)),
      transferLog(std::make_unique<WindowTransferLog>(*this)),
      transfer(WindowTransferPeers(*this)),
      chartPeers(std::make_unique<WindowChartPeers>(*this)),
      charts(windowServices, windowServices, windowServices, windowServices, windowServices,
             windowServices, windowServices, windowServices, *chartPeers, *chartPeers,
             *chartPeers),
      lasFrame(std::make_unique<WindowLasFrame>(*this)),
      lasPeers(std::make_unique<WindowLasPeers>(*this)),
      lasImportPeers(std::make_unique<WindowLasImportPeers>(*this)),
      las(windowServices,
          windowServices,
          windowServices,
          windowServices,
          windowServices,
          windowServices,
          windowServices,
          windowServices,
          curves,
          *lasFrame,
          *lasPeers,
          *lasPeers,
          {*lasImportPeers, *lasImportPeers, *lasImportPeers, *lasImportPeers, *lasImportPeers,
           acquisition}),
      endOfWellSources(std::make_unique<WindowEndOfWellSources>(*this)),
      reportPeers(std::make_unique<WindowReportPeers>(*this)),
      reportPrinter(std::make_unique<WindowReportPrinter>(*this)),
      reports(windowServices, windowServices, windowServices, windowServices, windowServices,
              windowServices, windowServices, *this, *endOfWellSources, *reportPeers,
              *reportPeers, *reportPeers, *reportPrinter),
      paintOverlay(std::make_unique<WindowOverlay>(*this)),
      paintLayers(std::make_unique<WindowLayers>(*this)),
      logImageScreen(std::make_unique<WindowLogImageScreen>(*this)),
      logImageExport(windowServices, windowServices, *logImageScreen),
      timers(std::make_unique<ui::TimerHost>([this](int id) { EvTimer(id); })),
      messages(std::make_unique<ui::MessageQueue>(
          [this](const ui::PostedMessage& message) {
              // The check is made at delivery, not at posting, because a notice can go stale while
              // it waits in the queue; such a message is dropped without reaching Dispatch.
              if (!IsStaleDriverNotice(message))
                  Dispatch(message);
          },
          delivery))
{
    // Set in the body, when all members exist, rather than passed to the constructor of
    // acquisition.
    acquisition.services = std::make_unique<WindowDrillingServices>(*this);
    // Must follow the creation of messages, which is dereferenced here; the destructor undoes it
    // with the same queue.
    RegisterNoticeQueue(*messages);
}

// This body runs before any member is destroyed, so the subsystems, their peers and the queue are
// all still there during the shutdown. Deleting helpWindow is harmless when it is null.
LogWindow::~LogWindow()
{
    // The game port's and the stroke threads post into the message queue, which goes first.
    acquisition.Shutdown();
    // Withdrawn while the queue still exists, since the registration refers to an object that is
    // destroyed right after this body.
    UnregisterNoticeQueue(*messages);
    // The help window outlives no window: it would empty a slot that is gone.
    delete helpWindow;
}

// Facets reach the rest of the window through win(); defined here, where LogWindow is complete.
#define DEFINE_FACET_WIN(Facet)                                                                   \
    LogWindow& Facet::win() { return static_cast<LogWindow&>(*this); }                           \
    const LogWindow& Facet::win() const { return static_cast<const LogWindow&>(*this); }

// The downcast holds only because each facet is a base of LogWindow; on a facet object that is not
// part of a LogWindow it would be undefined. A new facet that declares win() needs its own line
// here, before the macro is undefined.
DEFINE_FACET_WIN(DataEntry)
DEFINE_FACET_WIN(PrintHost)
DEFINE_FACET_WIN(HorizontalHost)
DEFINE_FACET_WIN(SettingsHost)
DEFINE_FACET_WIN(CurveHost)

#undef DEFINE_FACET_WIN
