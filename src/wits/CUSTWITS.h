#pragma once

#include <cstdint>
#include <string_view>

#include "wits/WitsSendQueue.h"

// The custom WITS link of the main window, while it runs.
// The custom link's mode in which it takes the WITS link's replies.
inline constexpr int kCustomRelayMode = 4;

class CUSTWITS {
public:
    // Timer 8 service: TCP client poll, TCP server exchange or the serial request block.
    void Tick();
    // Stops the link: timer 8, the connection and the analyser link; the owner then deletes it.
    void Stop();
    // In mode 4 the link takes the WITS link's replies as its own input.
    void TakeRelayedText(std::string_view text);
    // The link feeds item 0133 and the further gases itself, so the WITS link leaves them.
    bool SuppliesGasItems() const;
    // "ARM Enabled" of the link's settings: a foot of lagged WITS gas below 2 units is stored
    // as 10 while the installation's ARM switch is on.
    bool ArmEnabled() const;
    // In mode 4 the link sends the WITS link's lagged-gas record 13: neither of its own
    // lagged-store switches is set.
    bool TakesLaggedGasRecord() const;

    bool tracksDepth = false;             // the link's hole depth moves the well's depth
    bool newData = false;                 // a block arrived since the last completed foot
    bool massSpectrometer = false;        // the link feeds the mass-spectrometer records
    int32_t mode = 0;                     // its role; in mode 2 its total gas goes out as item 0140
    float totalGas = 0;                   // total gas received over the link

    // What the link sends besides its records, as it started.
    bool extendedWitsOut = false;
    bool sendLithOut = false;
    WitsSendQueue sendQueue;              // lithology-out blocks waiting to go out
    int32_t lastDepthSent = 0;
};
