/*
 * Lays out drill-stem test records byte for byte in two generations. Both begin with the same 240
 * bytes; after that the newer one inserts the formation and doubles each recovery text, so later
 * fields stand at different offsets. Neither record has a version field, so the layout must be
 * known before the bytes are interpreted. The assertions pin sizes and offsets, so that a changed
 * field length stops the build instead of shifting stored data.
 */
#pragma once

#include <cstddef>

// One drill-stem test: 1688 bytes, one per test in the well's ".dst" file, in creation order.
// Every field is a zero-terminated text as typed; pressures in psi, times in minutes.
#pragma pack(push, 1)
struct DSTREPORT {
    char number[80] = {};
    char fromDepth[80] = {};              // interval top
    char toDepth[80] = {};
    char formation[80] = {};
    char initialHydrostatic[80] = {};
    // 81 bytes, not 80: room for 80 characters and the zero. The next field therefore starts at
    // 400 + 81 = 481.
    char initialFlowPressure[81] = {};
    char initialFlowTime[80] = {};
    char initialShutInPressure[80] = {};
    char initialShutInTime[80] = {};
    char finalFlowPressure[81] = {};
    char finalFlowTime[80] = {};
    char finalShutInPressure[80] = {};
    char finalShutInTime[80] = {};
    char finalHydrostatic[80] = {};
    // Two separate texts, each with its own zero; the second starts at 1122 + 81 = 1203.
    char drillPipeRecovery[2][81] = {};
    char samplerRecovery[2][81] = {};
    char comment1[80] = {};
    char comments23[2][81] = {};
};

// The older drill-stem test record of ".dst" files written before the formation and the second
// recovery lines were kept: 1446 bytes.
struct OLDDSTREPORT {
    char number[80] = {};
    char fromDepth[80] = {};
    char toDepth[80] = {};
    // Stands at 240, where the newer record has its formation; from here through drillPipeRecovery
    // each field lies 80 bytes lower than its newer counterpart.
    char initialHydrostatic[80] = {};
    char initialFlowPressure[81] = {};
    char initialFlowTime[80] = {};
    char initialShutInPressure[80] = {};
    char initialShutInTime[80] = {};
    char finalFlowPressure[81] = {};
    char finalFlowTime[80] = {};
    char finalShutInPressure[80] = {};
    char finalShutInTime[80] = {};
    char finalHydrostatic[80] = {};
    char drillPipeRecovery[81] = {};
    // One line less before it widens the gap to 161 bytes: 1123 here against 1284.
    char samplerRecovery[81] = {};
    char comment1[80] = {};
    char comments23[2][81] = {};
};
#pragma pack(pop)

static_assert(sizeof(DSTREPORT) == 1688);
static_assert(offsetof(DSTREPORT, fromDepth) == 80);
static_assert(offsetof(DSTREPORT, toDepth) == 160);
static_assert(offsetof(DSTREPORT, formation) == 240);
static_assert(offsetof(DSTREPORT, initialHydrostatic) == 320);
static_assert(offsetof(DSTREPORT, initialFlowPressure) == 400);
static_assert(offsetof(DSTREPORT, initialFlowTime) == 481);
static_assert(offsetof(DSTREPORT, initialShutInPressure) == 561);
static_assert(offsetof(DSTREPORT, finalFlowPressure) == 721);
static_assert(offsetof(DSTREPORT, finalFlowTime) == 802);
static_assert(offsetof(DSTREPORT, finalShutInPressure) == 882);
static_assert(offsetof(DSTREPORT, finalHydrostatic) == 1042);
static_assert(offsetof(DSTREPORT, drillPipeRecovery) == 1122);
static_assert(offsetof(DSTREPORT, samplerRecovery) == 1284);
static_assert(offsetof(DSTREPORT, comment1) == 1446);
static_assert(offsetof(DSTREPORT, comments23) == 1526);

// 242 bytes less than the newer record: 80 for the formation and 81 for each of the two second
// recovery lines.
static_assert(sizeof(OLDDSTREPORT) == 1446);
static_assert(offsetof(OLDDSTREPORT, initialHydrostatic) == 240);
static_assert(offsetof(OLDDSTREPORT, initialFlowTime) == 401);
static_assert(offsetof(OLDDSTREPORT, finalFlowPressure) == 641);
static_assert(offsetof(OLDDSTREPORT, finalFlowTime) == 722);
static_assert(offsetof(OLDDSTREPORT, finalHydrostatic) == 962);
static_assert(offsetof(OLDDSTREPORT, drillPipeRecovery) == 1042);
static_assert(offsetof(OLDDSTREPORT, samplerRecovery) == 1123);
static_assert(offsetof(OLDDSTREPORT, comment1) == 1204);
static_assert(offsetof(OLDDSTREPORT, comments23) == 1284);
