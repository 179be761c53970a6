#pragma once

#include <bitset>
#include <cstdint>

// The first 50 ft of a well (25 records) hold no accessories, gas peaks or drilling data that
// the repairs and scans keep.
inline constexpr int32_t kShallowFeet = 50;
inline constexpr int32_t kShallowRecords = 25;

// Values of the open well that the repair of its main record file derives in the same pass, for
// the painters, the journal and the reports. Reset at the start of every repair.
struct DepthFileFacts {
    static constexpr uint32_t kNoColour = 16777216; // above every 0x00BBGGRR value

    int32_t maxSurveyDepth = 0;           // deepest depth whose TVD is positive
    int32_t lastLithologyDepth = 0;       // last depth not "100BL", at most end - 10
    int32_t lastDescribedDepth = 0;       // last depth with a description line
    float lastMudWeightOut = 0;           // last value above 5
    float lastMudWeightIn = 0;
    uint32_t cutColour = kNoColour;       // last non-zero colour of each kind
    uint32_t fluorColour = kNoColour;
    uint32_t hdcaColour = kNoColour;
    bool realTimeGamma = false;           // a gamma value above 0
    bool igneousLithology = false;        // a lithology with RH, DA, DI or MO
    bool descriptionsPresent = false;     // over 10 descriptions beyond the first 50 ft
    bool secondDescriptions = false;      // a text at +284 beyond the first 50 ft
    bool highC1TestFactor = false;        // a C1 test factor above 10 beyond the first 50 ft
    uint8_t gasMonitorOption = 0;         // record 0's per-well option
    std::bitset<40> lithologyKindsPresent; // kinds 1..39 logged beyond the first 50 ft
};
