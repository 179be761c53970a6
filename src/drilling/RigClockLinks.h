#pragma once

#include <cstdint>
#include <string>

class LogWindow;
struct WITSSAMPLE;

// What the rig clock and the lag search ask of the WITS links, the gas monitor and the day files
// of the charts. Each answers for a link that exists; callers check that it does.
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

// The custom WITS link: poll counter, mode, lagged-gas store with its flag, and the
// mass-spectrometer data of the lag depth.
int32_t CustomWitsPollCount(const LogWindow& w);
int32_t CustomWitsMode(const LogWindow& w);
bool CustomLaggedGasStored(const LogWindow& w);
void ClearCustomLaggedGasStored(LogWindow& w);
int StoreCustomLaggedGas(LogWindow& w);
int StoreCustomData(LogWindow& w);

// The gas monitor: its poll counter, the minutes per foot after which the bit goes off bottom by
// itself (its auxiliary setting; 0 off) and the main window's bypass-active flag.
int32_t GasMonitorPollCount(const LogWindow& w);
float GasMonitorOffBottomMinutes(const LogWindow& w);
bool LagBypassActive(const LogWindow& w);

// Create the day files of a new day at path: the WITS day file, every slot stamped, from the
// sample, and the gas chart day file. 1 when made.
int CreateWitsDayFile(LogWindow& w, const WITSSAMPLE& sample, const std::string& path);
int CreateChartDayFile(LogWindow& w, const std::string& path);

} // namespace rig_links
