/*
 * Names the track kinds and curve ids as plain integers, so a painter can compare trackType or an
 * entry of Id with them directly. Kinds and ids are numbered separately, and one name can stand in
 * both namespaces with different values: kPictures is 8 as a kind but 77 as an id. The small
 * predicates join values that are handled alike, such as the two wetness ids 25 and 183.
 */
#pragma once

// The predefined track kinds (trackType) and the curve ids that the custom-track painters treat
// on their own.
#include <cstdint>

namespace custom_kind {
inline constexpr int32_t kWetBalRatio = 3;
inline constexpr int32_t kReserve = 4;
inline constexpr int32_t kResistivity = 7;
inline constexpr int32_t kPictures = 8;
inline constexpr int32_t kPorosity = 6;
inline constexpr int32_t kPercentLithology = 11;
inline constexpr int32_t kInterpretedLithology = 12;
inline constexpr int32_t kText = 13;
inline constexpr int32_t kFluorescence = 14;
inline constexpr int32_t kCut = 16;
inline constexpr int32_t kShowPorosity = 17;
inline constexpr int32_t kMassSpecWetBal = 30;

inline bool RatioTrack(int32_t kind) { return kind == kWetBalRatio || kind == kMassSpecWetBal; }
} // namespace custom_kind

namespace custom_id {
inline constexpr uint16_t kTotalGas = 1;
inline constexpr uint16_t kWetnessRatio = 25;
inline constexpr uint16_t kBalanceRatio = 26;
inline constexpr uint16_t kDensityPorosity = 33;
inline constexpr uint16_t kNeutronPorosity = 34;
inline constexpr uint16_t kFirstPixler = 47;
inline constexpr uint16_t kLastPixler = 50;
inline constexpr uint16_t kDescriptions = 69;
inline constexpr uint16_t kDepth = 70;
inline constexpr uint16_t kShortReport = 71;
inline constexpr uint16_t kSurvey = 72;
inline constexpr uint16_t kFluorescence = 73;
inline constexpr uint16_t kCut = 74;
inline constexpr uint16_t kShowColour = 75;
inline constexpr uint16_t kPictures = 77;
inline constexpr uint16_t kMemoDescriptions = 78;
inline constexpr uint16_t kMassSpecWetness = 183;
inline constexpr uint16_t kMassSpecBalance = 184;

// The four ids must stay consecutive: the curve painter subtracts kFirstPixler to pick one of four
// class lists, so id 49 uses list 2.
inline bool Pixler(uint16_t id) { return id >= kFirstPixler && id <= kLastPixler; }
inline bool Wetness(uint16_t id) { return id == kWetnessRatio || id == kMassSpecWetness; }
inline bool Balance(uint16_t id) { return id == kBalanceRatio || id == kMassSpecBalance; }
} // namespace custom_id
