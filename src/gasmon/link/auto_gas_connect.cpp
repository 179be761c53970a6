// The gas monitor's connection to its instrument, and its close.
#include "gasmon/AutoGas.h"

#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionTicks.h"
#include "fieldbus/DriverNotices.h"
#include "common/WindowMessages.h"
#include "drilling/Driller.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/link/InstrumentAddress.h"
#include "gasmon/WitsLinkServices.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "platform/ui/MessageHost.h"

namespace {

constexpr int32_t kSerialTimeOutMs = 350;
constexpr int32_t kTcpTimeOutMs = 1500;
constexpr uint16_t kRtuProtocol = 1;

// Values of 1 or less count as no test gas and become 100, so a stored 0 gives 100 while 1.5 stays
// 1.5.
float TestGasOrHundred(float value)
{
    return value > 1 ? value : 100.0f;
}

} // namespace

std::array<uint8_t, 4> InstrumentAddress(int32_t type, bool recordRead,
                                         const std::array<uint16_t, 4>& stored)
{
    if (recordRead && stored[0] != 0)
        return {static_cast<uint8_t>(stored[0]), static_cast<uint8_t>(stored[1]),
                static_cast<uint8_t>(stored[2]), static_cast<uint8_t>(stored[3])};
    if (type == gasinstrument::kAnalogTcp)
        return {128, 1, 1, 100};
    return {192, 168, 1, 222};
}

uint32_t DriverAddress(const std::array<uint8_t, 4>& octets)
{
    return uint32_t{octets[0]} | uint32_t{octets[1]} << 8 | uint32_t{octets[2]} << 16 |
           uint32_t{octets[3]} << 24;
}

// Prepares the monitor in a fixed order: settings file, request table, connection, then lag depth
// and test gas. The connection depends on the port and line settings taken before it. Returns 0
// when the connection fails and 1 otherwise.
int AutoGas::Connect()
{
    const int32_t profile = SiteProfile();
    comPort = 1;
    resultFilesRead = 0;
    injectionStatus = 0;
    previousInjection = 10;
    GASMONCFG record;
    const bool recordRead = acq.ReadGasMonCfg(record) == 1;
    if (recordRead) {
        comPort = record.gasComPort;
        readoutX = record.monitorWindowX;
        readoutY = record.monitorWindowY;
        sample.field348 = 0;
        acq.sameRatioFootCount = 0;
        if (profile == 23)
            qcAlarm = record.qcAlarm != 0;
        SetWitsGasPpm(acq, profile == 88 && record.witsGasPpm != 0);
    }
    // A file that was just repaired gives a result other than 1 but leaves a valid record, so this
    // step is skipped. comPort then keeps the 1 set at the top, which is also the repaired gas
    // port.
    if (!IsValidGasMonCfg(record)) {
        GASMONCFG repaired;
        repaired.gasComPort = 1;
        repaired.witsComPort = 2;
        acq.WriteGasMonCfg(repaired);
        comPort = 1;
    }

    // Takes the poll request and line settings for the type. The output coils get the same slave
    // as the poll, so switching writes go to the instrument being read. ConnectSerial passes
    // serial to the driver, so this must come first.
    const gasinstrument::Request table = gasinstrument::RequestFor(instrumentType);
    serial = table.serial;
    request = table.header;
    dataAddress = table.header.Address;
    outputCoils.slave = blockCloseCoils.slave = table.header.SlaveId;
    replyRegisters = table.replyRegisters;

    // The UDP feed takes neither branch: no driver handle is opened for it, and connection is left
    // as it was.
    if (gasinstrument::UsesModbusTcp(instrumentType)) {
        if (ConnectTcp(recordRead, record) != 1)
            return 0;
    } else if (instrumentType != gasinstrument::kUdpFeed) {
        if (ConnectSerial() != 1)
            return 0;
    }

    const int32_t lagDepth = acq.driller ? acq.driller->lagDepth : 0;
    // The lag depth is taken only when it lies more than 50 past the start. With a start of 1000,
    // 1050 leaves the sample alone and 1051 is taken.
    if (lagDepth > acq.Store().startDepth + 50)
        sample.lagDepth = lagDepth;
    TakeTestGasValues();
    if (isotubeInterval > 0)
        SwitchOutput(Output::kIsotube, false);
    return 1;
}

int AutoGas::ConnectTcp(bool recordRead, GASMONCFG& record)
{
    networkStarted = true;
    // The window and both messages must be in the parameters before ConnectTCP, as the driver
    // reports through them. They stay in a member because TakeBackConnection hands the same
    // parameters to each new attempt.
    tcpParams.hWnd = NoticeToken(acq.ticks.DeviceMessages());
    tcpParams.NotifyMsg = WM_GASMONITOR_DATA;
    tcpParams.ConnectMsg = WM_MODBUS_CONNECT_STATE;
    tcpParams.Protocol = kRtuProtocol;
    tcpParams.Timeout = kTcpTimeOutMs;
    const std::array<uint16_t, 4> stored{record.instrumentIp[0], record.instrumentIp[1],
                                         record.instrumentIp[2], record.instrumentIp[3]};
    ipOctets = InstrumentAddress(instrumentType, recordRead, stored);
    // Puts the address really used, factory address included, into the caller's record. Nothing
    // here writes that record to the file.
    for (int i = 0; i < 4; ++i)
        record.instrumentIp[i] = ipOctets[i];
    const intptr_t handle = ConnectTCP(DriverAddress(ipOctets), &tcpParams);
    if (handle == -1) {
        ui::MessageBox(FormatText("%d", -1), "TCP Connection Failed");
        networkStarted = false;
        return 0;
    }
    connection = handle;
    return 1;
}

