// The custom WITS link's start: its settings, window places, connection, windows and timer 8.

#include <algorithm>

#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/AcquisitionTicks.h"
#include "wits/readouts/LogFocus.h"
#include "wits/readouts/ReadoutPlaces.h"
#include "fieldbus/DriverNotices.h"
#include "common/TimerIds.h"
#include "common/WindowMessages.h"
#include "drilling/Driller.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wits/Wits.h"
#include "wits/analyser/TestGasResponses.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/custom/CustomWitsDepths.h"
#include "wits/readouts/WitsDisplayDlg.h"
#include "wits/setup/CUSTWITSCFG.h"
#include "wits/tcp/TextClient.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

// Brings the custom link up: Start reads the settings, opens TCP or the serial port, opens the
// windows and starts the timer. The settings steps fill members that the later steps rely on, so
// they must come before the connection and the windows. A failed connection makes Start return 0,
// and CmCustomWits then discards the link. In serial use the connection handle belongs to the
// link, with 0 meaning none; the destructor closes whatever is still open.
constexpr std::array<uint32_t, 6> kCustomBaudRates{4800, 9600, 19200, 38400, 57600, 115200};
constexpr uint16_t kDefaultReplyTimeOutMs = 1500;
constexpr int32_t kDefaultTickMs = 2000;
// Over TCP an interval of 11 s or more is taken as the default tick.
constexpr float kLongestTcpIntervalSeconds = 11;
constexpr int32_t kGasWindowAboveBottom = 50;
constexpr int32_t kGasWindowNarrower = 30;
constexpr int32_t kGasWindowShorter = 48;

// Seconds become whole milliseconds, so 0.5 gives 500. Zero or a negative interval gives the
// default of 2000, which keeps the timer from getting a zero or negative period.
int32_t TickOfInterval(float seconds)
{
    return seconds > 0 ? static_cast<int32_t>(seconds * 1000) : kDefaultTickMs;
}

} // namespace

CUSTWITS::CUSTWITS(Acquisition& owner) : owner_(owner)
{
    componentFractions[0] = 1;
    // Reserving the full receive size at the start spares the buffer from growing while replies
    // come in, as long as they stay within it.
    receiveText.reserve(kReceiveSize);
    // The link's item 1222 peak starts afresh with it.
    owner.item1222Peak = 0;
}

CUSTWITS::~CUSTWITS()
{
    // A window that goes while the link runs still lets go of the port.
    if (connection)
        (void)CloseConnection(connection);
}

void CUSTWITS::LoadGasResponses()
{
    testGas = WitsTestGasResponses(owner_);
}

// Returns 1 when the link runs and 0 when the connection failed. The owner's fields set before the
// connection is tried, such as strokesFromWits, keep their new values after a failure.
int CUSTWITS::Start()
{
    Acquisition& acq = owner_;
    acq.witsTrafficLog = true;
    acq.gasIsPpm = false;
    // The follower starts from the log's present depth, so the feed is compared with where the log
    // stands now.
    depthFollower.lastDepth = acq.Store().currentDepth;
    gasWindowPlace = {0, 0};

    WELLSETTINGS settings;
    (void)acq.Store().LoadWellSettings(settings);
    acq.strokesFromWits = settings.strokesFromWits;
    alarms = acq.driller ? acq.driller->alarms.get() : nullptr;

    // The order matters: this call loads the window places, from the record or as zeros, and
    // PlaceWindowsOnScreen then corrects those that do not fit the desktop.
    TakeGasMonitorSettings();
    PlaceWindowsOnScreen();
    TakeConnectionSettings();
    LoadGasResponses();

    // Both ways of connecting report success as 1, and nothing below this point runs without it:
    // no window is opened and no timer started.
    if (tcp) {
        if (StartTcp() != 1)
            return 0;
    } else if (ConnectSerial() != 1) {
        return 0;
    }

    std::fill(outgoingGas.begin(), outgoingGas.begin() + 8, 0.0f);
    // The feed window opens before the gas window because OpenGasWindow looks at feedWindow when
    // it makes up a TCP caption.
    if (tracksDepth || mode == kCustomRelayMode || sendLithOut)
        OpenFeedWindow();
    if (mode == kModeGas)
        OpenGasWindow();
    // Only one link should drive the depth: when this one tracks it and no WITS link runs,
    // useWitsDepth is switched off.
    if (tracksDepth && !acq.witsLink)
        acq.useWitsDepth = 0;
    if (sendLithOut && feedWindow) {
        SetReadout(kBytesInSlot, FormatText("%d", lastDepthSent));
        ShowFeed();
    }
    acq.ticks.StartTicks(kCustomWitsTimer, static_cast<uint32_t>(tickPeriodMs));
    // Starts the TGA link if the settings just read ask for it and it is not running. CmCustomWits
    // toggles a running one before it starts this link, so the check here decides whether it comes
    // back.
    if (acq.tgaOnWits && !acq.tgaWits)
        acq.ToggleTgaWits();

    gasFilePath =
        DataSubfolder(acq.Store().dataFolder, kGasFolderName) + acq.Store().wellBaseName + ".gas";
    // The first tick runs at once instead of waiting a full timer period, with the connection,
    // windows and gas file path already set.
    Tick();
    return 1;
}

