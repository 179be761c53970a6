// The drilling-rate import from a text file: the rates the depth records hold afterwards, the
// interval the user is offered and the boxes on the way.
#include "fixtures/TextFakesFixture.h"

#include "dialogs/RangeDlg.h"

namespace {

constexpr const char* kRopInfoBox =
    "Importing ROP From a text file\nrequires depth in 1 ft increments in first column\nand ROP "
    "in FPH in the second coulmn. All other data\nis ignored. If ROP is in min/ft, you must "
    "insert as\nthe first line MPF indicating Min Per Ft / IMPORT INFO";

// Records of the well before the import: every rate 7 min/ft.
void SevenMinutesPerFoot(RECORD& record)
{
    record.drillRateShallowFoot = 7;
    record.drillRateDeepFoot = 7;
    record.drillRateTwoFoot = 7;
}

class RopImportTest : public TextImportTest {
protected:
    RopImportTest() { OpenWell(4000, 5100, SevenMinutesPerFoot); }

    // The user takes the interval the dialog offers, or types one; the texts offered are kept.
    void AnswerInterval(const char* from = nullptr, const char* to = nullptr)
    {
        dialogs.Script([this, from, to](ui::Dialog& d) {
            offeredFrom = d.GetText(RangeDlg::kStartEdit);
            offeredTo = d.GetText(RangeDlg::kEndEdit);
            if (from)
                d.SetText(RangeDlg::kStartEdit, from);
            if (to)
                d.SetText(RangeDlg::kEndEdit, to);
            d.Press(ui::IDOK);
        });
    }

    int Import(std::string_view text) { return las.ImportRopFromText(WriteText(text)); }

    // The rates of the record's two feet: the odd one above its depth and its own.
    void ExpectRates(int32_t depth, float oddFoot, float ownFoot, float twoFoot) const
    {
        const RECORD record = RecordAt(depth);
        EXPECT_FLOAT_EQ(record.drillRateShallowFoot, oddFoot) << depth;
        EXPECT_FLOAT_EQ(record.drillRateDeepFoot, ownFoot) << depth;
        EXPECT_FLOAT_EQ(record.drillRateTwoFoot, twoFoot) << depth;
    }

    std::string offeredFrom;
    std::string offeredTo;
};

TEST_F(RopImportTest, FeetPerHourBecomeMinutesPerFootOfTheFeetTheirLinesName)
{
    AnswerInterval();
    EXPECT_EQ(Import("5000 30\r\n5001 60\r\n5002 20\r\n5003 12\r\n"), 1);

    EXPECT_EQ(offeredFrom, "5000");
    EXPECT_EQ(offeredTo, "5003");
    // Each foot where drilling mode keeps it: 5000 in its record's +8, 5001 in the +4 of 5002.
    ExpectRates(4998, 7, 7, 7);
    ExpectRates(5000, 7, 2, 4.5f);
    ExpectRates(5002, 1, 3, 2);
    ExpectRates(5004, 5, 7, 6);
    ExpectRates(5006, 7, 7, 7);
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{
                  kRopInfoBox,
                  "Import From 5000 Ft To 5003 Ft As FPH\nClick OK to Continue, or Cancel to "
                  "return unchanged. / IMPORT INFO",
                  "Imported ROP from 5000 to 5003 / IMPORT ROP FROM TEXT FILE"}));
}

TEST_F(RopImportTest, AMarkerAmongTheLeadingLinesMeansMinutesPerFoot)
{
    for (const char* marker : {"MPF", "rate min/ft", "Depth MIN"}) {
        OpenWell(4000, 5100, SevenMinutesPerFoot);
        messages.Clear();
        AnswerInterval();
        EXPECT_EQ(Import(std::string(marker) + "\r\n5000 2.5\r\n5001 3\r\n"), 1) << marker;
        ExpectRates(5000, 7, 2.5f, 4.75f);
        ExpectRates(5002, 3, 7, 5);
        ASSERT_GE(messages.Boxes().size(), 2u);
        EXPECT_EQ(messages.Boxes()[1].text.substr(0, 37), "Import From 5000 Ft To 5001 Ft As MPF");
    }
}

TEST_F(RopImportTest, AFootTheFileLeavesOutAndARateOfZeroKeepTheirRates)
{
    AnswerInterval();
    EXPECT_EQ(Import("5000 30\n5002 20\n5003 0\n5004 -4\n5005 abc\n5006 60\n5007 30\n"), 1);
    ExpectRates(5000, 7, 2, 4.5f);
    ExpectRates(5002, 7, 3, 5);
    ExpectRates(5004, 7, 7, 7);
    ExpectRates(5006, 7, 1, 4);
    ExpectRates(5008, 2, 7, 4.5f);
}

