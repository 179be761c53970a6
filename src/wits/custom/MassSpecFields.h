/*
 * Ties the mass-spectrometer items to their channels in the per-foot record through one constant
 * table. TakeMassSpecItem searches it by item and keeps the checked value at the row's index;
 * StoreCustomData later walks the rows and copies each indexed value to the row's byte offset.
 * Both sides rely on the same index, so a changed row moves the intake and the store together.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "wellfile/records/FITRECORD.h"

// Where each mass-spectrometer value of the custom link goes: its WITS item (0 for the one value
// that no item carries), its index in the link's values and its channel's byte offset in the
// mass-spectrometer record.
struct MassSpecField {
    // TakeMassSpecItem turns item 0 away, so a received item 0 cannot fill the h2s row.
    int32_t item;
    int32_t index;
    // StoreCustomData copies the four bytes of a float here, so the channel must be a float.
    int32_t recordOffset;
};

inline constexpr int32_t kMassSpecTotalGasItem = 140;
inline constexpr int32_t kMassSpecC1Item = 1212;
inline constexpr int32_t kMassSpecSignedItem = 5007;   // kept above 1,000,000, only not negative

// Indexes 30 and 43 have no row, so an index cannot be worked out from a row's position: o2 is at
// position 30 but has index 31. The link's value array needs at least 58 places for index 57. The
// array size must match the rows, as a row left out at the end would be all zeros and send value 0
// to the record's first bytes.
inline constexpr std::array<MassSpecField, 56> kMassSpecFields{{
    {140, 0, offsetof(FITRECORD, thc)},
    {1212, 1, offsetof(FITRECORD, c1)},
    {1213, 2, offsetof(FITRECORD, c2)},
    {1214, 3, offsetof(FITRECORD, c3)},
    {1215, 4, offsetof(FITRECORD, c4)},
    {1217, 5, offsetof(FITRECORD, c5)},
    {1224, 6, offsetof(FITRECORD, c6)},
    {1225, 7, offsetof(FITRECORD, c7)},
    {1226, 8, offsetof(FITRECORD, c8)},
    {1227, 9, offsetof(FITRECORD, c9)},
    {1228, 10, offsetof(FITRECORD, c10)},
    {1222, 11, offsetof(FITRECORD, co2)},
    {5009, 12, offsetof(FITRECORD, n2)},
    {5008, 13, offsetof(FITRECORD, benzene)},
    {5007, 14, offsetof(FITRECORD, toluene)},
    {5000, 15, offsetof(FITRECORD, obmC3)},
    {5001, 16, offsetof(FITRECORD, obmC4)},
    {5002, 17, offsetof(FITRECORD, obmC5)},
    {5003, 18, offsetof(FITRECORD, obmC6)},
    {5004, 19, offsetof(FITRECORD, obmC7)},
    {5005, 20, offsetof(FITRECORD, obmC8)},
    {5006, 21, offsetof(FITRECORD, obmC9)},
    {0, 22, offsetof(FITRECORD, h2s)},
    {5012, 23, offsetof(FITRECORD, so)},
    {5013, 24, offsetof(FITRECORD, so2)},
    {5014, 25, offsetof(FITRECORD, cs2)},
    {5010, 26, offsetof(FITRECORD, helium)},
    {5011, 27, offsetof(FITRECORD, hydrogen)},
    {5015, 28, offsetof(FITRECORD, h2o)},
    {5016, 29, offsetof(FITRECORD, co2PlusPlus)},
    {5018, 31, offsetof(FITRECORD, o2)},
    {5019, 32, offsetof(FITRECORD, argon)},
    {5020, 33, offsetof(FITRECORD, totalAromatics)},
    {5021, 34, offsetof(FITRECORD, naphthenes)},
    {5022, 35, offsetof(FITRECORD, cyclo4)},
    {5023, 36, offsetof(FITRECORD, cyclo5)},
    {5024, 37, offsetof(FITRECORD, cyclo6)},
    {5025, 38, offsetof(FITRECORD, cyclo7)},
    {5026, 39, offsetof(FITRECORD, cyclo8)},
    {5027, 40, offsetof(FITRECORD, cyclo9)},
    {5028, 41, offsetof(FITRECORD, cyclo10)},
    {5029, 42, offsetof(FITRECORD, xylene)},
    {5030, 44, offsetof(FITRECORD, nc4)},
    {5031, 45, offsetof(FITRECORD, nc5)},
    {5032, 46, offsetof(FITRECORD, paraffins)},
    {5033, 47, offsetof(FITRECORD, r0)},
    {5034, 48, offsetof(FITRECORD, r1)},
    {5035, 49, offsetof(FITRECORD, r2)},
    {5036, 50, offsetof(FITRECORD, r3)},
    {5037, 51, offsetof(FITRECORD, benzeneToToluene)},
    {5038, 52, offsetof(FITRECORD, benzeneToNc6)},
    {5039, 53, offsetof(FITRECORD, custom1)},
    {5040, 54, offsetof(FITRECORD, custom2)},
    {5041, 55, offsetof(FITRECORD, custom3)},
    {5042, 56, offsetof(FITRECORD, custom4)},
    {5043, 57, offsetof(FITRECORD, custom5)},
}};
