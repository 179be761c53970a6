// las/catalogue: the values of the custom LAS file's cells, one curve of one row at a time.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>

#include "las/catalogue/LasCatalogue.h"
#include "las/export/StandardLas.h"

struct FITRECORD;
struct RECORD;
struct XRFRECORD;
struct extRecord;

namespace las_catalogue {

// What one export carries from row to row. The writer clears it before the first row and sets
// the two switches; every cell may update the carried values before it is written.
struct LasCellCarry {
    float lastMudWeightOut = 0;
    float lastMudWeightIn = 0;
    float lastBitSize = 0;
    float lastEcd = 0;
    bool ratioCurves = false;             // the KRV ratio curves take indexes 82 to 87
    // Some switched-on curve reads the extended records; without it their values are 0.
    bool extendedValues = false;
};

// The records of one row of the custom LAS file. The per-foot records are those of the row's
// foot; a source the well lacks for the row is null.
struct LasCellRow {
    const RECORD& record;                 // the depth record of depth D = the row's, or one less
    // The record at D + 2, whose +4 is the rate of the odd foot D + 1; null when the well holds
    // none there.
    const RECORD* below = nullptr;
    const extRecord* ext = nullptr;
    const XRFRECORD* xrf = nullptr;
    const FITRECORD* fit = nullptr;
    int rowPart = 0;                      // 0: the row at D, 1: the row at D + 1
    las_export::LasCell fiveFootRate{};   // the group rates of the row, NULL on most rows
    las_export::LasCell tenFootRate{};
};

// The lithology kind of the parser whose percentage curve `index` (10-37) carries.
int32_t LithologyKindOfIndex(int index);

// One bit per curve index: the XRF curves (93-110) or the mass-spectrometer curves (111-167,
// LLS and LLD excepted) for which some record holds a positive value.
using CurvesWithData = std::bitset<kLastIndex + 1>;
CurvesWithData XrfCurvesWithData(std::span<const XRFRECORD> records);
CurvesWithData FitCurvesWithData(std::span<const FITRECORD> records);

} // namespace las_catalogue
