// The bit record dialog, run through the Bit Record command: the bit in the hole, hours and
// rates from the depth records, chaining of bits, sorting, NEW, DELETE, the memo text and the
// listing.
#include <algorithm>
#include <optional>

#include "entry/TopsAndBitsFixture.h"
#include "entry/bits/BITDLG.h"
#include "entry/bits/BitRecords.h"
#include "entry/memos/MemoSoftBreaks.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/extRecord.h"

namespace {

// Builds a bit for the file from its number, depths and brand; fields not passed keep what
// BITRECORD's own initialisation gives them. The tests give a depth out of 0 to a bit still in the
// hole, as in Bit(2, 5010, 0).
BITRECORD Bit(int32_t number, int32_t depthIn, int32_t depthOut, const char* brand = "")
{
    BITRECORD bit;
    bit.number = number;
    bit.depthIn = depthIn;
    bit.depthOut = depthOut;
    SetFixedText(bit.brand, brand);
    return bit;
}

// The tests write well.bit first, then let scripted steps work the dialog that CmBitRecord opens,
// and read the file back after it has closed. What a test wants to know of the open dialog has to
// be copied out inside its step.
class BitDialogTest : public TopsAndBitsTest {
protected:
    // Replaces the whole file, so a test that runs the dialog several times can start each round
    // from the same bits.
    void WriteBits(const std::vector<BITRECORD>& bits)
    {
        folder.WriteRecords<BITRECORD>("well.bit", bits);
    }

    std::vector<BITRECORD> BitFile() const { return folder.ReadRecords<BITRECORD>("well.bit"); }

    // Runs the Bit Record command; each step works the open dialog.
    void RunBits(std::initializer_list<ui::ScriptedDialogHost::Step> steps)
    {
        // The steps are queued before the command runs, because the command carries the dialog
        // through to its end. One run takes one step: a test that hands over two must call
        // CmBitRecord once more itself.
        for (const auto& step : steps)
            dialogs.Script(step);
        window.CmBitRecord();
    }

    // Both one-foot rates of the records from `from` to `to`, minutes per foot.
    void Rates(int32_t from, int32_t to, float minutesPerFoot)
    {
        // A record covers two feet and both get the rate, so 3 minutes a foot makes 6 minutes a
        // record.
        EditRecords(from, to, [minutesPerFoot](RECORD& r) {
            r.drillRateShallowFoot = minutesPerFoot;
            r.drillRateDeepFoot = minutesPerFoot;
        });
    }

