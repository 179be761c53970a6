#pragma once

#include <cstdint>
#include <string>

#include "wellfile/companions/LAGTABLE.h"

// The volumes of the hole and the string from the lag data's diameters and lengths, barrels.
struct HoleVolumes {
    float stringVolume = 0;               // inside the drill string
    float displacement = 0;               // of the string's steel
    float holeVolume = 0;                 // casing, liners and the washed-out open hole
    float annularVolume = 0;
};

// What the lag calculator works out from its copy of the lag data.
struct LagFigures {
    HoleVolumes volumes;
    float totalSpm = 0;                   // of the pumps on the hole running
    float averageOutput = 0;              // barrels per stroke, efficiency applied
    float barrelsPerMinute = 0;
    float lagMinutes = 0;                 // 0 when nothing is pumped
    float lagStrokes = 0;
    // psi at the depth, with the mud weight in lb/gal (0 without one).
    float hydrostatic = 0;
    float formationPressure = 0;
    float matrixStress = 0;
    float differential = 0;
};

// Capacity of length feet of diameter inches, barrels.
float SectionCapacity(float diameter, float length);
HoleVolumes VolumesOf(const LAGTABLE& lag);
// The figures at depth feet, with the lengths of the lag data as they stand.
LagFigures CalculateLag(const LAGTABLE& lag, float depth);
// The text of the first rule the data breaks, empty when it passes. The rules mend what they
// can: an open hole wider than the casing is cleared, and a short top section of drill pipe in a
// shallow hole without a size takes the collars' size.
std::string ValidateLagData(LAGTABLE& lag, int32_t depth);

// The washout that makes the calculated lag reach the measured minutes, found in steps of 0.001.
// The search gives up at a washout of 1.0 or after 1000 steps; reached tells which.
struct WashoutSearch {
    float washout = 0;
    float lagMinutes = 0;
    bool reached = false;
};
WashoutSearch BackCalculateWashout(LAGTABLE lag, float depth, float measuredMinutes);
