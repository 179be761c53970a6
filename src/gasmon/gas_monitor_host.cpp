#include "gasmon/AutoGas.h"
#include "gasmon/GasMonitorHost.h"
#include "gasmon/LAGBYPASS.h"

void AutoGas::Poll()
{
    // Not yet built: runs one 500 ms step of the gas monitor.
}

void AutoGas::OpenDisplay()
{
    // Not yet built: opens the gas readout window again.
}

void LAGBYPASS::Update()
{
    // Not yet built: switches the bypass coil by the pump stroke rates.
}

void LAGBYPASS::Close()
{
    // Not yet built: switches the bypass coil off and closes its Modbus connection.
}

void GasMonitorHost::CmGasMonitor()
{
    // Not yet built: switches the gas monitor on or off.
}

void GasMonitorHost::CmGasMonitorSetup()
{
    // Not yet built: runs the gas monitor and WITS setup.
}

void GasMonitorHost::EvGasMonitorData(std::uintptr_t, std::intptr_t)
{
    // Not yet built: lets the gas monitor process a reply; stops it when the instrument is missing.
}
