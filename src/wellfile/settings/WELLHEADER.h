/*
 * Lays out the two on-disk forms of a well's header as packed structs, so that a file's bytes and
 * a struct in memory match one for one. Data from an older file goes field by field from
 * OLDWELLHEADER into WELLHEADER, since slot widths and positions differ between them. Numbers stay
 * as the text that was typed and are parsed only where they are needed. The assertions at the end
 * stop the build when an edit moves a slot, because a moved slot would misread existing files.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// The well header, base name + ".hdr": 1966 bytes of zero-terminated Windows-1252 texts in
// fixed slots, read and written whole. The comment of each slot is its label in the header
// dialog.
#pragma pack(push, 1)
struct CASINGROW {
    // Ten bytes hold at most nine characters and the terminating zero.
    char casingSize[10] = {};
    char casingWeight[10] = {};
    char casingFrom[10] = {};
    char casingTo[10] = {};
    char boreHoleSize[10] = {};
    char boreHoleFrom[10] = {};
    char boreHoleTo[10] = {};
    // Pads the seven ten-byte slots to the 90-byte row; a new slot has to take its bytes from
    // here, or all later rows shift.
    uint8_t unused[20] = {};
};

// The zero initialisers make every slot an empty text, so a fresh header can be written without
// leaving stray memory in the file.
struct WELLHEADER {
    char company[80] = {};                // "COMPANY:", the operator
    char wellName[80] = {};               // "WELL:"
    char field[30] = {};                  // "FIELD:"
    char county[30] = {};                 // "COUNTY:"
    char state[30] = {};                  // "STATE:"
    char location[80] = {};               // "LOCATION:"
    char location2[80] = {};
    char spudDate[20] = {};               // "SPUD DATE:"
    char startDate[20] = {};              // "START DATE:"
    char endDate[20] = {};                // "END DATE:"
    char startDepth[20] = {};             // "START DEPTH:"
    char endDepth[20] = {};               // "END DEPTH:"
    char groundLevel[30] = {};            // "G.L.:"
    // Read together with groundLevel: a K.B. typed as a small height above ground counts as an
    // offset to it. A corrected text has to fit 29 characters and its terminator.
    char kellyBushing[30] = {};           // "K.B.:"
    char apiNumber[30] = {};              // "API NO.:"
    char loggers[80] = {};                // "LOGGERS"
    char loggers2[80] = {};
    char unitNumber[30] = {};             // "UNIT NO.:"
    char rig[80] = {};                    // "RIG:"
    char geologist[20] = {};              // "GEOLOGIST:"
    char fileName[50] = {};               // "FILE NAME:"
    char fileNumber[16] = {};             // "FILE NO"
    // Row i starts at 956 + 90 * i, so the third row is at 1136 and the sixth ends at 1496.
    CASINGROW casing[6] = {};             // the casing and bore-hole record
    uint8_t reserved1496[358] = {};
    char phoneNumbers[36] = {};           // "PHONE NUMBERS"
    char engineer[30] = {};               // "ENGINEER"
    char offsetElogKb[46] = {};           // "OFFSET ELOG KB:"
};

// The header of older versions (1370 bytes), converted to a WELLHEADER on its first read. Its
// first 480 bytes are not taken over.
struct OLDWELLHEADER {
    // Shifts the slots from company to rig by exactly 480 bytes against WELLHEADER: wellName is at
    // 560 here and at 80 there.
    uint8_t reserved0[480] = {};
    char company[80] = {};
    char wellName[80] = {};
    char field[30] = {};
    char county[30] = {};
    char state[30] = {};
    char location[80] = {};
    char location2[80] = {};
    char spudDate[20] = {};
    char startDate[20] = {};
    char endDate[20] = {};
    char startDepth[20] = {};
    char endDepth[20] = {};
    char groundLevel[20] = {};
    // Fills groundLevel up to the 30 bytes it has in WELLHEADER, which keeps the later slots in
    // step. These bytes are not part of the text.
    uint8_t reserved1010[10] = {};
    char kellyBushing[30] = {};
    char apiNumber[30] = {};
    char loggers[80] = {};
    char loggers2[80] = {};
    char unitNumber[30] = {};
    char rig[80] = {};
    // The 480-byte shift ends here: 1350 - 480 is 870, the geologist slot of WELLHEADER, while its
    // fileName is at 890. This record has no geologist slot.
    char fileName[20] = {};
};
#pragma pack(pop)

// Checks only the total, so swapping two slots inside a row would still compile yet change what
// saved rows mean.
static_assert(sizeof(CASINGROW) == 90);
static_assert(sizeof(WELLHEADER) == 1966);
static_assert(offsetof(WELLHEADER, company) == 0);
static_assert(offsetof(WELLHEADER, wellName) == 80);
static_assert(offsetof(WELLHEADER, field) == 160);
static_assert(offsetof(WELLHEADER, county) == 190);
static_assert(offsetof(WELLHEADER, state) == 220);
static_assert(offsetof(WELLHEADER, location) == 250);
static_assert(offsetof(WELLHEADER, location2) == 330);
static_assert(offsetof(WELLHEADER, spudDate) == 410);
static_assert(offsetof(WELLHEADER, startDate) == 430);
static_assert(offsetof(WELLHEADER, endDate) == 450);
static_assert(offsetof(WELLHEADER, startDepth) == 470);
static_assert(offsetof(WELLHEADER, endDepth) == 490);
static_assert(offsetof(WELLHEADER, groundLevel) == 510);
static_assert(offsetof(WELLHEADER, kellyBushing) == 540);
static_assert(offsetof(WELLHEADER, apiNumber) == 570);
static_assert(offsetof(WELLHEADER, loggers) == 600);
static_assert(offsetof(WELLHEADER, loggers2) == 680);
static_assert(offsetof(WELLHEADER, unitNumber) == 760);
static_assert(offsetof(WELLHEADER, rig) == 790);
static_assert(offsetof(WELLHEADER, geologist) == 870);
static_assert(offsetof(WELLHEADER, fileName) == 890);
static_assert(offsetof(WELLHEADER, fileNumber) == 940);
static_assert(offsetof(WELLHEADER, casing) == 956);
// Also proves the casing table's size: 956 + 6 * 90 = 1496.
static_assert(offsetof(WELLHEADER, reserved1496) == 1496);
static_assert(offsetof(WELLHEADER, phoneNumbers) == 1854);
static_assert(offsetof(WELLHEADER, engineer) == 1890);
static_assert(offsetof(WELLHEADER, offsetElogKb) == 1920);

static_assert(sizeof(OLDWELLHEADER) == 1370);
static_assert(offsetof(OLDWELLHEADER, company) == 480);
static_assert(offsetof(OLDWELLHEADER, wellName) == 560);
static_assert(offsetof(OLDWELLHEADER, field) == 640);
static_assert(offsetof(OLDWELLHEADER, county) == 670);
static_assert(offsetof(OLDWELLHEADER, state) == 700);
static_assert(offsetof(OLDWELLHEADER, location) == 730);
static_assert(offsetof(OLDWELLHEADER, location2) == 810);
static_assert(offsetof(OLDWELLHEADER, spudDate) == 890);
static_assert(offsetof(OLDWELLHEADER, startDate) == 910);
static_assert(offsetof(OLDWELLHEADER, endDate) == 930);
static_assert(offsetof(OLDWELLHEADER, startDepth) == 950);
static_assert(offsetof(OLDWELLHEADER, endDepth) == 970);
static_assert(offsetof(OLDWELLHEADER, groundLevel) == 990);
static_assert(offsetof(OLDWELLHEADER, kellyBushing) == 1020);
static_assert(offsetof(OLDWELLHEADER, apiNumber) == 1050);
static_assert(offsetof(OLDWELLHEADER, loggers) == 1080);
static_assert(offsetof(OLDWELLHEADER, loggers2) == 1160);
static_assert(offsetof(OLDWELLHEADER, unitNumber) == 1240);
static_assert(offsetof(OLDWELLHEADER, rig) == 1270);
static_assert(offsetof(OLDWELLHEADER, fileName) == 1350);
