#pragma once

#include <cstddef>
#include <cstdint>

// The lag calculator's settings and results: the 256 bytes of the well's ".lag" file in the data
// folder, little-endian. Diameters in inches, lengths in feet, volumes in barrels. Its fields
// belong to the drilling monitor.
#pragma pack(push, 1)
struct LAGTABLE {
    float casingId = 0;
    float casingLength = 0;
    float liner1Id = 0;
    float liner2Id = 0;
    float liner1Length = 0;
    float liner2Length = 0;
    float bitDiameter = 0;                // the open hole
    float openHoleLength = 0;
    float holeVolume = 0;
    float drillPipe1Od = 0;
    float drillPipe2Od = 0;
    float drillPipe1Id = 0;
    float drillPipe2Id = 0;
    float drillPipe1Length = 0;
    float drillPipe2Length = 0;
    float drillCollarOd[3] = {};
    float drillCollarId[3] = {};
    float drillCollarLength[3] = {};
    float displacement = 0;               // of the string's steel
    float annularVolume = 0;
    float pump1BarrelsPerStroke = 0;
    float pump1StrokesPerMinute = 0;
    float washout = 0;                    // fraction of the bit diameter, 1 = 100 %
    float lagMinutes = 0;                 // calculated
    float lagStrokes = 0;
    float stringVolume = 0;               // inside the drill string
    float pump2BarrelsPerStroke = 0;
    float pump2StrokesPerMinute = 0;
    float mudWeight = 0;                  // lb/gal
    float motorRevsPerGallon = 0;
    int32_t pumpOnHole[3] = {};           // 0 or 1
    float pump3BarrelsPerStroke = 0;
    float pump3StrokesPerMinute = 0;
    float pumpEfficiency[3] = {};         // fractions
    uint8_t zero176[2] = {};
    float totalStrokesPerMinute = 0;      // of the last calculation
    // The lag time the logger last put in use while drilling and the depth drilled then, marked
    // as this program's: read and written only through KeptLagTime.h. Other programs and older
    // copies of this one leave other bytes here, which never count as a lag time.
    uint8_t keptLagTime[74] = {};
};
#pragma pack(pop)

static_assert(sizeof(LAGTABLE) == 256);
static_assert(offsetof(LAGTABLE, casingLength) == 4);
static_assert(offsetof(LAGTABLE, liner1Length) == 16);
static_assert(offsetof(LAGTABLE, bitDiameter) == 24);
static_assert(offsetof(LAGTABLE, holeVolume) == 32);
static_assert(offsetof(LAGTABLE, drillPipe1Id) == 44);
static_assert(offsetof(LAGTABLE, drillPipe2Length) == 56);
static_assert(offsetof(LAGTABLE, drillCollarOd) == 60);
static_assert(offsetof(LAGTABLE, drillCollarId) == 72);
static_assert(offsetof(LAGTABLE, drillCollarLength) == 84);
static_assert(offsetof(LAGTABLE, displacement) == 96);
static_assert(offsetof(LAGTABLE, pump1BarrelsPerStroke) == 104);
static_assert(offsetof(LAGTABLE, washout) == 112);
static_assert(offsetof(LAGTABLE, lagMinutes) == 116);
static_assert(offsetof(LAGTABLE, lagStrokes) == 120);
static_assert(offsetof(LAGTABLE, stringVolume) == 124);
static_assert(offsetof(LAGTABLE, pump2BarrelsPerStroke) == 128);
static_assert(offsetof(LAGTABLE, mudWeight) == 136);
static_assert(offsetof(LAGTABLE, motorRevsPerGallon) == 140);
static_assert(offsetof(LAGTABLE, pumpOnHole) == 144);
static_assert(offsetof(LAGTABLE, pump3BarrelsPerStroke) == 156);
static_assert(offsetof(LAGTABLE, pump3StrokesPerMinute) == 160);
static_assert(offsetof(LAGTABLE, pumpEfficiency) == 164);
static_assert(offsetof(LAGTABLE, totalStrokesPerMinute) == 178);
static_assert(offsetof(LAGTABLE, keptLagTime) == 182);