    // Joins six boxes with single blanks in the order number, depth in, depth out, footage, hours
    // and rate, so one comparison covers them together: "1 5000 5010 10 0.5 20.0".
    static std::string Shown(ui::Dialog& d)
    {
        std::string text;
        for (const int id : {BITDLG::kNumber, BITDLG::kDepthIn, BITDLG::kDepthOut,
                             BITDLG::kFeetDrilled, BITDLG::kHours, BITDLG::kAverageRop})
            text += (text.empty() ? "" : " ") + d.GetText(id);
        return text;
    }
};

// With no well.bit the dialog makes up bit 1 from depth 0 to the current depth, hence 6000 ft
// drilled. The records are blank, so the hours are 0.0 and the rate shows 0.0 as well.
TEST_F(BitDialogTest, AWellWithoutBitFileOpensWithBitOneInTheHole)
{
    std::string shown;
    RunBits({[&](ui::Dialog& d) {
        shown = Shown(d);
        d.Press(ui::IDOK);
    }});

    EXPECT_EQ(shown, "1 0 6000 6000 0.0 0.0");
    // OK by itself writes the file here; SAVE was not pressed.
    const std::vector<BITRECORD> saved = BitFile();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(Value(saved[0].number), 1);
    EXPECT_EQ(Value(saved[0].depthOut), 6000) << "the bit in the hole follows the current depth";
}

// Ten feet at 3 minutes are 30 minutes, shown as 0.5 hours, and 10 ft in 0.5 hours give the rate
// of 20.0 ft an hour.
TEST_F(BitDialogTest, HoursOnBottomAndRateComeFromTheOneFootRates)
{
    // Six records get the rate, which is twelve feet or 36 minutes. The record at 5000 holds feet
    // 4999 and 5000, which lie above the bit's first foot, so 30 minutes remain.
    Rates(5000, 5010, 3);
    WriteBits({Bit(1, 5000, 5010), Bit(2, 5010, 0)});
    std::string shown;
    RunBits({[&](ui::Dialog& d) {
        // The dialog opens on the last bit, so PREV is needed to reach bit 1.
        d.Press(BITDLG::kPrevious);
        shown = Shown(d);
        d.Press(ui::IDOK);
    }});

    EXPECT_EQ(shown, "1 5000 5010 10 0.5 20.0");
}

// A record keeps the odd foot above its depth and the foot at it: a bit is timed over the feet
// below its depth in, never over those the bit before it drilled.
TEST_F(BitDialogTest, HoursOnBottomCountTheFeetBelowDepthIn)
{
    struct Case {
        int32_t depthIn;
        int32_t depthOut;
        const char* shown; // footage, hours and rate
    };
    const Case cases[] = {
        {5000, 5010, "10 1.0 10.0"}, // feet 5001 to 5010
        {5001, 5010, "9 0.9 10.0"},  // feet 5002 to 5010
        {5002, 5009, "7 0.7 10.0"},  // feet 5003 to 5009
        {5000, 5001, "1 0.1 10.0"},  // foot 5001 alone, in the record at 5002
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depthIn);
        // Feet 4999 and 5000 took an hour each, and so did foot 5001 where no bit starts at
        // 5000; every other foot six minutes.
        Rates(4990, 5020, 6);
        // The six-minute rates set just before wipe out the slow feet of the previous round. Feet
        // 4999 and 5000 belong to the record at 5000; counting either would add a whole hour to a
        // result of at most 1.0.
        EditRecords(5000, 5000, [](RECORD& r) {
            r.drillRateShallowFoot = 60;
            r.drillRateDeepFoot = 60;
        });
        // The shallow foot of the record at 5002 is foot 5001. For the bit from 5001 to 5010 it
        // must stay out: nine feet at 6 minutes are 0.9 hours, while counting it would make 1.9.
        EditRecords(5002, 5002, [&](RECORD& r) {
            if (c.depthIn != 5000)
                r.drillRateShallowFoot = 60;
        });
        // Bit 2 goes in where bit 1 came out, so the chaining of the bits agrees with the depth
        // out under test.
        WriteBits({Bit(1, c.depthIn, c.depthOut), Bit(2, c.depthOut, 0)});
        std::string shown;
        RunBits({[&](ui::Dialog& d) {
            d.Press(BITDLG::kPrevious);
            shown = d.GetText(BITDLG::kFeetDrilled) + " " + d.GetText(BITDLG::kHours) + " " +
                    d.GetText(BITDLG::kAverageRop);
            d.Press(ui::IDOK);
        }});
        EXPECT_EQ(shown, c.shown);
    }
}

// Moving the new bit's depth in from 6000 up to 5000 must shorten bit 3 as well, and its footage,
// hours and rate have to follow the new depth out.
TEST_F(BitDialogTest, DepthInOfTheNextBitEndsThePreviousOne)
{
    Rates(4800, 5010, 3);
    WriteBits({Bit(1, 4100, 4500), Bit(2, 4500, 4800), Bit(3, 4800, 0)});
    std::string shownAfterNew;
    RunBits({[&](ui::Dialog& d) {
        d.Press(BITDLG::kNew);
        shownAfterNew = d.GetText(BITDLG::kNumber) + " " + d.GetText(BITDLG::kDepthIn);
        d.SetText(BITDLG::kDepthIn, "5000");
        // Leaving the box is what makes the dialog take up the typed depth, as a logger tabbing on
        // would.
        d.Leave(BITDLG::kDepthIn);
        d.Press(BITDLG::kSave);
        d.Press(ui::IDOK);
    }});

    EXPECT_EQ(shownAfterNew, "4 6000");
    const std::vector<BITRECORD> saved = BitFile();
    ASSERT_EQ(saved.size(), 4u);
    // Bit 3 had no depth out in the file; it now ends at bit 4's depth in. Its footage is 5000 -
    // 4800 = 200, and 200 ft in 10 hours give 20 ft an hour.
    EXPECT_EQ(Value(saved[2].depthOut), 5000);
    EXPECT_EQ(Value(saved[2].feetDrilled), 200);
    EXPECT_FLOAT_EQ(Value(saved[2].hours), 10.0f); // 100 records of 2 ft at 3 min/ft
    EXPECT_FLOAT_EQ(Value(saved[2].averageRop), 20.0f);
    EXPECT_EQ(Value(saved[3].number), 4);
    EXPECT_EQ(Value(saved[3].depthIn), 5000);
    // The last bit of the chain ends at the current depth.
    EXPECT_EQ(Value(saved[3].depthOut), 6000);
}

