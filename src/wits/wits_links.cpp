// The WITS link's commands and its posted reply.
#include <QCursor>
#include <QGuiApplication>

#include <chrono>
#include <thread>

#include "MBAPI.h"
#include "acquisition/AcquisitionFrame.h"
#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/status/TOOLBAR.h"
#include "gasmon/GasDisplayDlg.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/Wits.h"
#include "wits/readouts/WitsDisplayDlg.h"
#include "wits/LinkToolbar.h"
#include "wits/WitsLinks.h"
#include "wits/tcp/TextClient.h"

namespace {

// The drilling status toolbar that the link's stop brings back, relative to the main window.
constexpr gfx::Rect kWitsToolbarPlace{300, 130, 300 + 132, 130 + 50};

// The wait cursor while the link restarts; nothing when no application runs.
class WaitCursor {
public:
    WaitCursor()
    {
        if (qGuiApp)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (qGuiApp)
            QGuiApplication::restoreOverrideCursor();
    }
    // Each override must be restored exactly once; a copy would restore it a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Loads the stored settings first, so that the save changes the switch and leaves the other fields
// as they were.
void SaveWitsOnSwitch(Acquisition& acq, bool on)
{
    WELLSETTINGS settings;
    (void)acq.Store().LoadWellSettings(settings);
    settings.witsLinkOn = on ? 1 : 0;
    (void)acq.Store().SaveWellSettings(settings);
}

void RecreateToolbar(LogWindow& w)
{
    if (!w.acquisition.driller)
        return;
    // The old toolbar goes even when toolbarOff is set; the setting only keeps a new one from
    // being made.
    w.acquisition.driller->toolbar.reset();
    if (w.acquisition.toolbarOff)
        return;
    CreateLinkToolbar(w);
}

} // namespace

void CreateLinkToolbar(LogWindow& w)
{
    if (!w.acquisition.driller)
        return;
    // Replaces a toolbar that is already there. The place moves with the main window: with
    // windowLeft and windowTop at 10 it spans 310 to 442 across and 140 to 190 down.
    w.acquisition.driller->toolbar = std::make_unique<TOOLBAR>(w.acquisition);
    w.acquisition.driller->toolbar->Create(
        gfx::Rect{w.windowLeft + kWitsToolbarPlace.left, w.windowTop + kWitsToolbarPlace.top,
                  w.windowLeft + kWitsToolbarPlace.right, w.windowTop + kWitsToolbarPlace.bottom});
}

Wits::Wits(Acquisition& owner) : owner_(owner)
{
    // Each new link starts with all periods at -1, so none from an earlier link carries over.
    for (auto& period : owner.witsStrokePeriodMs)
        period = -1;
}

Wits::~Wits()
{
    // A window that goes while the link runs still lets go of the port.
    if (connection)
        (void)CloseConnection(connection);
}

// Works as a switch: with no link it makes and opens one, otherwise it stops the running one. A
// derived well is turned away before either.
void WitsLinks::CmWitsMonitor()
{
    Acquisition& acq = this->acq();
    if (acq.Store().derivedWell) {
        ui::MessageBox("Can Not enable wits in a TVD file", "");
        return;
    }
    WELLSETTINGS settings;
    (void)acq.Store().LoadWellSettings(settings);

    if (!acq.witsLink) {
        // Read before the link is made, so that a failed Open can put the old value back.
        const int32_t depthBefore = acq.useWitsDepth;
        acq.witsLink = std::make_unique<Wits>(acq);
        if (acq.witsLink->Open() != 1) {
            // A link that did not start feeds neither depth nor gas.
            acq.witsLink.reset();
            acq.useWitsDepth = depthBefore;
            acq.useWitsGas = false;
        } else {
            // The toolbar goes when depth comes from the link and not from the dongle;
            // RecreateToolbar brings it back at the stop.
            if (acq.useWitsDepth != 0 && settings.witsDepthFromDongle == 0 && acq.driller)
                acq.driller->toolbar.reset();
            // Saved only after a successful Open, so a failed start leaves the stored switch
            // alone.
            SaveWitsOnSwitch(acq, true);
            acq.Window().CheckMenuItem(kCmWitsMonitor, true);
        }
        (void)acq.Window().RebuildMenu(-1);
        return;
    }

    // Both the driller and its clock may be absent, in which case the stroke step is skipped.
    const LogTime* clock = acq.driller ? acq.driller->rigClock.get() : nullptr;
    // This step and the custom link's command run before Close, while witsLink still exists.
    if (clock && clock->strokes && acq.strokesFromWits != 0)
        acq.ToggleLagByStrokes();
    if (acq.customWits && acq.customWits->mode == kCustomRelayMode)
        CmCustomWits();
    acq.witsLink->Close();
    acq.witsLink.reset();
    // Cleared at the stop whatever it was before; the value from before the start is restored only
    // when Open fails.
    acq.useWitsDepth = 0;
    SaveWitsOnSwitch(acq, false);
    acq.Window().CheckMenuItem(kCmWitsMonitor, false);
    RecreateToolbar(acq.Window());
}

// A message can arrive when the link is already gone, so it is dropped then; EvWitsTcpReply does
// the same.
void WitsLinks::EvWitsData(std::uintptr_t, std::intptr_t lParam)
{
    if (acq().witsLink)
        acq().witsLink->ReceiveSerialReply(lParam);
}

void WitsLinks::EvWitsTcpReply(std::uintptr_t, std::intptr_t)
{
    if (acq().witsLink)
        acq().witsLink->TakeClientOutcome();
}

// Answers 0 only when the data folder holds no .txt file; 1 does not mean that something was
// deleted.
int WitsLinks::DeleteOldWitsTextFiles()
{
    Acquisition& acq = this->acq();
    const std::string today = acq.localClock.DateTag(false);
    const std::string yesterday = acq.localClock.DateTag(true);
    const std::vector<sys::FoundFile> texts =
        sys::FindFiles(sys::JoinPath(acq.Store().dataFolder, "*.txt"));
    if (texts.empty())
        return 0;
    // The traffic and error logs of the links ("CUSTWITSDATA" too) are kept for two days.
    for (const sys::FoundFile& text : texts) {
        // Other .txt files in the folder are left alone whatever their age. Age is judged by the
        // date tag in the name, not by the file's own time.
        const bool linkLog = sys::ContainsNoCase(text.name, "WITSDATA") ||
                             sys::ContainsNoCase(text.name, "ERROR");
        if (!text.isFolder && linkLog && !sys::ContainsNoCase(text.name, today) &&
            !sys::ContainsNoCase(text.name, yesterday))
            (void)acq.Window().transfer.DeleteFiles(
                sys::JoinPath(acq.Store().dataFolder, text.name), {}, false);
    }
    return 1;
}

// Closes and reopens the same Wits object, so the menu mark and the stored switch are not touched
// as they are in CmWitsMonitor.
void WitsLinks::RestartWitsLink()
{
    if (!acq().witsLink)
        return;
    // Lives to the end of the method, so the cursor covers the one-second sleep, which blocks the
    // calling thread, and the reopening.
    const WaitCursor wait;
    acq().witsLink->Close();
    // The port and the far end get a moment before the link takes them again.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Open answers 1 for success only; after anything else the link is dropped, and later messages
    // find none.
    if (acq().witsLink->Open() != 1)
        acq().witsLink.reset();
}