void CUSTWITS::TakeGasMonitorSettings()
{
    Acquisition& acq = owner_;
    GASMONCFG record;
    // Without a record the places are set to zero, which PlaceWindowsOnScreen treats as off screen
    // and replaces. The other members keep the values they had.
    if (acq.ReadGasMonCfg(record) != 1) {
        feedWindowPlace = {0, 0};
        gasWindowPlace = {0, 0};
        return;
    }
    ratioMode = record.ratioMode;
    // The saved depth is held within the present log: 5200 saved with the log at 5000 becomes
    // 5000. The lower bound comes second, so near the start of the well it wins even over the
    // current depth.
    lastDepthSent = std::min(record.custWitsLastDepth, acq.Store().currentDepth);
    lastDepthSent = std::max(lastDepthSent, acq.Store().startDepth + kUnsentLeadFeet);
    gasIsPpm = record.witsGasPpm != 0;
    feedWindowPlace = {record.custWitsWindowX, record.custWitsWindowY};
    gasWindowPlace = {record.linkGasWindowX, record.linkGasWindowY};
    // A zero coordinate counts as not set and takes a default, each axis on its own.
    if (gasWindowPlace[0] == 0)
        gasWindowPlace[0] = acq.defaultReadoutX;
    if (gasWindowPlace[1] == 0)
        gasWindowPlace[1] = acq.frame.MainWindowPlace().bottom - kGasWindowAboveBottom;
}

void CUSTWITS::PlaceWindowsOnScreen()
{
    const Acquisition& acq = owner_;
    const DesktopArea desktop = acq.frame.Desktop();
    const int32_t widest = WidestPlace(desktop);
    // A place under 10 or beyond the desktop's extent counts as lost, for example one saved on a
    // larger screen. Zero always fails the test.
    const auto offScreen = [](int32_t at, int32_t extent) { return at < 10 || at > extent; };
    if (offScreen(feedWindowPlace[0], widest))
        feedWindowPlace[0] = acq.frame.MainWindowPlace().left + 20;
    if (offScreen(feedWindowPlace[1], desktop.height))
        feedWindowPlace[1] = desktop.height - 200;
    if (offScreen(gasWindowPlace[1], desktop.height))
        gasWindowPlace[1] = desktop.height - 200;
    if (offScreen(gasWindowPlace[0], widest))
        gasWindowPlace[0] = acq.defaultReadoutX + 20;
}

void CUSTWITS::TakeConnectionSettings()
{
    Acquisition& acq = owner_;
    CUSTWITSCFG settings;
    (void)acq.ReadCustWitsCfg(settings);
    const bool tcpAllowed = acq.witsSwitches.tcp;
    // Both TCP flags also need the installation's TCP switch; without it the link falls back to
    // the serial port whatever the form says.
    tcp = tcpAllowed && settings.custOnTcp != 0;
    tcpServer = tcpAllowed && settings.isServer != 0;
    sendLithOut = settings.sendLithOut != 0;
    sendXrfOut = settings.sendXrfOut != 0;
    normalDisplay = !sendLithOut && !sendXrfOut;
    depthAndSpmOnly = settings.depthAndSpmOnly != 0;
    sendTgAsPercent = settings.sendTgAsPercent != 0;
    mode = settings.connectionMode;
    tracksDepth = settings.trackDepth != 0;
    extendedWitsOut = settings.extendedWitsOut != 0;
    sendChromat = settings.sendChromat != 0;
    armEnabled = settings.armEnabled != 0;
    sendTotalGas = settings.sendTotalGas != 0;
    // The role needs both the installed instrument and the form's choice, so a leftover setting
    // has no effect where there is no mass spectrometer.
    massSpectrometer = acq.installation.HasMassSpectrometer() && settings.massSpecChrom != 0;
    comPort = settings.comPort;
    // Only the low 16 bits are kept, and the zero test comes after the cut: 65536 becomes 0 and so
    // takes the default of 1500 ms.
    const auto timeOut = static_cast<uint16_t>(settings.replyTimeOut & 0xFFFF);
    replyTimeOutMs = timeOut == 0 ? kDefaultReplyTimeOutMs : timeOut;
    tickPeriodMs = TickOfInterval(settings.sendInterval);
    acq.tgaOnWits = settings.tgaOnWits != 0;

    serial = SERIALCONFIG{};
    const int32_t baudIndex = settings.baudIndex;
    // An index outside the table falls back to 9600 instead of reading past its end.
    serial.dwBaudRate = baudIndex >= 0 && baudIndex < static_cast<int32_t>(kCustomBaudRates.size())
                            ? kCustomBaudRates[static_cast<std::size_t>(baudIndex)]
                            : kCustomBaudRates[1];
    serial.bDataBits = 8;

    if (!tcp)
        return;
    // The custom form's own port, not the WITS link's: the two links may run side by side.
    tcpPort = static_cast<uint16_t>(settings.custTcpPort & 0xFFFF);
    // Each stored number is cut to its low byte to form one part of the address.
    for (std::size_t i = 0; i < tcpAddress.size(); ++i)
        tcpAddress[i] = static_cast<uint8_t>(settings.custIp[i] & 0xFF);
    // This overrides the period set above, for TCP only: 10.5 s gives 10500 ms, while 11 s gives
    // 2000. A serial link keeps its long interval.
    tickPeriodMs = settings.sendInterval < kLongestTcpIntervalSeconds
                       ? TickOfInterval(settings.sendInterval)
                       : kDefaultTickMs;
}

