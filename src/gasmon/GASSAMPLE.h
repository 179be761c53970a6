#pragma once

#include <cstddef>
#include <cstdint>

// One foot of the gas file gas/<well>.gas beneath the data folder: a plain array of these
// 520-byte records in the order written, no header, little-endian, unused bytes 0. The gas
// monitor keeps its current sample in one and appends it when the foot is saved; the WITS links
// append their own.
#pragma pack(push, 1)
struct GASSAMPLE {
    int32_t lagDepth = 0;                 // the depth the gas belongs to, ft
    int32_t bitDepth = 0;                 // depth of the bit when written, ft
    int32_t driverStatus = 0;             // of the last exchange; 0 good
    int32_t ratioMode = 0;                // 1 components as fractions of total gas, 0 as read
    uint8_t unused16[32] = {};
    float totalGas = 0;                   // the largest HW during the foot, units
    float components[6] = {};             // C1, C2, C3, IC4, NC4, IC5
    float sampleTotalOrNc5 = 0;           // SHW with fewer than seven components, else NC5
    uint8_t componentsBeyondNc5[32] = {}; // floats of components 8 on (WITS analyses)
    float fractions[8] = {};              // [0] 1.0, [1..7] C1..NC5 of the last analysis
    float hwAttenuator = 0;
    float chromAttenuator = 0;
    float hwSpan = 0;
    float chromSpan = 0;
    float rawHotWire = 0;                 // the last raw hot-wire channel value
    uint8_t unused164[132] = {};
    int32_t errorCount = 0;               // failed exchanges since the last analysis
    uint8_t unused300[4] = {};
    float reservedValue = 0;              // cleared after each foot
    uint8_t unused308[4] = {};
    float largestTemperature = 0;         // of the foot
    float ch3Attenuator = 0;
    float ch4Attenuator = 0;
    float ch3Span = 0;
    float ch4Span = 0;
    uint8_t unused332[8] = {};
    float witsNc5 = 0;
    float largestChannel4 = 0;            // of the foot
    int32_t field348 = 0;                 // always 0
    float witsExtras[8] = {};
    uint8_t unused384[136] = {};
};
#pragma pack(pop)

static_assert(sizeof(GASSAMPLE) == 520);
static_assert(offsetof(GASSAMPLE, totalGas) == 48);
static_assert(offsetof(GASSAMPLE, sampleTotalOrNc5) == 76);
static_assert(offsetof(GASSAMPLE, fractions) == 112);
static_assert(offsetof(GASSAMPLE, hwAttenuator) == 144);
static_assert(offsetof(GASSAMPLE, rawHotWire) == 160);
static_assert(offsetof(GASSAMPLE, errorCount) == 296);
static_assert(offsetof(GASSAMPLE, reservedValue) == 304);
static_assert(offsetof(GASSAMPLE, largestTemperature) == 312);
static_assert(offsetof(GASSAMPLE, ch3Attenuator) == 316);
static_assert(offsetof(GASSAMPLE, ch4Span) == 328);
static_assert(offsetof(GASSAMPLE, witsNc5) == 340);
static_assert(offsetof(GASSAMPLE, largestChannel4) == 344);
static_assert(offsetof(GASSAMPLE, field348) == 348);
static_assert(offsetof(GASSAMPLE, witsExtras) == 352);

// Component k of the sample (1 C1 .. 6 IC5, 7 NC5, which shares its field with SHW).
inline float SampleComponent(const GASSAMPLE& s, int k)
{
    return k == 7 ? s.sampleTotalOrNc5 : s.components[k - 1];
}

inline void SetSampleComponent(GASSAMPLE& s, int k, float value)
{
    if (k == 7)
        s.sampleTotalOrNc5 = value;
    else
        s.components[k - 1] = value;
}
