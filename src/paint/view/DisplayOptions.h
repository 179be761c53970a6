#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace paint {

// The display switches and scales a scheme, the setup dialog or an entry sets, as one value: a
// part starts from the renderer's options, changes what it sets and hands them back whole.
struct DisplayOptions {
    static constexpr std::size_t kTrackSwitchCount = 40;
    static constexpr int32_t kStandardWobFullScale = 100;

    // The display scheme's track switches, by switch number; every track shows until a scheme
    // says otherwise.
    std::array<int32_t, kTrackSwitchCount> trackSwitches = AllTrackSwitchesOn();
    bool customTracksOn = false;          // "Enable Custom Tracks"
    // The rate scale: feet per hour rather than minutes per foot, and logarithmic.
    bool rateFeetPerHour = false;
    bool rateLogScale = false;
    bool gasLogScale = false;             // "Logarithmic Gas Scales"
    bool gasLinearScales = false;         // "Linear Gas Scales"
    // The weight-on-bit scale's full-scale value, klb; the renderer takes one below 1 as the
    // standard 100.
    int32_t wobFullScale = kStandardWobFullScale;
    // The descriptions: "Alternate Format" puts them right of the gas track; the memo text
    // option writes them in capitals.
    bool alternateFormat = false;
    bool upperCaseDescriptions = false;
    bool altSurveyPosition = false;       // "Use Alternate Survey Position"

    // These options with one track switch set to value.
    DisplayOptions WithSwitch(int number, int32_t value) const
    {
        DisplayOptions changed = *this;
        changed.trackSwitches[static_cast<std::size_t>(number)] = value;
        return changed;
    }

private:
    static constexpr std::array<int32_t, kTrackSwitchCount> AllTrackSwitchesOn()
    {
        std::array<int32_t, kTrackSwitchCount> on{};
        on.fill(1);
        return on;
    }
};

} // namespace paint