TEST_F(RopImportTest, TheFirstDataLineLiesBelowTheFileStartAmongTheFirstNineLines)
{
    // Heading lines and depths at or above the file start come first.
    AnswerInterval();
    EXPECT_EQ(Import("ROP export\nDEPTH FPH\n3998 10\n4000 10\n5000 30\n5001 60\n"), 1);
    EXPECT_EQ(offeredFrom, "5000");
    ExpectRates(5000, 7, 2, 4.5f);
    ExpectRates(5002, 1, 7, 4);

    messages.Clear();
    std::string late;
    for (int k = 0; k < 9; ++k)
        late += "heading\n";
    EXPECT_EQ(Import(late + "5000 30\n"), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kRopInfoBox, "Values Out Of Range / Import ROP"}));
}

TEST_F(RopImportTest, AFirstDepthBelowTheLogIsOutOfRange)
{
    EXPECT_EQ(Import("5102 30\n5103 30\n"), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kRopInfoBox, "Values Out Of Range / Import ROP"}));
    ExpectRates(5100, 7, 7, 7);
}

TEST_F(RopImportTest, TheIntervalStartsAtLeastFiftyFeetBelowTheFileStart)
{
    AnswerInterval();
    EXPECT_EQ(Import("4010 60\n4011 60\n4048 60\n4049 60\n4050 30\n4051 30\n"), 1);
    EXPECT_EQ(offeredFrom, "4050");
    ExpectRates(4010, 7, 7, 7);
    ExpectRates(4048, 7, 7, 7);
    // Foot 4049 lies above From: its record keeps that rate.
    ExpectRates(4050, 7, 2, 4.5f);
    ExpectRates(4052, 2, 7, 4.5f);
}

TEST_F(RopImportTest, AToAtTheLogDepthEndsWithTheRateOfThatFoot)
{
    // The depths offered stop at the log depth, whose record takes the rate of its own foot;
    // the feet below the log are not imported.
    AnswerInterval("5096");
    EXPECT_EQ(Import("5096 60\n5097 60\n5098 60\n5099 60\n5100 59.3\n5101 20\n5102 10\n"), 1);
    EXPECT_EQ(offeredTo, "5100");
    ExpectRates(5100, 1, 60 / 59.3f, (1 + 60 / 59.3f) * 0.5f);
    EXPECT_EQ(folder.ReadRecords<RECORD>("T.dvw").size(), 551u) << "nothing beyond the log";
}

TEST_F(RopImportTest, AToAboveTheFromImportsNothing)
{
    AnswerInterval("5050", "5000");
    const std::string before = folder.ReadBytes("T.dvw");
    EXPECT_EQ(Import("5000 30\n5001 30\n5050 30\n5051 30\n"), 0);
    EXPECT_EQ(folder.ReadBytes("T.dvw"), before);
}

TEST_F(RopImportTest, CancelAtAnyStepWritesNothing)
{
    const std::string before = folder.ReadBytes("T.dvw");
    const std::string text = "5000 30\n5001 30\n";

    messages.Answer(ui::IDCANCEL); // the information box
    EXPECT_EQ(Import(text), 0);
    EXPECT_EQ(messages.Boxes().size(), 1u);

    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    EXPECT_EQ(Import(text), 0);

    AnswerInterval();
    messages.Answer(ui::IDOK);
    messages.Answer(ui::IDCANCEL); // the confirmation
    EXPECT_EQ(Import(text), 0);

    EXPECT_EQ(las.ImportRopFromText(folder.File("missing.txt")), 0);
    EXPECT_EQ(folder.ReadBytes("T.dvw"), before);
}

class LongRopImportTest : public RopImportTest {
protected:
    LongRopImportTest() { OpenWell(0, 32000, SevenMinutesPerFoot); }
};

TEST_F(LongRopImportTest, MoreThanThirtyThousandFeetAreCutToThirtyThousand)
{
    AnswerInterval("50", "32000");
    EXPECT_EQ(Import("50 60\n51 60\n30050 30\n30051 30\n30052 30\n30053 30\n"), 1);
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1], "Max Import=30000 Ft Importing 30000 Ft / Importing Max Interval Allowed");
    EXPECT_EQ(boxes[2].substr(0, 36), "Import From 50 Ft To 30050 Ft As FPH");
    ExpectRates(50, 7, 1, 4);
    ExpectRates(52, 1, 7, 4);
    ExpectRates(30050, 7, 2, 4.5f);
    ExpectRates(30052, 7, 7, 7);
}

} // namespace
