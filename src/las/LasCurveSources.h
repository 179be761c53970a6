// las: what the LAS exports read of the curves part: the custom tracks and the loaded per-foot
// records.
#pragma once

#include <cstdint>
#include <span>

struct CUSTCHARTCFGEX;
struct FITRECORD;
struct XRFRECORD;

// The custom tracks' state (their layout, the motor speed from their lag settings and the XRF
// records they draw) and the well's mass-spectrometer records the curves hold.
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
};
