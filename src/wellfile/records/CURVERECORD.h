#pragma once

#include <array>

// One record of the e-log curve file (".dvc"): 24 floats per foot, the record of depth d at
// index d. Value 0 is the depth in feet, then curves 1 to 13: the gamma, the density, neutron
// and crossplot porosities, the sonic, the offset gamma, the photoelectric factor (PE), the
// resistivities RES10, a spare channel and RES30 to RES120.
#pragma pack(push, 1)
struct CURVERECORD {
    std::array<float, 24> values{};
};
#pragma pack(pop)

static_assert(sizeof(CURVERECORD) == 96);

namespace curve_value {
inline constexpr int kDepth = 0;
inline constexpr int kGamma = 1;
inline constexpr int kDensityPorosity = 2;
inline constexpr int kNeutronPorosity = 3;
inline constexpr int kCrossplotPorosity = 4;
inline constexpr int kSonic = 5;
inline constexpr int kPhotoElectric = 7;
inline constexpr int kRes10 = 8;
inline constexpr int kSpare = 9;                  // its display switch governs the XRF gamma
inline constexpr int kRes30 = 10;
inline constexpr int kRes60 = 11;
inline constexpr int kRes90 = 12;
inline constexpr int kRes120 = 13;
} // namespace curve_value

// The curve store's number of the PE curve, whose on-switch the e-log lithology needs.
inline constexpr int kPhotoElectricCurve = 7;