int AutoGas::ConnectSerial()
{
    const intptr_t handle = ConnectRTU(comPort, kSerialTimeOutMs, &serial);
    if (handle == -1) {
        ui::MessageBox("Connect failed", "");
        return 0;
    }
    connection = handle;
    // A serial connection has its completion notices hooked on separately, where ConnectTcp passes
    // them in its parameters. Without the hook no reply would be announced, so a failure here
    // fails the whole connection.
    if (HookRspNotification(handle, NoticeToken(acq.ticks.DeviceMessages()), WM_GASMONITOR_DATA,
                            0) != 0) {
        ui::MessageBox(FormatText("Unable to connect to Com %d \n\rCom %d may be in use, or "
                                       "may not exist\n\ron this computer.If you are sure the gas "
                                       "com port\n\rsetting is correct, you may have to reboot "
                                       "the computer\n\rand try connecting again",
                                       comPort, comPort),
                       "");
        return 0;
    }
    return 1;
}

// Fills testGas from the last depth record of the well: slot 0 is total gas, 1 to 6 are the single
// gases and 7 is NC5. With no record all eight become 100.
void AutoGas::TakeTestGasValues()
{
    const int32_t profile = SiteProfile();
    const std::optional<RECORD> last = acq.Store().ReadLastDepthRecord(acq.Store().dvwPath);
    if (!last) {
        testGas.fill(100.0f);
    } else {
        const RECORD& r = *last;
        testGas[0] = TestGasOrHundred(r.totalGasTestFactor);
        for (int k = 1; k <= 6; ++k)
            testGas[k] = TestGasOrHundred(r.gasTestFactors[k - 1]);
        testGas[7] = TestGasOrHundred(r.nc5TestFactor);
    }
    // Raises a low hot-wire value to 50, so 30 becomes 50. A stored 0 has already become 100 by
    // now and is not touched.
    if ((profile == 17 || sriIntegrator || baselineExport) && testGas[0] < 50)
        testGas[0] = 50;
    // Comes last so that profile 23 has 100 whatever the record or the step above gave.
    if (profile == 23)
        testGas[0] = 100;
}

int AutoGas::Close()
{
    // A running UDP feed has its own stop and leaves at once, so neither the settings nor the
    // readout are handled on that path.
    if (UdpFeedRunning()) {
        StopUdpFeed();
        return 1;
    }
    networkStarted = false;
    GASMONCFG record;
    // The file is read again before it is written, so the settings not changed here are kept; when
    // it does not read as valid, nothing is saved. The window place is taken while the readout
    // still exists, since it is destroyed further down.
    if (acq.ReadGasMonCfg(record) == 1) {
        for (int k = 1; k <= 7; ++k)
            record.ratio[k] = sample.fractions[k];
        if (readout) {
            const gfx::Rect place = readout->WindowRect();
            record.monitorWindowX = place.left;
            record.monitorWindowY = place.top;
        }
        acq.WriteGasMonCfg(record);
    }
    // With the link down there is no handle to switch outputs through or to close, so the work
    // ends once the settings are saved.
    if (!connection)
        return 1;
    // Both outputs go off in one write, answered before the connection closes.
    if (injectOn || OutputAsked(Output::kInject))
        SwitchOutput(Output::kInject, false);
    CloseBypassOutput();
    if (readout) {
        if (readout->IsVisible())
            readout->ShowWindow(false);
        readout.reset();
    }
    CloseConnection(connection);
    connection = 0;
    pollInProgress = false;
    return 1;
}

// Marks the link as down without ending the monitor. A zero connection keeps Close from using the
// dead handle, and clearing pollInProgress makes EvGasMonitorData ignore a late notice. The clock
// time given to relink lets the first attempt start at once.
void AutoGas::LinkLost()
{
    connection = 0;
    pollInProgress = false;
    relink.Lost(GasMonitorClockMs());
    acq.Store().AppendJournal(FormatText("Gas Connection Lost %d.%d.%d.%d", ipOctets[0],
                                         ipOctets[1], ipOctets[2], ipOctets[3]),
                              0);
    ShowLinkDown();
}

void AutoGas::TakeBackConnection()
{
    // Does not wait for the instrument: Step either hands over a finished connection or returns 0
    // while the link is still down. It has to be called repeatedly until it gives a handle, which
    // belongs to this object from then on.
    const intptr_t handle = relink.Step(DriverAddress(ipOctets), tcpParams, GasMonitorClockMs());
    if (handle == 0) {
        ShowLinkDown();
        return;
    }
    connection = handle;
    // A new connection has no request under way, so polling can begin afresh.
    pollInProgress = false;
    acq.Store().AppendJournal(FormatText("Gas Connection Restored %d.%d.%d.%d", ipOctets[0],
                                         ipOctets[1], ipOctets[2], ipOctets[3]),
                              0);
}

void AutoGas::ShowLinkDown()
{
    // The last readings are not shown as if they were still coming in.
    statusLine = FormatText("GAS LINK DOWN - CONNECTING TO %d.%d.%d.%d", ipOctets[0], ipOctets[1],
                            ipOctets[2], ipOctets[3]);
    valuesLine.clear();
    detailLineA.clear();
    detailLineB.clear();
    ShowReadoutLines();
}
