// The WITS link's start: its settings, its connection, its windows and timer 4.
#include <algorithm>
#include <cstring>

#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/AcquisitionTicks.h"
#include "fieldbus/DriverNotices.h"
#include "common/OneOf.h"
#include "common/TimerIds.h"
#include "common/WindowMessages.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/WitsLinkServices.h"
#include "gasmon/analysis/SurfaceLagLine.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "services/Notices.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/link/WitsGasValueCount.h"
#include "wits/readouts/LogFocus.h"
#include "wits/readouts/ReadoutPlaces.h"
#include "wits/readouts/WitsDisplayDlg.h"
#include "wits/setup/CUSTWITSCFG.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

using namespace gasinstrument;

constexpr int32_t kDefaultPeriodMs = 2000;
constexpr int32_t kSlowPeriodMs = 3000;
constexpr uint16_t kAsciiTimeOutMs = 2500;
constexpr uint16_t kSlowTimeOutMs = 3000;
constexpr uint16_t kPasonTimeOutMs = 1000;
constexpr int32_t kHighestWitsComPort = 9;
constexpr int32_t kFallbackComPort = 2;
constexpr int32_t kLongestRelayLagSeconds = 10;
constexpr uint16_t kVarianEdrProfile = 110;

constexpr const char* kConnectFailed =
    "CONNECTION TO COM %d FAILED, THE PORT MAY BE IN USE\nBY ANOTHER PROCESS. OPEN DREVANO GAS "
    "MONITOR\nSETUP AND VERIFY WHICH WITS COM PORT IS SELECTED,\nTHEN CHECK IN DEVICE MANAGER TO "
    "VERIFY THE PORT\nEXISTS ON THIS COMPUTER. IF THE PROBLEM PERSISTS,\nREBOOT BOTH THE DREVANO "
    "COMPUTER, AND THE EDR\nCOMPUTER BEFORE CONTACTING YOUR SUPERVISOR,\nOR DREVANO SUPPORT";

// A stored window place off the screen gives way to a default one.
std::array<int32_t, 2> OnScreen(const Acquisition& acq, std::array<int32_t, 2> place)
{
    // Each coordinate is judged alone, so a good one survives a bad one. On a desktop 1080 high, a
    // y of 5 or 1200 becomes 880, while 1080 itself is kept.
    const DesktopArea desktop = acq.frame.Desktop();
    if (place[0] < 10 || place[0] > WidestPlace(desktop))
        place[0] = acq.defaultReadoutX;
    if (place[1] < 10 || place[1] > desktop.height)
        place[1] = desktop.height - 200;
    return place;
}

} // namespace

// Up to 3 readings pass unchanged and more count one higher: 4 gives 5. 5 gives 6, which is raised
// to 7 so that IC5 is not kept without NC5, and larger counts end at 7. A negative count would
// pass through; TakeGasMonitorSettings raises it to 0 beforehand.
int32_t GasValuesOfReadings(int32_t readings)
{
    int32_t values = readings > 3 ? readings + 1 : readings;
    if (values == 6)
        values = 7;
    return std::min(values, 7);
}

