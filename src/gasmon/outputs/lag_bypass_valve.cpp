// The lag bypass valve: coil 3 of the module at slave 247, switched by the WITS pump rates.
#include "gasmon/outputs/LAGBYPASS.h"

#include <chrono>
#include <cstddef>

#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionTicks.h"
#include "fieldbus/DriverNotices.h"
#include "common/WindowMessages.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasInstruments.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr uint8_t kValveSlave = 247;
constexpr int32_t kValveTimeOutMs = 350;
constexpr std::size_t kValveCoil = 2;     // coil 3 of coils 1-4
constexpr uint8_t kValveRtsDelayMs = 5;
// A write lost on the line is put right by the next re-assertion at the latest.
constexpr int32_t kReassertTicks = 10;
constexpr auto kValveFlushBound = std::chrono::milliseconds(3000);

} // namespace

LAGBYPASS::LAGBYPASS(Acquisition& acq) : acq(acq)
{
    coils.slave = kValveSlave;
}

LAGBYPASS::~LAGBYPASS()
{
    // Only the handle is released here; switching the coil off is the work of Close, which sets
    // the handle to 0 so that it isn't closed twice.
    if (connection)
        CloseConnection(connection);
}

// Looked up afresh on each use instead of being stored, since the monitor may go away while the
// valve lives on. A monitor on Modbus TCP holds no serial port and so counts as none.
AutoGas* LAGBYPASS::MonitorOnPort() const
{
    AutoGas* monitor = acq.gasMonitor.get();
    if (!monitor || !monitor->connection || gasinstrument::UsesModbusTcp(monitor->instrumentType) ||
        monitor->comPort != comPort)
        return nullptr;
    return monitor;
}

int LAGBYPASS::Connect()
{
    GASMONCFG record;
    // An unreadable record falls back to port 1, as does a stored port below 1.
    comPort = acq.ReadGasMonCfg(record) == 1 ? record.gasComPort : 1;
    if (comPort < 1)
        comPort = 1;
    serial = SERIALCONFIG{};
    serial.dwBaudRate = 9600;
    serial.bDataBits = 8;
    serial.bStopBits = gasinstrument::kTwoStopBits;
    serial.RTS_Delay[0] = serial.RTS_Delay[1] = kValveRtsDelayMs;
    request.SlaveId = kValveSlave;

    // The monitor holds its port exclusively: a connection of our own could never open there.
    if (MonitorOnPort()) {
        throughMonitor = true;
        return 1;
    }
    const intptr_t handle = ConnectRTU(comPort, kValveTimeOutMs, &serial);
    // The notice hook is as necessary as the port: TakeNotice runs on these notices, and without
    // them no reply would be taken between ticks. If hooking fails, the opened port is closed
    // again below.
    if (handle != -1 &&
        HookRspNotification(handle, NoticeToken(acq.ticks.DeviceMessages()), WM_GASMONITOR_DATA,
                            0) == 0) {
        connection = handle;
        return 1;
    }
    if (handle != -1)
        CloseConnection(handle);
    ui::MessageBox(FormatText("Unable to connect BYPASS to Com %d \n\rCom %d may be in use, or may "
                              "not exist\n\ron this computer.If you are sure the gas com "
                              "port\n\rsetting is correct, you may have to reboot the "
                              "computer\n\rand try connecting again",
                              comPort, comPort),
                   "");
    return 0;
}

// The requested state, which may run ahead of ValveOn. ToggleValve and Update decide by it, so a
// write still awaiting its reply is not reversed by mistake. With the monitor gone it reads as
// off.
bool LAGBYPASS::ValveAsked() const
{
    if (throughMonitor) {
        const AutoGas* monitor = MonitorOnPort();
        return monitor && monitor->OutputAsked(AutoGas::Output::kBypass);
    }
    return coils.asked[kValveCoil] != 0;
}

