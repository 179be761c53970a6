#pragma once

#include <cstdint>

class LogWindow;

// What the rig clock and the lag search ask of the WITS links and the gas monitor. Each answers
// for a link that exists; callers check that it does.
namespace rig_links {

// The WITS link: its poll counter, good-reply percentage, bypass relay mark, lagged-gas store
// with its stored flag, and the count of its surface-lag buffer.
int32_t WitsPollCount(const LogWindow& w);
float WitsGoodReplyPercent(const LogWindow& w);
bool WitsRelaySwitched(const LogWindow& w);
bool WitsLaggedGasStored(const LogWindow& w);
void ClearWitsLaggedGasStored(LogWindow& w);
// Writes the gas of the foot at the lag depth; 1 when stored.
int StoreWitsLaggedGas(LogWindow& w);
void ClearWitsSurfaceLagBuffer(LogWindow& w);

// The custom WITS link: poll counter, lagged-gas store with its flag, and the
// mass-spectrometer data of the lag depth.
int32_t CustomWitsPollCount(const LogWindow& w);
bool CustomLaggedGasStored(const LogWindow& w);
void ClearCustomLaggedGasStored(LogWindow& w);
int StoreCustomLaggedGas(LogWindow& w);
int StoreCustomData(LogWindow& w);

// Whether the WITS intake has taken a block since drilling mode started.
bool WitsDataReceived(const LogWindow& w);

// The gas monitor's count of good replies.
int32_t GasMonitorPollCount(const LogWindow& w);

} // namespace rig_links