// Takes the settings, connects by TCP or serial port, and only then opens the windows and starts
// the timer. A failed connection returns 0 with neither window nor timer started, but the settings
// already taken stay in force.
int Wits::Open()
{
    Acquisition& acq = owner_;
    TakeWellSettings();
    TakeGasMonitorSettings();
    // Runs last of the three because it overrides what the others set: useWitsGas, pasonMode and
    // gasPpm depend on the gas system in use.
    TakeInstrumentType();

    // This replaces the 1 set by TakeWellSettings: when the custom link follows the depth, this
    // link must not do so too.
    const bool customDepth = acq.customWits && acq.customWits->tracksDepth;
    acq.useWitsDepth = customDepth ? 0 : 1;
    acq.extraGas = acq.installation.InstalledSiteProfile() == kVarianEdrProfile &&
                   acq.installation.GasSystemInUse() == kVarian;
    const bool monitorGasFromWits =
        acq.gasMonitor && OneOf(acq.installation.InstalledSiteProfile(), {110, 2});
    gasMonitorTakesWitsGas = monitorGasFromWits && GasMonitorTakesWitsGas(acq);
    if (monitorGasFromWits)
        timerPeriodMs = kDefaultPeriodMs;
    LoadGasResponses();

    CUSTWITSCFG tcpSettings;
    (void)acq.ReadCustWitsCfg(tcpSettings);
    tcp = tcpSettings.witsOnTcp != 0;
    // On profile 23 a TCP link is the server whatever the settings file says.
    tcpServer = tcpSettings.isServer != 0 || acq.installation.InstalledSiteProfile() == 23;
    if (tcp) {
        tcpPort = static_cast<uint16_t>(tcpSettings.witsTcpPort & 0xFFFF);
        for (std::size_t i = 0; i < tcpAddress.size(); ++i)
            tcpAddress[i] = static_cast<uint8_t>(tcpSettings.witsIp[i]);
        timerPeriodMs = kDefaultPeriodMs;
        if (!tcpServer) {
            tcpStatusText = FormatText("To %d.%d.%d.%d on port= %d", tcpAddress[0],
                                       tcpAddress[1], tcpAddress[2], tcpAddress[3],
                                       static_cast<int>(tcpPort));
            if (ConnectTcpClient() != 1) {
                ui::MessageBox("Winsock connection Failed", "");
                return 0;
            }
        }
        if (tcpServer) {
            if (acq.StartWitsServer() != 1) {
                ui::MessageBox("Wits server failed", "");
                return 0;
            }
            ui::MessageBox("Wits server On TCP", "");
        }
    } else if (Connect() != 1) {
        return 0;
    }

    // Both paths must be set before the first tick, since StartFileCopyThread copies them from the
    // link into its job. The target is empty when the well settings name no copy-to folder, and
    // the copy then fails.
    remoteStagingPath = RemoteStagingPath(acq.Store());
    remoteTargetPath = RemoteTargetPath(acq.Store());
    *acq.remoteCopyDone = true;
    // Lets StoreLaggedGas take the next foot's gas.
    laggedGasStored = false;
    OpenFeedWindow();
    (void)sys::DeleteFile(remoteStagingPath);
    acq.ticks.StartTicks(kWitsTimer, static_cast<uint32_t>(timerPeriodMs));
    if (acq.useWitsGas || acq.installation.GasSystemInUse() == kWitsSri)
        OpenGasWindow();
    if (!acq.Store().FileExists(acq.WitsDayFilePath()))
        (void)acq.SaveWitsSamples({}, "", true);
    // The first tick runs at once rather than a whole timer period later.
    Tick();
    return 1;
}

void Wits::TakeWellSettings()
{
    Acquisition& acq = owner_;
    WELLSETTINGS settings;
    (void)acq.Store().LoadWellSettings(settings);
    // Off until TakeInstrumentType finds a gas system that delivers its gas by WITS.
    acq.useWitsGas = false;
    // Air drilling rules out strokes from WITS. The change is saved too, so the next load of the
    // settings finds it off.
    if (settings.airDrilling != 0) {
        acq.strokesFromWits = 0;
        settings.strokesFromWits = 0;
        (void)acq.Store().SaveWellSettings(settings);
    }
    // Must follow the air drilling case, which may just have cleared the value.
    strokesFromWits = acq.strokesFromWits != 0;
    acq.useWitsDepth = 1;
    RefreshAlarmLink();
    acq.gammaSensorOffsetFt = settings.gammaSensorOffsetFt;
    acq.resistivitySensorOffsetFt = settings.resistivityLagFt;
    downtimeOnZeroPumpPressure = settings.downtimeOnZeroPumpPressure != 0;
    sendLithology = settings.sendLithologyToEdr != 0;
    pasonMode = settings.witsPollingMode;
    comPort = settings.witsComPort;
}

