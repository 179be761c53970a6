#pragma once

#include <cstddef>
#include <cstdint>

// The shorter header variant (1450 bytes, base name + ".hdr") that two site profiles keep in
// place of the WELLHEADER; recognised by its exact size. Its texts sit where the WELLHEADER keeps
// the same role, but the K.B. text follows the G.L. text at +530.
#pragma pack(push, 1)
struct COMPANYINFO {
    char company[80] = {};
    char wellName[80] = {};
    char field[30] = {};
    char county[30] = {};
    char state[30] = {};
    char location[80] = {};
    char location2[80] = {};
    uint8_t reserved410[20] = {};
    char startDate[20] = {};
    char endDate[20] = {};
    char startDepth[20] = {};
    char endDepth[20] = {};
    char groundLevel[20] = {};
    char kellyBushing[20] = {};
    uint8_t reserved550[30] = {};
    char loggingGeologist[80] = {};
    uint8_t reserved660[80] = {};
    char unitNumber[10] = {};
    char contractor[80] = {};             // the drilling contractor
    char drillingFluid[4][80] = {};       // four lines on the drilling fluid
    char mobilePhone[30] = {};
    char letterhead1[80] = {};            // the letterhead's three lines
    char letterhead2[80] = {};
    uint8_t reserved1340[80] = {};
    char letterhead3[30] = {};
};
#pragma pack(pop)

static_assert(sizeof(COMPANYINFO) == 1450);
static_assert(offsetof(COMPANYINFO, wellName) == 80);
static_assert(offsetof(COMPANYINFO, field) == 160);
static_assert(offsetof(COMPANYINFO, county) == 190);
static_assert(offsetof(COMPANYINFO, state) == 220);
static_assert(offsetof(COMPANYINFO, location) == 250);
static_assert(offsetof(COMPANYINFO, location2) == 330);
static_assert(offsetof(COMPANYINFO, startDate) == 430);
static_assert(offsetof(COMPANYINFO, endDate) == 450);
static_assert(offsetof(COMPANYINFO, startDepth) == 470);
static_assert(offsetof(COMPANYINFO, endDepth) == 490);
static_assert(offsetof(COMPANYINFO, groundLevel) == 510);
static_assert(offsetof(COMPANYINFO, kellyBushing) == 530);
static_assert(offsetof(COMPANYINFO, loggingGeologist) == 580);
static_assert(offsetof(COMPANYINFO, unitNumber) == 740);
static_assert(offsetof(COMPANYINFO, contractor) == 750);
static_assert(offsetof(COMPANYINFO, drillingFluid) == 830);
static_assert(sizeof(COMPANYINFO::drillingFluid[0]) == 80); // lines at +830, +910, +990, +1070
static_assert(offsetof(COMPANYINFO, mobilePhone) == 1150);
static_assert(offsetof(COMPANYINFO, letterhead1) == 1180);
static_assert(offsetof(COMPANYINFO, letterhead2) == 1260);
static_assert(offsetof(COMPANYINFO, letterhead3) == 1420);
