/*
 * Gives the LAS exports read access to curves, log facts and drilling data held by the window. An
 * export brackets its reading with HoldCustomTrackState and ReleaseCustomTrackState, so that the
 * calls between them share one CUSTOMDATA. Calls outside that bracket go through TrackState too,
 * which uses the screen's state if there is one and otherwise builds a private one.
 */
#include "app/las/WindowLasPeers.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/perfoot/PerFootFiles.h"
#include "drilling/Driller.h"
#include "wellfile/records/FixedText.h"

WindowLasPeers::WindowLasPeers(LogWindow& window) : window_(window) {}

// Defined here because unique_ptr needs the complete CUSTOMDATA to delete it, and the header only
// declares that class.
WindowLasPeers::~WindowLasPeers() = default;

// Holds do not nest: a second one before the release would find the lent state, clear the flag and
// so leave that state with the window.
void WindowLasPeers::HoldCustomTrackState()
{
    LogWindow& w = window_;
    // The export lends the window a custom-track state when it has none and takes it back at
    // the end.
    lentState_ = !w.screenCustomData;
    if (lentState_)
        w.screenCustomData = std::make_unique<CUSTOMDATA>(w, w.PageGeometry(), 1);
}

void WindowLasPeers::ReleaseCustomTrackState()
{
    // A state the screen had before the hold is left alone.
    if (lentState_)
        window_.screenCustomData.reset();
    // With the flag down, a further release does nothing.
    lentState_ = false;
}

CUSTOMDATA& WindowLasPeers::TrackState()
{
    if (window_.screenCustomData)
        return *window_.screenCustomData;
    // A lone cell, written outside an export, borrows a fresh state of its own.
    ownState_ = std::make_unique<CUSTOMDATA>(window_, window_.PageGeometry(), 1);
    // Each call that gets here replaces the previous private state, so references and spans taken
    // from the earlier one end with it.
    return *ownState_;
}

bool WindowLasPeers::ReadCustomLayout(CUSTCHARTCFGEX& layout)
{
    return TrackState().ReadLayout(layout) != 0;
}

float WindowLasPeers::MotorRpm(float revsPerGallon, int32_t strokesPerMinute,
                               float barrelsPerStroke)
{
    return TrackState().MotorRpm(revsPerGallon, strokesPerMinute, barrelsPerStroke);
}

std::span<const XRFRECORD> WindowLasPeers::TrackXrfRecords()
{
    // Fetched once and kept, since another TrackState call could build a new, unloaded state.
    CUSTOMDATA& state = TrackState();
    if (state.xrfCount <= 0)
        (void)state.LoadXrf();
    const std::size_t count = static_cast<std::size_t>(std::max(state.xrfCount, 0));
    // The count is held to the buffer's size: a count of 40 over 32 records gives 32, and a
    // negative count gives an empty span.
    return std::span<const XRFRECORD>(state.xrfBuffer).first(
        std::min(count, state.xrfBuffer.size()));
}

std::span<const FITRECORD> WindowLasPeers::LoadedFitRecords()
{
    LogWindow& w = window_;
    if (w.fitBuffer.empty())
        (void)w.LoadFitBuffer();
    return FitBufferRecords(w.fitBuffer);
}

bool WindowLasPeers::HotWireTotal() const { return window_.hotWireTotal; }

std::array<std::string, 6> WindowLasPeers::CustomLithologyLabels() const
{
    std::array<std::string, 6> labels;
    // The array has six places, so kCustomLithologyCount must not exceed 6.
    for (int k = 0; k < colour_item::kCustomLithologyCount; ++k)
        labels[static_cast<std::size_t>(k)] = std::string(
            FixedText(window_.colourTable[colour_item::kCustomLithology1 + k].lithologyLabel));
    return labels;
}

float WindowLasPeers::EnteredMudWeightOut() const { return window_.currentMudWeightOut; }

const LAGTABLE* WindowLasPeers::DrillingLag() const
{
    const LogWindow& w = window_;
    // The pointer leads into the driller's own data, so it must not be kept beyond the driller;
    // null means there is no lag table to read.
    return w.drillingMode && w.acquisition.driller ? &w.acquisition.driller->lagData : nullptr;
}
