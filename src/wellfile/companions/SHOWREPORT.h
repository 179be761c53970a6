#pragma once

#include <cstddef>
#include <cstdint>

// One show: 1320 bytes, no padding, one per show in the well's ".sho" file, sorted by top depth.
// Texts are zero-terminated within their fields.
#pragma pack(push, 1)
struct SHOWREPORT {
    char company[80] = {};
    char well[80] = {};
    int16_t showNumber = 0;               // 1-based in top-depth order
    char interval[30] = {};               // " %5d to %5d" (top, bottom)
    char ropAbove[30] = {};
    char ropDuring[30] = {};
    char ropAfter[30] = {};
    // Total gas, C1, C2, C3, IC4, NC4 as texts: above, during and after the show.
    char gasRows[3][6][10] = {};
    char porosity[80] = {};
    char fluorescence[80] = {};
    char cut[80] = {};
    char formation[80] = {};
    char lithology[30] = {};
    char description[4][35] = {};
    char comments[3][80] = {};
    char ic5[3][10] = {};                 // above, during, after
    char nc5[3][10] = {};
    uint8_t reserved1252[68] = {};
};

// The older show record of ".sho" files whose size is a multiple of 1049 bytes.
struct OLDSHOWREPORT {
    char company[80] = {};
    char well[80] = {};
    uint16_t showNumber = 0;
    char interval[30] = {};
    char ropAbove[30] = {};
    char ropDuring[30] = {};
    char ropAfter[30] = {};
    uint16_t gasRows[3][6] = {};          // above, during, after
    char porosity[80] = {};
    char fluorescence[80] = {};
    char cut[80] = {};
    char formation[80] = {};
    char lithology[30] = {};
    char description12[2][35] = {};
    char description3[70] = {};
    char comments[3][80] = {};
    uint8_t pad = 0;
};
#pragma pack(pop)

static_assert(sizeof(SHOWREPORT) == 1320);
static_assert(offsetof(SHOWREPORT, showNumber) == 160);
static_assert(offsetof(SHOWREPORT, interval) == 162);
static_assert(offsetof(SHOWREPORT, ropAbove) == 192);
static_assert(offsetof(SHOWREPORT, ropAfter) == 252);
static_assert(offsetof(SHOWREPORT, gasRows) == 282);
static_assert(offsetof(SHOWREPORT, porosity) == 462);
static_assert(offsetof(SHOWREPORT, fluorescence) == 542);
static_assert(offsetof(SHOWREPORT, cut) == 622);
static_assert(offsetof(SHOWREPORT, formation) == 702);
static_assert(offsetof(SHOWREPORT, lithology) == 782);
static_assert(offsetof(SHOWREPORT, description) == 812);
static_assert(offsetof(SHOWREPORT, comments) == 952);
static_assert(offsetof(SHOWREPORT, ic5) == 1192);
static_assert(offsetof(SHOWREPORT, nc5) == 1222);
static_assert(offsetof(SHOWREPORT, reserved1252) == 1252);

static_assert(sizeof(OLDSHOWREPORT) == 1049);
static_assert(offsetof(OLDSHOWREPORT, showNumber) == 160);
static_assert(offsetof(OLDSHOWREPORT, interval) == 162);
static_assert(offsetof(OLDSHOWREPORT, gasRows) == 282);
static_assert(offsetof(OLDSHOWREPORT, porosity) == 318);
static_assert(offsetof(OLDSHOWREPORT, formation) == 558);
static_assert(offsetof(OLDSHOWREPORT, lithology) == 638);
static_assert(offsetof(OLDSHOWREPORT, description12) == 668);
static_assert(offsetof(OLDSHOWREPORT, description3) == 738);
static_assert(offsetof(OLDSHOWREPORT, comments) == 808);
static_assert(offsetof(OLDSHOWREPORT, pad) == 1048);
