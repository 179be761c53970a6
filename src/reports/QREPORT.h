#pragma once

#include <cstddef>
#include <cstdint>

// What a short report holds, as its type field stores it.
inline constexpr int32_t kShortReportBothBlocks = 0;
inline constexpr int32_t kShortReportMudOnly = 1;
inline constexpr int32_t kShortReportMechanicalOnly = 2;

// One short report pinned to a depth of the log: 512 bytes, little-endian, no padding, one per
// report in the well's ".qpt" file, ascending by depth after every save. Values are kept as the
// user typed them; texts are zero-terminated within their field. A new record (the default
// constructor) is all zero: colours 0 mean none chosen.
#pragma pack(push, 1)
struct QREPORT {
    int32_t reportNumber = 0;             // place in the sorted file + 1, rewritten by every save
    int32_t depth = 0;                    // feet
    int32_t blockType = kShortReportBothBlocks;
    char weightOnBit[10] = {};            // WOB
    char rotarySpeed[10] = {};            // RPM
    char pumpPressure[10] = {};           // PP
    char pumpStrokes[10] = {};            // SPM
    char mudWeightOut[10] = {};           // WT OUT
    char viscosity[10] = {};
    char ph[10] = {};
    char filtrate[10] = {};
    char chlorides[10] = {};
    char solids[10] = {};
    char filterCake[10] = {};             // FIL CK
    char yieldPoint[10] = {};
    char plasticViscosity[10] = {};
    char mudLines[2][20] = {};            // the mud block's custom lines 1 and 2
    int32_t mechanicalSlot = 0;           // position slot 0..49 across the log
    int32_t mudSlot = 0;
    uint32_t mechanicalTextColour = 0;    // 0x00BBGGRR
    uint32_t mudTextColour = 0;
    int32_t savedByDialog[2] = {};        // both 1 once the short report dialog has saved it
    uint8_t mechanicalFramed = 0;         // a rectangle around the block
    uint8_t mudFramed = 0;
    uint8_t mechanicalOnCoarseLogs = 0;   // also drawn at scale modes 3 and 4
    uint8_t mudOnCoarseLogs = 0;
    char motorRpm[12] = {};               // MRPM
    char moreMudLines[2][20] = {};        // the mud block's custom lines 3 and 4
    uint8_t mechanicalInHorizontalMemos = 0; // copied to the horizontal view's memos
    uint8_t mudInHorizontalMemos = 0;
    char mudWeightIn[10] = {};            // WT IN
    int32_t mechanicalFineOffset = 0;     // screen pixels right of the block's slot
    int32_t mudFineOffset = 0;
    char mechanicalLines[2][20] = {};     // the mechanical block's custom lines
    uint32_t mechanicalBackground = 0;    // 0x00BBGGRR; 0 none chosen
    uint32_t mudBackground = 0;
    uint8_t currentSlotNumbering = 0;     // 1: the slots count as the current layout numbers them
    uint8_t reserved331[181] = {};
};
#pragma pack(pop)

static_assert(sizeof(QREPORT) == 512);
static_assert(offsetof(QREPORT, depth) == 4);
static_assert(offsetof(QREPORT, blockType) == 8);
static_assert(offsetof(QREPORT, weightOnBit) == 12);
static_assert(offsetof(QREPORT, rotarySpeed) == 22);
static_assert(offsetof(QREPORT, pumpPressure) == 32);
static_assert(offsetof(QREPORT, pumpStrokes) == 42);
static_assert(offsetof(QREPORT, mudWeightOut) == 52);
static_assert(offsetof(QREPORT, viscosity) == 62);
static_assert(offsetof(QREPORT, ph) == 72);
static_assert(offsetof(QREPORT, filtrate) == 82);
static_assert(offsetof(QREPORT, chlorides) == 92);
static_assert(offsetof(QREPORT, solids) == 102);
static_assert(offsetof(QREPORT, filterCake) == 112);
static_assert(offsetof(QREPORT, yieldPoint) == 122);
static_assert(offsetof(QREPORT, plasticViscosity) == 132);
static_assert(offsetof(QREPORT, mudLines) == 142);
static_assert(offsetof(QREPORT, mechanicalSlot) == 182);
static_assert(offsetof(QREPORT, mudSlot) == 186);
static_assert(offsetof(QREPORT, mechanicalTextColour) == 190);
static_assert(offsetof(QREPORT, mudTextColour) == 194);
static_assert(offsetof(QREPORT, savedByDialog) == 198);
static_assert(offsetof(QREPORT, mechanicalFramed) == 206);
static_assert(offsetof(QREPORT, mudFramed) == 207);
static_assert(offsetof(QREPORT, mechanicalOnCoarseLogs) == 208);
static_assert(offsetof(QREPORT, mudOnCoarseLogs) == 209);
static_assert(offsetof(QREPORT, motorRpm) == 210);
static_assert(offsetof(QREPORT, moreMudLines) == 222);
static_assert(offsetof(QREPORT, mechanicalInHorizontalMemos) == 262);
static_assert(offsetof(QREPORT, mudInHorizontalMemos) == 263);
static_assert(offsetof(QREPORT, mudWeightIn) == 264);
static_assert(offsetof(QREPORT, mechanicalFineOffset) == 274);
static_assert(offsetof(QREPORT, mudFineOffset) == 278);
static_assert(offsetof(QREPORT, mechanicalLines) == 282);
static_assert(offsetof(QREPORT, mechanicalBackground) == 322);
static_assert(offsetof(QREPORT, mudBackground) == 326);
static_assert(offsetof(QREPORT, currentSlotNumbering) == 330);
static_assert(offsetof(QREPORT, reserved331) == 331);