// A number box is checked when the logger leaves a depth or saves: what is no number in the
// box's range is refused by name and range, the focus goes back and the file stays.
TEST_F(BitDialogTest, NumbersOutsideTheirBoxesAreRefusedAndTheFileStays)
{
    WriteBits({Bit(1, 4100, 4500), Bit(2, 4500, 4800)});
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    // The upper limit of both depths is the current depth of the well, 6000 here, while hours and
    // rate have the fixed range 0 to 10000.
    const Case cases[] = {
        {BITDLG::kHours, "1e30", "HOURS must be a number from 0 to 10000"},
        {BITDLG::kDepthOut, "-500", "DEPTH OUT must be a whole number from 0 to 6000"},
        // Deeper than the hole drilled so far: a bit cannot have gone in there.
        {BITDLG::kDepthIn, "7000", "DEPTH IN must be a whole number from 0 to 6000"},
        {BITDLG::kDepthOut, "6002", "DEPTH OUT must be a whole number from 0 to 6000"},
        {BITDLG::kAverageRop, "fast", "AVG ROP must be a number from 0 to 10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The recorder outlives each round, so it is emptied to make the first box below the one
        // this round raised.
        messages.Clear();
        // No control is expected to have this id, so a step that never ran fails the focus check.
        int focused = -1;
        std::string shown;
        RunBits({[&](ui::Dialog& d) {
            d.SetText(c.id, c.typed);
            d.Leave(c.id);
            d.Leave(BITDLG::kBrand); // SAVE is offered once a field was left
            d.Press(BITDLG::kSave);
            // Focus and text are read after the refusal and before CANCEL, while the dialog is
            // still open.
            focused = d.FocusedId();
            shown = d.GetText(c.id);
            d.Press(ui::IDCANCEL);
        }});
        // A depth can be refused on leaving its box and again on SAVE, so the first message is
        // compared and the number of boxes is left open.
        ASSERT_FALSE(messages.Boxes().empty());
        EXPECT_EQ(messages.Boxes()[0].text, c.message);
        EXPECT_EQ(focused, c.id);
        EXPECT_EQ(shown, c.typed) << "what was typed stays to be mended";
        // Had 1e30 hours, a depth out of -500 or a depth in of 7000 been stored, one of these
        // limits would be broken. The rate stays at 0 because the records have no drilling rates.
        for (const BITRECORD& bit : BitFile()) {
            EXPECT_LE(Value(bit.hours), 10000.0f);
            EXPECT_GE(Value(bit.depthOut), 0);
            EXPECT_LE(Value(bit.depthIn), kEnd);
            EXPECT_EQ(Value(bit.averageRop), 0.0f);
        }
    }
}

// Hours the logger types stay after SAVE, for the bit in the hole and for a pulled bit, which
// keeps them when the dialog opens again; an emptied box takes the hours from the records again.
TEST_F(BitDialogTest, TypedHoursAreKeptAndAnEmptiedBoxRecomputesThem)
{
    // At 3 minutes a foot bit 2 has drilled 1200 ft in 60.0 hours and bit 1 700 ft in 35.0 hours.
    // The typed 55.5 and 12 differ from both, so a recomputed value would show.
    Rates(4100, 6000, 3);
    WriteBits({Bit(1, 4100, 4800), Bit(2, 4800, 0)});
    std::vector<std::string> shown;
    RunBits({[&](ui::Dialog& d) {
        shown.push_back(d.GetText(BITDLG::kHours));
        d.SetText(BITDLG::kHours, "55.5");
        d.Leave(BITDLG::kBrand);
        d.Press(BITDLG::kSave);
        // Read again after SAVE, since saving is the moment at which the hours from the records
        // could replace the typed ones.
        shown.push_back(d.GetText(BITDLG::kHours));
        d.Press(BITDLG::kPrevious);
        d.SetText(BITDLG::kHours, "12");
        d.Press(BITDLG::kSave);
        shown.push_back(d.GetText(BITDLG::kHours));
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(shown, (std::vector<std::string>{"60.0", "55.5", "12.0"}));
    std::vector<BITRECORD> saved = BitFile();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_FLOAT_EQ(Value(saved[0].hours), 12.0f);
    EXPECT_FLOAT_EQ(Value(saved[1].hours), 55.5f);

    // A second opening reads the bits back from the file. It goes on filling the same vector, so
    // its two values stand at indexes 3 and 4.
    RunBits({[&](ui::Dialog& d) {
        d.Press(BITDLG::kPrevious);
        shown.push_back(d.GetText(BITDLG::kHours));
        // An empty box is no refused number: it asks for the hours from the records, 700 ft at 3
        // minutes, or 35.0.
        d.SetText(BITDLG::kHours, "");
        d.Press(BITDLG::kSave);
        shown.push_back(d.GetText(BITDLG::kHours));
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(shown[3], "12.0") << "a pulled bit keeps the hours it was saved with";
    EXPECT_EQ(shown[4], "35.0");
}

TEST_F(BitDialogTest, BitsAreShownByNumberAndABitNumberedZeroKeepsItsPlace)
{
    // The file is out of order on purpose. The bit numbered 0 comes last and stays last, so it is
    // the one the dialog opens on.
    WriteBits({Bit(3, 4600, 4800), Bit(1, 4100, 4300), Bit(2, 4300, 4600), Bit(0, 0, 0)});
    std::vector<std::string> numbers;
    RunBits({[&](ui::Dialog& d) {
        // Four bits need three PREVs; the fourth is pressed on bit 1, which is the single beep
        // expected below.
        for (int i = 0; i < 4; ++i) {
            numbers.push_back(d.GetText(BITDLG::kNumber));
            d.Press(BITDLG::kPrevious);
        }
        EXPECT_EQ(messages.Beeps(), 1) << "PREV on the first bit stays there";
        d.Press(ui::IDOK);
    }});

    EXPECT_EQ(numbers, (std::vector<std::string>{"0", "3", "2", "1"}));
    // The sorted order is stored too, not just shown: OK writes the bits as 1, 2, 3, 0.
    const std::vector<BITRECORD> saved = BitFile();
    ASSERT_EQ(saved.size(), 4u);
    const int32_t order[] = {1, 2, 3, 0};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Value(saved[i].number), order[i]);
}

// SortBits orders each run of numbers from 1 up by itself. A number below 1 keeps its index, and
// no bit crosses it.
TEST(BitSorting, NumbersBelowOneAreBarriers)
{
    struct Case {
        std::vector<int32_t> numbers;
        std::vector<int32_t> sorted;
    };
    // The third case tells barriers from a plain sort: 2 1 0 4 3 becomes 1 2 0 3 4, where a plain
    // ascending sort would bring the 0 to the front.
    const Case cases[] = {
        {{3, 1, 2}, {1, 2, 3}},
        {{0, 3, 1, 2}, {0, 1, 2, 3}},
        {{2, 1, 0, 4, 3}, {1, 2, 0, 3, 4}},
        {{-1, 2, 1}, {-1, 1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<BITRECORD> bits;
        for (const int32_t number : c.numbers)
            bits.push_back(Bit(number, 0, 0));
        // Sorts the vector in place, so the numbers are collected from it afterwards.
        SortBits(bits);
        std::vector<int32_t> numbers;
        for (const BITRECORD& bit : bits)
            numbers.push_back(bit.number);
        EXPECT_EQ(numbers, c.sorted);
    }
}

// A new bit goes in where the last one came out, so NEW is refused while the last bit has no depth
// out. The refusal must add no bit and leave the file alone.
TEST_F(BitDialogTest, NewNeedsTheLastBitsDepthOut)
{
    WriteBits({Bit(1, 0, 0), Bit(2, 4500, 0)});
    std::string shown;
    RunBits({[&](ui::Dialog& d) {
        // Deleting bit 2 leaves bit 1, which never got a depth out.
        d.Press(BITDLG::kDelete);
        // Taken after DELETE, which writes the file itself, so the comparison covers NEW alone. It
        // is made before OK, which may write again.
        const std::string before = folder.ReadBytes("well.bit");
        d.Press(BITDLG::kNew);
        EXPECT_EQ(folder.ReadBytes("well.bit"), before);
        shown = d.GetText(BITDLG::kNumber);
        d.Press(ui::IDOK);
    }});

    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text,
              " Depth out must be entered before creating a new bit record");
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(BitFile().size(), 1u);
}

// NEW closes the bit in the hole at the current depth and starts the next one there. The brand is
// carried over, the serial number is not, and the size comes from the rig's records.
TEST_F(BitDialogTest, NewBitGoesInWhereTheLastCameOutWithTheRigsBitSize)
{
    // One entry a foot from kStart to kEnd, 2001 in all, indexed by depth less kStart.
    window.extRecordBuffer.assign(kEnd - kStart + 1, extRecord{});
    // The size stands at foot 5999, one above the current depth, and nowhere else; the new bit
    // must find it there.
    window.extRecordBuffer[kEnd - 1 - kStart].bitSize = 7.875f;
    BITRECORD first = Bit(1, 4100, 0, "Smith");
    SetFixedText(first.serialNo, "A123");
    WriteBits({first});
    std::string shown;
    RunBits({[&](ui::Dialog& d) {
        d.Press(BITDLG::kNew);
        shown = Shown(d) + " " + d.GetText(BITDLG::kSize) + " " + d.GetText(BITDLG::kBrand) +
                "|" + d.GetText(BITDLG::kSerialNo) + "|";
        d.Press(BITDLG::kSave);
        d.Press(ui::IDOK);
    }});

    // The two bars fence off the serial number, which shows as a single blank instead of A123. The
    // new bit goes in and out at 6000, so its footage is 0.
    EXPECT_EQ(shown, "2 6000 6000 0 0.0 0.0 7.875\" Smith| |");
    const std::vector<BITRECORD> saved = BitFile();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(Value(saved[0].depthOut), 6000);
    EXPECT_EQ(Value(saved[1].number), 2);
    EXPECT_EQ(Value(saved[1].depthIn), 6000);
    EXPECT_EQ(FixedText(saved[1].size), "7.875\"");
    EXPECT_EQ(FixedText(saved[1].brand), "Smith");
}

TEST_F(BitDialogTest, DeletingTheOnlyBitDeletesTheFileAndCloses)
{
    WriteBits({Bit(1, 4100, 0)});
    // The step presses neither OK nor CANCEL: deleting the last remaining bit has to close the
    // dialog by itself.
    dialogs.Script([](ui::Dialog& d) { d.Press(BITDLG::kDelete); });
    // The dialog is built here instead of through the command because the result of Execute is
    // checked.
    BITDLG dialog(window, window.PageGeometry(), 26);
    EXPECT_EQ(dialog.Execute(), ui::IDCANCEL);

    EXPECT_FALSE(folder.Exists("well.bit"));
}

// After bit 1 is deleted the dialog moves to the last bit. The brand typed then must land in that
// same bit, which shows that the boxes and the record SAVE writes to belong together.
TEST_F(BitDialogTest, DeletingABitWritesTheRestAndShowsTheBitSaveWouldStore)
{
    WriteBits({Bit(1, 4100, 4300), Bit(2, 4300, 4600), Bit(3, 4600, 0)});
    std::string shown;
    RunBits({[&](ui::Dialog& d) {
        // From bit 3, where the dialog opens, two PREVs lead to bit 1.
        d.Press(BITDLG::kPrevious);
        d.Press(BITDLG::kPrevious);
        d.Press(BITDLG::kDelete);
        shown = d.GetText(BITDLG::kNumber);
        d.SetText(BITDLG::kBrand, "Reed");
        d.Leave(BITDLG::kBrand);
        d.Press(BITDLG::kSave);
        d.Press(ui::IDOK);
    }});

    const std::vector<BITRECORD> saved = BitFile();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(Value(saved[0].number), 2);
    EXPECT_EQ(Value(saved[1].number), 3);
    EXPECT_EQ(FixedText(saved[1].brand), "Reed");
    EXPECT_EQ(shown, "3");
}

// The second argument is an index into the bits, not a bit number. Index 1 gives the short
// drilling line for bit 2; index 2 gives bit 3 as the new bit, followed by the run of the bit
// before it.
TEST(BitMemo, TheFirstBitsDrillAndLaterOnesReportTheOldBit)
{
    std::vector<BITRECORD> bits{Bit(1, 100, 4100, "Smith"), Bit(2, 4100, 4800, "Hughes"),
                                Bit(3, 4800, 0, "Reed")};
    SetFixedText(bits[1].type, "MX-1");
    SetFixedText(bits[2].type, "HP51");
    SetFixedText(bits[2].size, "7.875\"");
    // A float holds 35.25 exactly, so one decimal is a tie; the memo has it as 35.2.
    bits[1].hours = 35.25f;
    SetFixedText(bits[1].condition, "2-3-WT");

    EXPECT_EQ(BitMemoText(bits, 1), "DRILLING WITH BIT # 2 Hughes MX-1 IN AT 4100\n");
    // The old bit's 700 FT come from its depths, 4800 - 4100, as the test sets no footage. Its
    // condition closes the text without a line break.
    EXPECT_EQ(BitMemoText(bits, 2), "NEW BIT # 3 Reed HP51  7.875\" IN AT 4800 FT\n"
                                    "OLD BIT # 2 DRILLED 700 FT IN 35.2 HOURS\n"
                                    "ON BOTTOM\n2-3-WT");
}

// The file is compared byte for byte, so the column widths and the blanks at the line ends are
// part of what is checked.
TEST_F(BitDialogTest, TheListingWritesABitLineWithItsCommentLinesBeneath)
{
    BITRECORD bit = Bit(1, 4100, 0, "Smith");
    SetFixedText(bit.type, "f2");
    SetFixedText(bit.jets, "3x12");
    SetFixedText(bit.comments, "Good run\r\nNo losses");
    WriteBits({bit});
    RunBits({[&](ui::Dialog& d) {
        // The bit has no depth out in the file. After SAVE it runs to the current depth, which
        // gives the listing its 6000 and 6000 - 4100 = 1900 ft.
        d.Press(BITDLG::kSave);
        d.Press(BITDLG::kSaveToText);
        d.Press(ui::IDOK);
    }});

    // Each comment line is indented by six blanks and ends in a bare line feed, although the
    // record separates them with a carriage return and line feed. DIAM stays blank because the bit
    // has no size.
    EXPECT_EQ(folder.ReadBytes("well-bit.txt"),
              "NO      BRAND/TYPE        DIAM      JETS                           INFO    "
              "                                       CONDITION/COMMENTS\n"
              "NO 1    SMITH F2                    3x12      DRILLED 1900   FT  FROM 4100   "
              "MD TO 6000   MD IN 0.0 HRS ON BOTTOM,   \n"
              "      Good run\n"
              "      No losses\n");
}

// The listing upper-cases brand and type in the dialog's records too: the bits show them so and
// the next write stores them so.
TEST_F(BitDialogTest, TheListingUpperCasesBrandAndTypeInTheDialogsRecords)
{
    BITRECORD first = Bit(1, 4100, 5000, "Smith");
    SetFixedText(first.type, "f2");
    BITRECORD second = Bit(2, 5000, 0, "Reed");
    SetFixedText(second.type, "hp");
    WriteBits({first, second});
    std::string shown;
    RunBits({[&](ui::Dialog& d) {
        // The listing is made before any SAVE, so the capitals seen afterwards come from the
        // listing itself.
        d.Press(BITDLG::kSaveToText);
        d.Press(BITDLG::kPrevious);
        shown = d.GetText(BITDLG::kBrand) + " " + d.GetText(BITDLG::kType);
        // SAVE is pressed on bit 1, yet bit 2 is stored in capitals as well: the write covers all
        // the dialog's records.
        d.Press(BITDLG::kSave);
        d.Press(ui::IDOK);
    }});

    const std::string listing = folder.ReadBytes("well-bit.txt");
    EXPECT_NE(listing.find("NO 1    SMITH F2 "), std::string::npos) << listing;
    EXPECT_NE(listing.find("NO 2    REED HP "), std::string::npos) << listing;
    EXPECT_EQ(shown, "SMITH F2");
    const std::vector<BITRECORD> saved = BitFile();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(FixedText(saved[0].brand), "SMITH");
    EXPECT_EQ(FixedText(saved[1].brand), "REED");
    EXPECT_EQ(FixedText(saved[1].type), "HP");
}

// A comment the box wraps keeps the box's lines: SAVE stores them with soft breaks, the listing
// writes each on a line of its own, and the box shows the text to wrap it anew.
TEST_F(BitDialogTest, WrappedCommentsKeepTheLinesTheBoxShowed)
{
    WriteBits({Bit(1, 4100, 0)});
    const std::string typed =
        "Cones worn on the gauge row, two jets plugged with cuttings, bearings still tight";
    std::string reshown;
    // The first step types, saves and lists; the second belongs to the next opening and waits for
    // the extra CmBitRecord below.
    RunBits({[&](ui::Dialog& d) {
                 d.SetText(BITDLG::kComments, typed);
                 d.Press(BITDLG::kSave);
                 d.Press(BITDLG::kSaveToText);
                 d.Press(ui::IDOK);
             },
             [&](ui::Dialog& d) {
                 reshown = d.GetText(BITDLG::kComments);
                 d.Press(ui::IDOK);
             }});
    window.CmBitRecord();

    const std::string stored(FixedText(BitFile()[0].comments));
    // A soft break is stored as two carriage returns and a line feed. That tells it from a line
    // break the logger typed and lets it be taken out again.
    EXPECT_NE(stored.find("\r\r\n"), std::string::npos) << stored;
    EXPECT_EQ(WithoutSoftBreaks(stored), typed);
    const std::string listing = folder.ReadBytes("well-bit.txt");
    // The heading and the bit's own line are taken off, which leaves the lines of the comment.
    const std::size_t commentLines = static_cast<std::size_t>(
        std::count(listing.begin(), listing.end(), '\n')) - 2;
    EXPECT_GE(commentLines, 2u) << listing;
    EXPECT_EQ(listing.find(typed), std::string::npos) << "not one long line";
    EXPECT_EQ(reshown, typed);
}

TEST_F(BitDialogTest, ARefusedWriteIsShownAndSaveStaysEnabled)
{
    WriteBits({Bit(1, 4100, 6000)});
    const std::string before = folder.ReadBytes("well.bit");
    // What the body sees is packed into one string, and the assertions are made on that string
    // after writes are no longer refused.
    const std::optional<std::string> outcome = RunWithWritesRefused(folder.Path(), 1000, [&] {
        std::string result;
        dialogs.Script([&](ui::Dialog& d) {
            // NEW gives SAVE something to store: a second bit, which must not reach the file.
            d.Press(BITDLG::kNew);
            d.Press(BITDLG::kSave);
            // Read while the dialog is open, since SAVE must still be enabled for another try. The
            // test for an empty list guards back(), which needs at least one box.
            result = (d.IsEnabled(BITDLG::kSave) ? "enabled" : "disabled") + std::string("|") +
                     (messages.Boxes().empty() ? "" : messages.Boxes().back().Headline());
            d.Press(ui::IDOK);
        });
        window.CmBitRecord();
        return result;
    });

    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "enabled|save error");
    EXPECT_EQ(folder.ReadBytes("well.bit"), before);
}

} // namespace
