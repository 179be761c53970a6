#pragma once

#include <array>
#include <cstdint>

// The window's copies of well settings fields that the opening of a well takes from the
// settings record and the close writes back unchanged.
struct OpenedSettings {
    int32_t ratesInFeetPerHour = 0;       // +12
    int32_t offsetWellSetting = 0;        // +82
    int32_t gammaScaleIndex = 0;          // +3382
    int32_t showSurveyData = 0;           // +3947
    uint8_t profile25Variant = 0;         // +3970
    uint8_t optionTakenAtOpening = 0;     // +4770
    uint8_t headerStampOption = 0;        // +4609, written back in drilling mode only
    int32_t co2ScaleCode = 0;             // +3982, 1..5
    bool co2ScaleInUse = false;           // the window option that shows that value is on
    std::array<char, 100> viewText{};     // +3986
};
