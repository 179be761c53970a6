// The gas markers of both morning report forms: one set of memo and note tests, told apart only
// by each form's rules, with the cases where the forms answer differently.
#include <gtest/gtest.h>

#include <vector>

#include "reports/morning/GasMarkers.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/records/FixedText.h"

namespace {

using gas_markers::kMorningReport;
using gas_markers::kOlderReport;

struct Memo {
    int32_t depth;
    const char* text;
};

// Keeps the given order, in which the rows with two memos put the shallower first, and sets only
// depth and text.
std::vector<DVMEMO> Memos(const std::vector<Memo>& memos)
{
    std::vector<DVMEMO> list;
    for (const Memo& m : memos) {
        DVMEMO memo;
        memo.depth = m.depth;
        SetFixedText(memo.text, m.text);
        list.push_back(memo);
    }
    return list;
}

// The rows are all asked about this depth, so a memo at 6003 lies 3 ft below it and one at 5997
// lies 3 ft above.
constexpr int32_t kDepth = 6000;

// The last two fields are the codes expected of each form: 1 for texts such as "CG" or "svy", 2
// for such as "trap" or "TT", 0 for no marker.
struct ClassifyCase {
    std::vector<Memo> memos;
    const char* note;
    const char* previous;
    int morning;
    int older;
};

TEST(GasMarkers, ClassifyByEachFormsRules)
{
    // Memos count down to 6004 in both forms and no longer at 6005. The note outranks the previous
    // text: "sg" with "trap" behind it gives 1, not 2. In the older form "trap" gives 1 as a memo
    // but 2 as a note. No row has both memos and texts, so which of them wins is not fixed here.
    const ClassifyCase cases[] = {
        {{{6003, "CG"}}, "", "", 1, 1},
        {{{6005, "CG"}}, "", "", 0, 0},
        {{{5999, "cg 40u"}}, "", "", 1, 0},          // the older form starts at the record
        {{{5997, "cg 40u"}}, "", "", 0, 0},
        {{{6000, "survey svy"}}, "", "", 1, 1},
        {{{6002, "trap"}}, "", "", 2, 1},            // a trap memo is connection gas in the older
        {{{6004, "CAL"}}, "", "", 2, 1},
        {{{6001, "TTG 20"}}, "", "", 2, 1},
        {{{6001, "TT"}, {6002, "CG"}}, "", "", 2, 1},
        {{{6012345, "CG"}}, "", "", 0, 0},
        {{}, "", "cg", 1, 1},
        {{}, "trap", "", 2, 2},
        {{}, "", "tt", 2, 2},
        {{}, "cal", "", 2, 0},                       // only the current form reads "CAL" notes
        {{}, "sg", "trap", 1, 1},
        {{}, "", "", 0, 0},
        {{}, "drilling ahead", "", 0, 0},
    };
    for (const ClassifyCase& c : cases) {
        const std::vector<DVMEMO> memos = Memos(c.memos);
        // front() needs a memo, so rows without one trace an empty text instead.
        SCOPED_TRACE(testing::Message() << (c.memos.empty() ? "" : c.memos.front().text) << " / "
                                        << c.note << " / " << c.previous);
        EXPECT_EQ(gas_markers::ClassifyGasMarker(kMorningReport, memos, kDepth, c.note,
                                                 c.previous),
                  c.morning);
        EXPECT_EQ(gas_markers::ClassifyGasMarker(kOlderReport, memos, kDepth, c.note, c.previous),
                  c.older);
    }
}

// Shared by the trip and the clt tests, whose answers are yes or no instead of a code.
struct FlagCase {
    std::vector<Memo> memos;
    const char* note;
    const char* previous;
    bool morning;
    bool older;
};

TEST(GasMarkers, TripsByEachFormsReachAndNoteRule)
{
    // Alone, a trip memo counts at 6006 in both forms. Behind a memo at 6001 that names no trip it
    // counts at 6002 but not at 6003, so a change to the reach must keep these two limits apart.
    const FlagCase cases[] = {
        {{{6006, "trip gas"}}, "", "", true, true},
        {{{6008, "trip gas"}}, "", "", false, true},  // the older form reaches ten feet
        {{{6012, "trip gas"}}, "", "", false, false},
        {{{5998, "TG 300"}}, "", "", true, true},
        {{{5997, "TG 300"}}, "", "", false, false},
        {{{6001, "note"}, {6002, "trip"}}, "", "", true, true},
        {{{6001, "note"}, {6003, "trip"}}, "", "", false, false},
        {{}, "trip", "", true, true},
        {{}, "TRIP", "", true, true},
        {{}, "trip gas", "", true, false},          // the older form takes the word alone
        {{}, "", "tg 300", true, true},
        {{}, "", "", false, false},
    };
    for (const FlagCase& c : cases) {
        const std::vector<DVMEMO> memos = Memos(c.memos);
        // The last memo is traced, because in the rows with two it is the one that names the trip.
        SCOPED_TRACE(testing::Message() << (c.memos.empty() ? "" : c.memos.back().text) << " / "
                                        << c.note << " / " << c.previous);
        EXPECT_EQ(gas_markers::HasTripMarker(kMorningReport, memos, kDepth, c.note, c.previous),
                  c.morning);
        EXPECT_EQ(gas_markers::HasTripMarker(kOlderReport, memos, kDepth, c.note, c.previous),
                  c.older);
    }
}

TEST(GasMarkers, CltByEachFormsReach)
{
    // The reach is shorter than for trips: 6004 counts in both forms, 6007 in neither. In the
    // texts, clt is found behind other words and in capitals, but "cl t" with a gap is no match.
    const FlagCase cases[] = {
        {{{6004, "clt"}}, "", "", true, true},
        {{{6005, "clt"}}, "", "", false, true},
        {{{6007, "clt"}}, "", "", false, false},
        {{}, "after clt", "", true, true},
        {{}, "", "CLT", true, true},
        {{}, "cl t", "", false, false},
    };
    for (const FlagCase& c : cases) {
        const std::vector<DVMEMO> memos = Memos(c.memos);
        SCOPED_TRACE(testing::Message() << c.note << " / " << c.previous);
        EXPECT_EQ(gas_markers::HasCltMarker(kMorningReport, memos, kDepth, c.note, c.previous),
                  c.morning);
        EXPECT_EQ(gas_markers::HasCltMarker(kOlderReport, memos, kDepth, c.note, c.previous),
                  c.older);
    }
}

} // namespace
