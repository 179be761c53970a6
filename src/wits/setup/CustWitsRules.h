#pragma once

#include <cstdint>

#include "wits/WitsLinks.h"
#include "wits/setup/CUSTWITSCFG.h"
#include "wits/setup/CustWitsControls.h"

// The two forms of dialog 67: the custom link's setup and the WITS link's TCP setup.
enum class CustWitsForm { Custom = 0, Tcp = 1 };

// The running custom link as the dialog sees it.
struct CustomLinkView {
    bool running = false;
    bool extendedWitsOut = false;
    bool sendLithOut = false;
    bool sendQueueActive = false;
    int32_t lastDepthSent = 0;
};

// Everything besides the record that decides what the dialog shows.
struct CustWitsFacts {
    CustWitsForm form = CustWitsForm::Custom;
    WitsInstallationSwitches switches;
    bool massSpectrometer = false;        // the installation's mass-spectrometer switch
    uint16_t siteProfile = 0;
    CustomLinkView link;
    bool lithologyResendPending = false;
    bool fitDataReady = false;            // the well's .fit file exists and its records are loaded
};

// The controls as the dialog opens on the record. The record takes the values the rules force
// (site profile 141's time-out and interval, switches the installation lacks) and, in the custom
// form, what the controls then hold.
CustWitsControls CustWitsSetupStates(const CustWitsFacts& facts, CUSTWITSCFG& record);

// The TCP section switched on or off (box 119, and box 143, which carries 119's state), then the
// controls stored into the record.
void ApplyTcpSection(CustWitsControls& controls, const CustWitsFacts& facts, CUSTWITSCFG& record,
                     bool on);

// The controls into the record, as "Save and Close" and every TCP section update take them.
void StoreCustWitsControls(CustWitsControls& controls, const CustWitsFacts& facts,
                           CUSTWITSCFG& record);

// The controls that act at once.
void ChooseConnectionMode(CustWitsControls& controls, CUSTWITSCFG& record, int mode);
void ChooseBaudRate(CUSTWITSCFG& record, int index);
// After box 127 changed.
void SwitchServer(CustWitsControls& controls, const CustWitsFacts& facts, CUSTWITSCFG& record);
// After box 134 changed.
void SwitchSendLithOut(CustWitsControls& controls);
// After box 103 changed.
void SwitchExtendedWitsOut(CustWitsControls& controls);