// When the settings file cannot be read, the defaults are 6 readings, which give 7 gas values, and
// COM 1; the modes, drift factors and relay port keep what they held.
void Wits::TakeGasMonitorSettings()
{
    Acquisition& acq = owner_;
    const int32_t profile = acq.installation.InstalledSiteProfile();
    GASMONCFG record;
    const bool valid = acq.ReadGasMonCfg(record) == 1;
    int32_t readings = 6;
    if (valid) {
        ratioMode = record.ratioMode;
        // Place 0 is the total gas and takes no drift factor here.
        for (int k = 1; k <= 7; ++k)
            driftFactors[k] = record.drift[k];
        // A longer time than the buffer holds is taken as the longest it holds.
        surfaceLagTime = acq.gasMonitor ? 0 : SurfaceLagLine::ClampedSeconds(record.surfaceLagTime);
        // The relay is used only with a short surface lag: 10 seconds keeps the port, 11 sets it
        // to 0, and Close then leaves the relay alone. With a gas monitor the lag time is 0, so
        // the stored port is always taken.
        relayPort = surfaceLagTime <= kLongestRelayLagSeconds ? record.relayComPort : 0;
        gasPpm = record.witsGasPpm != 0;
        acq.gasIsPpm = gasPpm;
        readings = record.maxReadings;
        // A stored 3 becomes 5 and so gives 7 gas values; on profiles 21 and 23 it stays 3 and
        // gives 3.
        if (readings < 5 && !OneOf(profile, {21, 23}))
            readings = 5;
        readings = std::max(readings, 0);
        feedWindowPlace = {record.witsWindowX, record.witsWindowY};
        gasWindowPlace = {record.linkGasWindowX, record.linkGasWindowY};
        if (acq.installation.GasSystemInUse() == kWitsSri) {
            resultFiles = record.sriIntegrator != 0;
            if (profile == 23)
                ratioMode = 0;
            resultFolder = sys::FolderOf(IntegratorFileText(record));
            const char* names[] = {"Drevano_TGA", "Drevano_CH3", "Drevano_CH4", "Drevano_CH5"};
            for (std::size_t i = 0; i < resultFileNames.size(); ++i)
                resultFileNames[i] = sys::JoinPath(resultFolder, std::string(names[i]) + ".res");
            if (profile == 55)
                hotwireZero = record.hwZero;
            analyserResultPath = std::string(IntegratorFileText(record));
            hotWireDelay = record.hwDelay;
            // Only profiles 23 and 98 follow the setting; for the others it is always true.
            fractionsOfTotal = !OneOf(profile, {23, 98}) || record.totalChromRatios != 0;
        }
    }

    gasFilePath =
        DataSubfolder(acq.Store().dataFolder, kGasFolderName) + acq.Store().wellBaseName + ".gas";
    feedWindowPlace = OnScreen(acq, feedWindowPlace);
    gasWindowPlace = OnScreen(acq, gasWindowPlace);
    gasValueCount = GasValuesOfReadings(readings);

    // Replaces the port taken from the well settings. A stored 0 gives COM 1, while a stored 12
    // gives COM 2, which is written back. An unread file gives 1 and never gets to the write, so
    // it is not replaced by an empty record.
    comPort = valid && record.witsComPort > 0 ? record.witsComPort : 1;
    if (comPort < 1 || comPort > kHighestWitsComPort) {
        comPort = kFallbackComPort;
        record.witsComPort = kFallbackComPort;
        (void)acq.WriteGasMonCfg(record);
    }
}

// Starts from 9600 baud, 8 data bits and a 2 second period, then changes what the gas system in
// use needs. The serial settings are made anew on each start, so nothing of an earlier gas system
// stays in them.
void Wits::TakeInstrumentType()
{
    Acquisition& acq = owner_;
    serial = SERIALCONFIG{};
    serial.dwBaudRate = 9600;
    serial.bDataBits = 8;
    timerPeriodMs = kDefaultPeriodMs;
    switch (acq.installation.GasSystemInUse()) {
    case kWitsGas:
        acq.useWitsGas = true;
        break;
    case kTierra:
        acq.useWitsGas = true;
        timerPeriodMs = kSlowPeriodMs;
        // Mode 0 makes Connect choose the plain ASCII connection.
        pasonMode = 0;
        break;
    case kIball:
        acq.useWitsGas = true;
        gasPpm = false;
        acq.gasIsPpm = false;
        pasonMode = 0;
        serial.dwBaudRate = 115200;
        break;
    case kWitsSri:
        if (acq.driller)
            acq.driller->holdCountReload = acq.installation.InstalledSiteProfile() == 55 ? 5 : 3;
        break;
    default:
        break;
    }
    if (OneOf(acq.installation.GasSystemInUse(), {kWitsGas, kIball, kTierra})) {
        // Changed only in memory; the stored well settings keep the user's choice.
        acq.Store().wellSettings.sendTotalGasAsPercent = 0;
    } else if (acq.installation.GasSystemInUse() == kWitsSri) {
        // Read again from the file, because a start with one of the systems above may have set the
        // value in memory to 0.
        WELLSETTINGS settings;
        (void)acq.Store().LoadWellSettings(settings);
        acq.Store().wellSettings.sendTotalGasAsPercent = settings.sendTotalGasAsPercent;
    }
}

