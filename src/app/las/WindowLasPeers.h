#pragma once

#include <memory>

#include "las/LasCurveSources.h"
#include "las/LasLogFacts.h"

class CUSTOMDATA;
class LogWindow;

// The window's answer to what the LAS exports read of the curves (the custom tracks' state and
// the loaded mass-spectrometer records), of the log it shows and of drilling mode.
class WindowLasPeers final : public LasCurveSources, public LasLogFacts {
public:
    explicit WindowLasPeers(LogWindow& window);
    ~WindowLasPeers() override;
    WindowLasPeers(const WindowLasPeers&) = delete;
    WindowLasPeers& operator=(const WindowLasPeers&) = delete;

    // LasCurveSources
    void HoldCustomTrackState() override;
    void ReleaseCustomTrackState() override;
    bool ReadCustomLayout(CUSTCHARTCFGEX& layout) override;
    float MotorRpm(float revsPerGallon, int32_t strokesPerMinute,
                   float barrelsPerStroke) override;
    std::span<const XRFRECORD> TrackXrfRecords() override;
    std::span<const FITRECORD> LoadedFitRecords() override;

    // LasLogFacts
    bool HotWireTotal() const override;
    std::array<std::string, 6> CustomLithologyLabels() const override;
    float EnteredMudWeightOut() const override;
    const LAGTABLE* DrillingLag() const override;

private:
    // The screen's custom-track state, or one of the window's own for a call outside an export.
    CUSTOMDATA& TrackState();

    LogWindow& window_;
    bool lentState_ = false;              // the held state is the window's own, to be taken back
    std::unique_ptr<CUSTOMDATA> ownState_;
};
