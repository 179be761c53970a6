#pragma once

#include <cstdint>
#include <string>

#include "gasmon/GASMONCFG.h"
#include "wits/setup/CustWitsControls.h"

struct NumberBox;

// Everything besides the record that decides what the gas monitor setup dialog shows.
struct GasSetupFacts {
    int32_t type = 0;                     // the main window's instrument type index
    uint16_t siteProfile = 0;
    bool monitorRunning = false;
    bool witsRunning = false;
    bool customWitsMode2 = false;         // the custom WITS link runs in mode 2
    bool co2OnCh3 = false;                // CO2 is measured on channel 3
    bool displaySwitchAllowed = false;    // the window lets the readout be switched off
    bool extendedWitsFields = false;      // "witsedit.cfg" was found
    bool useWitsDepth = false;
    float monitorInputRange = 0;          // the running monitor's, millivolts
    int32_t wellWitsMode = 0;             // 1 request and reply, 0 time based
    bool sendTgPercent = false;           // the well settings' "Send TG to EDR as %"
    int32_t wellWitsComPort = 0;          // the WITS COM port of the well settings
};

// What a Save validates and takes into the record, besides what the controls show.
struct GasSetupSave {
    bool stored = false;                  // false: a message was shown, nothing may be written
    std::string message;                  // the message that stopped it
    std::string caption;                  // its caption
    int refusedId = 0;                    // the box whose text stopped it, for the focus
    int32_t wellWitsMode = 0;
    bool sendTgPercent = false;
};

// The controls as the dialog opens on the record; the record keeps the values the rules force.
CustWitsControls GasSetupStates(const GasSetupFacts& facts, GASMONCFG& record);

// Save's validation and the controls into the record, in Save's order.
GasSetupSave StoreGasSetupControls(CustWitsControls& controls, const GasSetupFacts& facts,
                                   GASMONCFG& record);

// The setup's number box `id` (its name and range), for the checks made as a box is left;
// throws std::out_of_range for a box that holds no number.
const NumberBox& GasSetupNumberBox(int id);

// The lead of the C1 window: C1 x 0.2 up to 30 s, C1 x 0.25 above, in a 32-bit float.
float ZeroTimeLead(int32_t c1);
// The chromatograph zero time proposed when the C1 elution time is left: C1 minus its lead,
// truncated toward zero.
int32_t ProposedZeroTime(int32_t c1);
// The setup values a record that failed to read gets before the dialog opens.
void FillSetupDefaults(GASMONCFG& record, int32_t type);

// Group tests of the instrument types.
bool IsAnalogType(int32_t type);
bool IsNetworkType(int32_t type);
bool IsWitsGasType(int32_t type);