// Opens the serial port and has its data announced by window message. It returns 1 only when both
// succeed; otherwise connection is left at 0 or set back to it, the value that Close takes as
// nothing to close.
int Wits::Connect()
{
    Acquisition& acq = owner_;
    const int32_t type = acq.installation.GasSystemInUse();
    // Iball, Tierra and mode 0 always connect as plain ASCII. WITS gas and SRI use the Pason
    // connection in mode 1 only, so mode 2 is ASCII for them, while any other gas system goes to
    // Pason with every mode but 0.
    const bool ascii = OneOf(type, {kIball, kTierra}) || pasonMode == 0 ||
                       (OneOf(type, {kWitsGas, kWitsSri}) && pasonMode != 1);
    pasonReplies = !ascii;
    std::intptr_t handle = -1;
    if (ascii) {
        replyTimeOutMs = type == kTierra ? kSlowTimeOutMs : kAsciiTimeOutMs;
        // Set again because Open may have put the period back to 2 seconds after
        // TakeInstrumentType chose 3.
        if (type == kTierra)
            timerPeriodMs = kSlowPeriodMs;
        handle = ConnectASCII(comPort, replyTimeOutMs, &serial);
    } else {
        replyTimeOutMs = kPasonTimeOutMs;
        handle = ConnectPasonASCII(comPort, replyTimeOutMs, &serial);
    }
    if (handle == -1 || handle == 0) {
        acq.notices.ShowMessage(FormatText(kConnectFailed, comPort));
        return 0;
    }
    connection = handle;
    const int32_t hooked =
        HookRspNotification(connection, NoticeToken(acq.ticks.DeviceMessages()), WM_WITS_DATA, 0);
    // Without the notice the link would not learn of arriving data, so the open port is given back
    // rather than kept.
    if (hooked != 0) {
        ui::MessageBox(FormatText("Error %d Wits hook failed", hooked), "");
        (void)CloseConnection(connection);
        connection = 0;
        return 0;
    }
    return 1;
}

void Wits::OpenFeedWindow()
{
    Acquisition& acq = owner_;
    feedWindow = std::make_unique<WitsDisplayDlg>(acq, tcp ? WitsDisplayDlg::kWitsOnTcp
                                                           : WitsDisplayDlg::kWitsOnSerial);
    feedWindow->Create();
    feedWindow->MoveTo(feedWindowPlace[0], feedWindowPlace[1]);
    std::string caption = "DREVANO WITS MONITOR   ";
    if (tcp)
        caption += tcpServer ? "ON TCP AS SERVER " : "ON TCP      ";
    else
        caption += FormatText("RUNNING ON COM %d   ", comPort);
    feedWindow->SetCaption(caption);
    feedWindow->ShowWindow(true);
    // Showing the window can take the keyboard focus, which belongs to the log while drilling.
    GiveFocusToLog(acq.frame);
}

void Wits::OpenGasWindow()
{
    Acquisition& acq = owner_;
    // A second call leaves the open window alone and, by returning here, also avoids toggling the
    // lag bypass again.
    if (gasWindow)
        return;
    gasWindow = std::make_unique<GasDisplayDlg>(acq);
    gasWindow->Create();
    gasWindow->SetCaption(acq.installation.GasSystemInUse() == kWitsSri ? "DREVANO WITS MONITOR ( SRI )  "
                                                             : "Drevano Wits Gas Monitor");
    // The size is known only once the window is created. A window 300 high is placed 250 high, or
    // 280 on profile 23.
    const gfx::Rect size = gasWindow->WindowRect();
    const int32_t shorter = acq.installation.InstalledSiteProfile() == 23 ? 20 : 50;
    const int32_t x = gasWindowPlace[0];
    const int32_t y = gasWindowPlace[1];
    gasWindow->Place({x, y, x + size.Width(), y + size.Height() - shorter});
    gasWindow->ShowWindow(true);
    GASMONCFG record;
    const bool valid = acq.ReadGasMonCfg(record) == 1;
    if (OneOf(acq.installation.InstalledSiteProfile(), {110, 2}) && acq.gasMonitor && valid &&
        record.autoBypass != 0)
        (void)acq.ToggleLagBypass();
}
