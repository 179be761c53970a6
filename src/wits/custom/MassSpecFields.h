#pragma once

#include <array>
#include <cstdint>

// Where each mass-spectrometer value of the custom link goes: its WITS item (0 for the one value
// that no item carries), its index in the link's values and its byte offset in the per-foot
// custom-data record.
struct MassSpecField {
    int32_t item;
    int32_t index;
    int32_t recordOffset;
};

inline constexpr int32_t kMassSpecTotalGasItem = 140;
inline constexpr int32_t kMassSpecC1Item = 1212;
inline constexpr int32_t kMassSpecSignedItem = 5007;   // kept above 1,000,000, only not negative

inline constexpr std::array<MassSpecField, 56> kMassSpecFields{{
    {140, 0, 358},   {1212, 1, 362},  {1213, 2, 366},  {1214, 3, 370},  {1215, 4, 374},
    {1217, 5, 378},  {1224, 6, 382},  {1225, 7, 386},  {1226, 8, 390},  {1227, 9, 394},
    {1228, 10, 398}, {1222, 11, 402}, {5009, 12, 406}, {5008, 13, 410}, {5007, 14, 414},
    {5000, 15, 418}, {5001, 16, 422}, {5002, 17, 426}, {5003, 18, 430}, {5004, 19, 434},
    {5005, 20, 438}, {5006, 21, 442}, {0, 22, 446},    {5012, 23, 450}, {5013, 24, 454},
    {5014, 25, 458}, {5010, 26, 330}, {5011, 27, 326}, {5015, 28, 342}, {5016, 29, 136},
    {5018, 31, 334}, {5019, 32, 338}, {5020, 33, 128}, {5021, 34, 318}, {5022, 35, 510},
    {5023, 36, 514}, {5024, 37, 518}, {5025, 38, 522}, {5026, 39, 526}, {5027, 40, 530},
    {5028, 41, 534}, {5029, 42, 68},  {5030, 44, 92},  {5031, 45, 538}, {5032, 46, 322},
    {5033, 47, 270}, {5034, 48, 274}, {5035, 49, 278}, {5036, 50, 282}, {5037, 51, 202},
    {5038, 52, 250}, {5039, 53, 462}, {5040, 54, 466}, {5041, 55, 470}, {5042, 56, 474},
    {5043, 57, 478},
}};
