#pragma once

#include <cstdint>

class Acquisition;

// What the rig clock and the lag search ask of the WITS links and the gas monitor. Each answers
// for a link that exists; callers check that it does.
namespace rig_links {

// The WITS link: its poll counter, good-reply percentage, bypass relay mark, lagged-gas store
// with its stored flag, and the count of its surface-lag buffer.
int32_t WitsPollCount(const Acquisition& acq);
float WitsGoodReplyPercent(const Acquisition& acq);
bool WitsRelaySwitched(const Acquisition& acq);
bool WitsLaggedGasStored(const Acquisition& acq);
void ClearWitsLaggedGasStored(Acquisition& acq);
// Writes the gas of the foot at the lag depth; 1 when stored.
int StoreWitsLaggedGas(Acquisition& acq);
void ClearWitsSurfaceLagBuffer(Acquisition& acq);

// The custom WITS link: poll counter, lagged-gas store with its flag, and the
// mass-spectrometer data of the lag depth.
int32_t CustomWitsPollCount(const Acquisition& acq);
bool CustomLaggedGasStored(const Acquisition& acq);
void ClearCustomLaggedGasStored(Acquisition& acq);
int StoreCustomLaggedGas(Acquisition& acq);
int StoreCustomData(Acquisition& acq);

// Whether the WITS intake has taken a block since drilling mode started.
bool WitsDataReceived(const Acquisition& acq);

// The gas monitor's count of good replies.
int32_t GasMonitorPollCount(const Acquisition& acq);

} // namespace rig_links
