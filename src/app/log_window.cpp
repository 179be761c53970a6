#include "app/LogWindow.h"

#include "app/dialogs/DV_MESSAGE_DLG.h"
#include "app/dialogs/HelpDlg.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/dialogs/STATUSDLG.h"
#include "app/shell/DriverNotices.h"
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

LogWindow::LogWindow(ui::MessageQueue::Delivery delivery)
    : WellStore(*this, *this),
      LogRenderer(paintView, this, this),
      timers(std::make_unique<ui::TimerHost>([this](int id) { EvTimer(id); })),
      messages(std::make_unique<ui::MessageQueue>(
          [this](const ui::PostedMessage& message) {
              if (!IsStaleDriverNotice(message))
                  Dispatch(message);
          },
          delivery))
{
    RegisterNoticeQueue(*messages);
}

LogWindow::~LogWindow()
{
    // The game port's and the stroke threads post into the message queue, which goes first.
    acquisition.Shutdown();
    UnregisterNoticeQueue(*messages);
    // The help window outlives no window: it would empty a slot that is gone.
    delete helpWindow;
}

// Facets reach the rest of the window through win(); defined here, where LogWindow is complete.
#define DEFINE_FACET_WIN(Facet)                                                                   \
    LogWindow& Facet::win() { return static_cast<LogWindow&>(*this); }                           \
    const LogWindow& Facet::win() const { return static_cast<const LogWindow&>(*this); }

DEFINE_FACET_WIN(DataEntry)
DEFINE_FACET_WIN(PrintHost)
DEFINE_FACET_WIN(HorizontalHost)
DEFINE_FACET_WIN(SettingsHost)
DEFINE_FACET_WIN(CurveHost)

#undef DEFINE_FACET_WIN
