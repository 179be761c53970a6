// The well that the fuzz targets of the WITS links and the gas monitor write into, and the check
// that nothing they stored in it is NaN or infinite.
#pragma once

#include <cstdint>
#include <functional>

#include "wellfile/settings/WELLSETTINGS.h"

class LogWindow;
struct CUSTWITSCFG;

namespace fuzz {

// "FUZZ.dvw" holds the records from kWellStart to kWellEnd ft.
inline constexpr int32_t kWellStart = 1000;
inline constexpr int32_t kWellEnd = 1400;

// One input's well: made afresh in the data folder of the process's window and opened there with
// drilling mode on, so nothing one input wrote is seen by the next; at the end drilling mode goes
// off again and the process has its own folder back (the program works in the data folder, while
// libFuzzer keeps its corpus by relative paths).
class DrillingWell {
public:
    // The well's settings record and the installation's site profile; a ".fit" file when asked.
    DrillingWell(const WELLSETTINGS& settings, uint16_t siteProfile,
                 bool massSpectrometerFile = false);
    ~DrillingWell();
    DrillingWell(const DrillingWell&) = delete;
    DrillingWell& operator=(const DrillingWell&) = delete;

    LogWindow& window() const { return window_; }

    // Writes the links' connection settings ("custwits.cfg") with the WITS, custom and analyser
    // links each a TCP server on a free port of 127.0.0.1, so a link started with its command
    // needs no line; edit changes the record further before it is written.
    void ServeLinksOnTcp(const std::function<void(CUSTWITSCFG&)>& edit = {}) const;

    // Aborts when a value that the WITS links or the gas monitor store (the depth and extended
    // records, the gas file, the WITS day files, the mass-spectrometer file) is NaN or infinite.
    void RequireFiniteStoredValues() const;

private:
    LogWindow& window_;
};

} // namespace fuzz
