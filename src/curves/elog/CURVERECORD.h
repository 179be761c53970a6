#pragma once

#include <array>

// One record of the e-log curve file (".dvc"): 24 floats per foot, the record of depth d at
// index d. Value 0 is the depth in feet, 1 the gamma, 2 and 3 the density and neutron porosity,
// 7 the photoelectric factor (PE).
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
inline constexpr int kPhotoElectric = 7;
} // namespace curve_value

// The curve store's number of the PE curve, whose on-switch the e-log lithology needs.
inline constexpr int kPhotoElectricCurve = 7;
