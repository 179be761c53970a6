// las: what the LAS exports read of the curves part: the custom tracks and the per-foot files.
#pragma once

#include <cstdint>
#include <span>

struct CUSTCHARTCFGEX;
struct FITRECORD;
struct XRFRECORD;

// The custom tracks' state (their layout, the motor speed from their lag settings and the XRF
// records they draw) and the well's mass-spectrometer and XRF files, as the curves keep them.
class LasCurveSources {
public:
    virtual ~LasCurveSources() = default;
    // An export holds a custom-track state for its length; where the screen shows none, one is
    // lent and taken back on release.
    virtual void HoldCustomTrackState() = 0;
    virtual void ReleaseCustomTrackState() = 0;
    // The custom track layout file, as far as it goes; false, the block all zero, when it cannot
    // be read.
    virtual bool ReadCustomLayout(CUSTCHARTCFGEX& layout) = 0;
    // The mud motor's revolutions per minute (CUSTOMDATA::MotorRpm).
    virtual float MotorRpm(float revsPerGallon, int32_t strokesPerMinute,
                           float barrelsPerStroke) = 0;
    // The XRF records the custom tracks hold, loaded when they hold none.
    virtual std::span<const XRFRECORD> TrackXrfRecords() = 0;
    // The well's mass-spectrometer records, loaded when none are.
    virtual std::span<const FITRECORD> LoadedFitRecords() = 0;
    // The installation logs XRF data beside the well.
    virtual bool LogsXrf() const = 0;
    // Reads count records of the well's XRF or mass-spectrometer file from its record
    // firstIndex on; the number read.
    virtual int ReadXrfRecords(std::span<XRFRECORD> into, int32_t firstIndex, int32_t count) = 0;
    virtual int ReadFitRecords(std::span<FITRECORD> into, int32_t firstIndex, int32_t count) = 0;
};
