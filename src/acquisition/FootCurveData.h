#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct LAGTABLE;
struct extRecord;

// The per-foot curve data the links keep beside the depth records: the extended records of the
// custom tracks, what the custom tracks' screen data takes and answers, and the mass
// spectrometer's records.
class FootCurveData {
public:
    virtual std::vector<extRecord>& ExtRecords() = 0;
    // The log holds the custom tracks' screen data (custom tracks are shown).
    virtual bool CustomTracksLoaded() const = 0;
    // The custom tracks' screen data takes the lag calculator's table (pumps, motor); nothing
    // while no custom tracks are loaded.
    virtual void TakeLagData(const LAGTABLE& lag) = 0;
    // The mud motor's speed by the custom tracks' lag table; 0 while no custom tracks are loaded.
    virtual float MotorRpm(float revsPerGallon, int32_t strokesPerMinute,
                           float barrelsPerStroke) = 0;
    // The well's mass-spectrometer records, 622 bytes each, loaded again from the well's file.
    virtual std::vector<uint8_t>& MassSpecRecords() = 0;
    virtual void LoadMassSpecRecords() = 0;
    // Writes the first count feet of the mass-spectrometer records out as text; 1 when written.
    virtual int ExportMassSpecText(const std::vector<uint8_t>& records, int32_t count) = 0;
    // Fills the short gaps of the mass-spectrometer file at path from the foot above.
    virtual void SmoothMassSpecData(const std::string& path) = 0;

protected:
    ~FootCurveData() = default;
};
