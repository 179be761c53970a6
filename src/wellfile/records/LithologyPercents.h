#pragma once

#include <array>
#include <cstdint>

struct RECORD;

// A record's lithology text as percentages per lithology kind, the one reading that the record
// repair, the WITS senders and the LAS exporters share. Kinds that the exports do not tell apart
// are already merged into their main kind.
struct LithologyPercents {
    // One place per lithology kind (0 to 44) and one spare, the size the exports index.
    static constexpr int kPlaces = 46;
    std::array<int32_t, kPlaces> percent{};
    std::array<int32_t, kPlaces> modifier{};   // the units digit each item was written with
};

// The two switches that change the reading: fivePercent reads the first item written with a
// units digit of 1 as a 5 % trace that the next item gives up; combineShales folds bentonite and
// the coloured and carbonaceous shales into shale.
struct LithologyPercentSwitches {
    bool fivePercent = false;
    bool combineShales = false;
};

LithologyPercents ParseLithologyPercents(const RECORD& record, LithologyPercentSwitches switches);
