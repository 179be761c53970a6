// What the WITS link asks of the running custom link: its relay input and the switches that
// decide which link feeds and stores the gas.
#include "wits/custom/CUSTWITS.h"

void CUSTWITS::TakeRelayedText(std::string_view text)
{
    relayText.assign(text.substr(0, kRelaySize));
}

// Item 0133 comes with the drilling items, the further gases with the mass spectrometer.
bool CUSTWITS::SuppliesGasItems() const
{
    return tracksDepth || massSpectrometer;
}

bool CUSTWITS::ArmEnabled() const
{
    return armEnabled;
}

// The link's own lagged stores are its detector role and its mass-spectrometer store.
bool CUSTWITS::TakesLaggedGasRecord() const
{
    return mode == kCustomRelayMode && !massSpectrometer;
}