bool LAGBYPASS::ValveOn() const
{
    if (throughMonitor) {
        const AutoGas* monitor = MonitorOnPort();
        return monitor && monitor->bypassOn;
    }
    return valveOn;
}

void LAGBYPASS::SwitchValve(bool on)
{
    if (throughMonitor) {
        // If the monitor has gone the request is dropped. ValveAsked then reads as off, so Update
        // asks again on its next tick while the pumps stand still.
        if (AutoGas* monitor = MonitorOnPort())
            monitor->SwitchOutput(AutoGas::Output::kBypass, on);
        return;
    }
    coils.asked = {};
    coils.asked[kValveCoil] = on ? 1 : 0;
    writer.Queue(coils);
    SendNext();
}

void LAGBYPASS::SendNext()
{
    if (!writer.Writing())
        (void)writer.SendNext(connection);
}

int LAGBYPASS::ToggleValve()
{
    SwitchValve(!ValveAsked());
    return 1;
}

void LAGBYPASS::Update()
{
    // The pump rates are those of the drilling state's WITS sample; without it there is
    // nothing to judge the pumps by.
    const Driller* drilling = acq.driller.get();
    if (!drilling)
        return;
    // The rates are unsigned, so a sum below 1 means that each of them is 0.
    int32_t sum = 0;
    for (const uint16_t rate : drilling->witsRecord.pumpSpm)
        sum += rate;
    pumpRateSum = sum;

    const bool asked = ValveAsked();
    // Rates of 0 and 0 with the valve asked off switch it on; 60 and 0 with it asked on switch it
    // off. When request and pumps agree, only the re-assertion count below moves on.
    if ((sum < 1 && !asked) || (sum > 0 && asked)) {
        ToggleValve();
        ticks = 0;
        return;
    }
    // The tenth agreeing tick in a row sends the same state again, about every 30 seconds with the
    // 3000 ms timer. A real change starts the count over.
    if (++ticks < kReassertTicks)
        return;
    ticks = 0;
    SwitchValve(asked);
}

void LAGBYPASS::TakeNotice()
{
    // The notice message is shared with the gas monitor. Without an own connection, or with no
    // write under way, there is no reply to fetch here.
    if (!connection || !writer.Writing())
        return;
    MODBUSMSG answered = request;
    const int32_t status = MODBUSResponse(connection, &answered, nullptr, 0);
    // The write stays in flight; finishing it now would count a reply still to come as a failure.
    if (status == MB_BUSY)
        return;
    // Only a confirmed write updates the valve's state. After a failure Finish may have put the
    // block back in line, and the SendNext below sends that retry.
    if (writer.Finish(status)) {
        valveOn = coils.confirmed[kValveCoil] != 0;
        acq.bypassActive = valveOn;
    }
    SendNext();
}

int LAGBYPASS::Close()
{
    if (throughMonitor) {
        if (AutoGas* monitor = MonitorOnPort()) {
            monitor->SwitchOutput(AutoGas::Output::kBypass, false);
            // The off write is given time to finish here, because the owner deletes the valve as
            // soon as Close returns.
            monitor->FlushCoilWrites();
        }
        throughMonitor = false;
        return 1;
    }
    if (!connection)
        return 1;
    // Off is sent even when the valve is off already: the module may have missed a write.
    SwitchValve(false);
    // Replies are fetched in this loop rather than on notices, so that off can be confirmed before
    // the port closes. After 3 seconds the port is closed regardless.
    RunExchangesOut(
        [this] { return writer.Writing() || writer.Waiting(); },
        [this] {
            MODBUSMSG answered{};
            return !writer.Writing() ||
                   MODBUSResponse(connection, &answered, nullptr, 0) != MB_BUSY;
        },
        [this] {
            if (writer.Writing())
                TakeNotice();
            else
                SendNext();
        },
        kValveFlushBound);
    CloseConnection(connection);
    connection = 0;
    return 1;
}
