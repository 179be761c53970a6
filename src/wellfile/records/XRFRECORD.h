#pragma once

#include <cstddef>
#include <cstdint>

// One foot of the XRF file (.xrf): 622 bytes, little-endian, no padding, no file header. Record
// i holds the file's own start depth + i. The channels are source-rock analysis values (SRA),
// mineral weight percentages, oxide percentages and element concentrations (ppm) with their
// ratios, named by the XRF importer's column names in the comments. The importer stores its
// columns in list order, except the last five, which go to k2oToAl2o3, thoriumToK2o and
// custom1 to custom3.
#pragma pack(push, 1)
struct XRFRECORD {
    float depth = 0;                      // feet, a whole number stored as a float
    float s1Sra = 0;                      // S1_SRA
    float tmaxSra = 0;                    // TMAX_SRA
    float s3Sra = 0;                      // S3_SRA
    float tocSra = 0;                     // TOC_SRA
    float hiSra = 0;                      // HI_SRA
    float oiSra = 0;                      // OI_SRA
    float piSra = 0;                      // PI_SRA
    float s2Sra = 0;                      // S2_SRA
    float s1TocX100Sra = 0;               // S1_TOCX100_SRA
    float quartz = 0;                     // QUARTZ
    float potassiumFeldspar = 0;          // KSPAR
    float plagioclase = 0;                // PLAG
    float totalClays = 0;                 // TCLAYS
    float calcite = 0;                    // CALC
    float dolomite = 0;                   // DOLO
    float siderite = 0;                   // SID
    float pyrite = 0;                     // PYR
    float apatite = 0;                    // APAT
    float anhydrite = 0;                  // ANHY
    float halite = 0;                     // HAL
    float qfm = 0;                        // QFM
    float carbonates = 0;                 // CARB
    float others = 0;                     // OTHERS
    float barite = 0;                     // BARITE
    float brittlenessIndex = 0;           // BRIT_I
    float sio2 = 0;                       // SIO2
    float tio2 = 0;                       // TIO2
    float al2o3 = 0;                      // AL2O3
    float fe2o3 = 0;                      // FE2O3
    float mno = 0;                        // MNO
    float mgo = 0;                        // MGO
    float cao = 0;                        // CAO
    float na2o = 0;                       // NA2O
    float k2o = 0;                        // K2O
    float p2o5 = 0;                       // P2O5
    float so3 = 0;                        // SO3
    float chlorine = 0;                   // CL
    float vanadium = 0;
    float chromium = 0;
    float cobalt = 0;
    float nickel = 0;
    float copper = 0;
    // RESERVE_U as a whole number; the creators put the record marker 622 here.
    uint16_t reserveU = 0;
    float zinc = 0;
    float gallium = 0;
    float arsenic = 0;
    float bromine = 0;
    float rubidium = 0;
    float strontium = 0;
    float yttrium = 0;
    float zirconium = 0;
    float niobium = 0;
    float molybdenum = 0;
    float barium = 0;
    float hafnium = 0;
    float lead = 0;
    float thorium = 0;
    float uranium = 0;
    float totalXrf = 0;                   // TOTAL_XRF
    float gammaRay = 0;                   // GR_XRF, API: the XRF gamma of the rate track
    float magnesiumToIron = 0;
    float thoriumToK2o = 0;
    float custom1 = 0;                    // CUST
    float custom2 = 0;                    // CUST2
    float custom3 = 0;                    // CUST3
    float k2oToAl2o3 = 0;
    uint8_t reserved266[356] = {};
};
#pragma pack(pop)