int CUSTWITS::StartTcp()
{
    Acquisition& acq = owner_;
    // As a client nothing is connected here; only the status text is made, and 1 tells Start to go
    // on.
    if (!tcpServer) {
        statusText = FormatText("To %d.%d.%d.%d On Port %d", tcpAddress[0], tcpAddress[1],
                                tcpAddress[2], tcpAddress[3], static_cast<int>(tcpPort));
        return 1;
    }
    if (acq.StartCustWitsServer() != 1) {
        ui::MessageBox("Wits server failed", "");
        // A failed start sets useWitsDepth back to 1, as the serial failures do.
        acq.useWitsDepth = 1;
        return 0;
    }
    ui::MessageBox("Custom Wits On TCP As Server", "");
    return 1;
}

int CUSTWITS::ConnectSerial()
{
    Acquisition& acq = owner_;
    const std::intptr_t handle = mode == kModePason
                                     ? ConnectPasonASCII(comPort, replyTimeOutMs, &serial)
                                     : ConnectASCII(comPort, replyTimeOutMs, &serial);
    // Both -1 and 0 mean that no connection was made. Storing 0 keeps the destructor from closing
    // a handle that was never opened.
    if (handle == -1 || handle == 0) {
        ui::MessageBox(FormatText("Connection to Com %d failed\nPort May be in use by another "
                                  "process",
                                  comPort),
                       "Wits Connect failed ");
        connection = 0;
        acq.useWitsDepth = 1;
        return 0;
    }
    connection = handle;
    // Ties the port's replies to WM_CUSTOMWITS_DATA, so they arrive as messages and need no
    // waiting here. A result of 0 is success.
    const int32_t hooked =
        HookRspNotification(connection, NoticeToken(acq.ticks.DeviceMessages()),
                            WM_CUSTOMWITS_DATA, 0);
    if (hooked == 0)
        return 1;
    ui::MessageBox(FormatText("Error %d CUSTWITS hook failed", hooked), "Wits Connect Failed");
    (void)CloseConnection(connection);
    // Cleared after closing so that the destructor does not close the same connection again when
    // the link is discarded.
    connection = 0;
    acq.useWitsDepth = 1;
    return 0;
}

std::string CUSTWITS::FeedCaption() const
{
    // The server test must come first, since the next one is true for any TCP link.
    if (tcp && tcpServer)
        return "Drevano Custom Wits Monitor On TCP As Server";
    if (tcp)
        return mode == kCustomRelayMode ? "Custom Wits Out On TCP Client"
                                        : "Drevano Custom Wits Monitor On TCP As Client";
    if (mode == kCustomRelayMode)
        return FormatText("Drevano Custom Wits OUT on COM %d", comPort);
    return FormatText("Drevano Custom Wits Monitor on COM %d", comPort);
}

void CUSTWITS::OpenFeedWindow()
{
    Acquisition& acq = owner_;
    feedWindow = std::make_unique<WitsDisplayDlg>(acq, WitsDisplayDlg::kCustomLink);
    feedWindow->Create();
    feedWindow->SetCaption(FeedCaption());
    // The window is hidden while it moves, so it does not flash up at its first place. Focus then
    // goes back to the log.
    feedWindow->ShowWindow(false);
    feedWindow->MoveTo(feedWindowPlace[0], feedWindowPlace[1]);
    feedWindow->ShowWindow(true);
    GiveFocusToLog(acq.frame);
}

void CUSTWITS::OpenGasWindow()
{
    Acquisition& acq = owner_;
    // The old window is destroyed before the new one is made; assignment alone would build the new
    // one while the old still existed.
    gasWindow.reset();
    gasWindow = std::make_unique<GasDisplayDlg>(acq);
    gasWindow->Create();
    std::string caption;
    if (!tcp) {
        caption = FormatText("Drevano Custom Wits Gas Monitor on COM %d", comPort);
    } else {
        // The gas window names the link as the feed window does, then its TCP role.
        caption = feedWindow ? FeedCaption() : "Drevano Custom Wits Monitor";
        caption += tcpServer ? " On TCP As Server" : " 0n TCP As Client";
    }
    gasWindow->SetCaption(caption);
    const gfx::Rect size = gasWindow->WindowRect();
    const int32_t x = gasWindowPlace[0];
    const int32_t y = gasWindowPlace[1];
    // The far corner is worked out from the window's own size less fixed cuts: one 400 wide and
    // 200 high becomes 370 by 152.
    gasWindow->Place({x, y, x + size.Width() - kGasWindowNarrower,
                      y + size.Height() - kGasWindowShorter});
    gasWindow->ShowWindow(true);
}