static_assert(sizeof(XRFRECORD) == 622);
static_assert(offsetof(XRFRECORD, depth) == 0);
static_assert(offsetof(XRFRECORD, s1Sra) == 4);
static_assert(offsetof(XRFRECORD, tmaxSra) == 8);
static_assert(offsetof(XRFRECORD, s3Sra) == 12);
static_assert(offsetof(XRFRECORD, tocSra) == 16);
static_assert(offsetof(XRFRECORD, hiSra) == 20);
static_assert(offsetof(XRFRECORD, oiSra) == 24);
static_assert(offsetof(XRFRECORD, piSra) == 28);
static_assert(offsetof(XRFRECORD, s2Sra) == 32);
static_assert(offsetof(XRFRECORD, s1TocX100Sra) == 36);
static_assert(offsetof(XRFRECORD, quartz) == 40);
static_assert(offsetof(XRFRECORD, potassiumFeldspar) == 44);
static_assert(offsetof(XRFRECORD, plagioclase) == 48);
static_assert(offsetof(XRFRECORD, totalClays) == 52);
static_assert(offsetof(XRFRECORD, calcite) == 56);
static_assert(offsetof(XRFRECORD, dolomite) == 60);
static_assert(offsetof(XRFRECORD, siderite) == 64);
static_assert(offsetof(XRFRECORD, pyrite) == 68);
static_assert(offsetof(XRFRECORD, apatite) == 72);
static_assert(offsetof(XRFRECORD, anhydrite) == 76);
static_assert(offsetof(XRFRECORD, halite) == 80);
static_assert(offsetof(XRFRECORD, qfm) == 84);
static_assert(offsetof(XRFRECORD, carbonates) == 88);
static_assert(offsetof(XRFRECORD, others) == 92);
static_assert(offsetof(XRFRECORD, barite) == 96);
static_assert(offsetof(XRFRECORD, brittlenessIndex) == 100);
static_assert(offsetof(XRFRECORD, sio2) == 104);
static_assert(offsetof(XRFRECORD, tio2) == 108);
static_assert(offsetof(XRFRECORD, al2o3) == 112);
static_assert(offsetof(XRFRECORD, fe2o3) == 116);
static_assert(offsetof(XRFRECORD, mno) == 120);
static_assert(offsetof(XRFRECORD, mgo) == 124);
static_assert(offsetof(XRFRECORD, cao) == 128);
static_assert(offsetof(XRFRECORD, na2o) == 132);
static_assert(offsetof(XRFRECORD, k2o) == 136);
static_assert(offsetof(XRFRECORD, p2o5) == 140);
static_assert(offsetof(XRFRECORD, so3) == 144);
static_assert(offsetof(XRFRECORD, chlorine) == 148);
static_assert(offsetof(XRFRECORD, vanadium) == 152);
static_assert(offsetof(XRFRECORD, chromium) == 156);
static_assert(offsetof(XRFRECORD, cobalt) == 160);
static_assert(offsetof(XRFRECORD, nickel) == 164);
static_assert(offsetof(XRFRECORD, copper) == 168);
static_assert(offsetof(XRFRECORD, reserveU) == 172);
static_assert(offsetof(XRFRECORD, zinc) == 174);
static_assert(offsetof(XRFRECORD, gallium) == 178);
static_assert(offsetof(XRFRECORD, arsenic) == 182);
static_assert(offsetof(XRFRECORD, bromine) == 186);
static_assert(offsetof(XRFRECORD, rubidium) == 190);
static_assert(offsetof(XRFRECORD, strontium) == 194);
static_assert(offsetof(XRFRECORD, yttrium) == 198);
static_assert(offsetof(XRFRECORD, zirconium) == 202);
static_assert(offsetof(XRFRECORD, niobium) == 206);
static_assert(offsetof(XRFRECORD, molybdenum) == 210);
static_assert(offsetof(XRFRECORD, barium) == 214);
static_assert(offsetof(XRFRECORD, hafnium) == 218);
static_assert(offsetof(XRFRECORD, lead) == 222);
static_assert(offsetof(XRFRECORD, thorium) == 226);
static_assert(offsetof(XRFRECORD, uranium) == 230);
static_assert(offsetof(XRFRECORD, totalXrf) == 234);
static_assert(offsetof(XRFRECORD, gammaRay) == 238);
static_assert(offsetof(XRFRECORD, magnesiumToIron) == 242);
static_assert(offsetof(XRFRECORD, thoriumToK2o) == 246);
static_assert(offsetof(XRFRECORD, custom1) == 250);
static_assert(offsetof(XRFRECORD, custom2) == 254);
static_assert(offsetof(XRFRECORD, custom3) == 258);
static_assert(offsetof(XRFRECORD, k2oToAl2o3) == 262);
static_assert(offsetof(XRFRECORD, reserved266) == 266);
