// The header stamp of the current depth and date, and the numbers read from header texts.
#include <gtest/gtest.h>

#include <string>

#include "common/CommandIds.h"
#include "platform/sys/Clock.h"
#include "settings/HeaderFields.h"
#include "wellfile/settings/HeaderText.h"
#include "HeaderFixture.h"

namespace {

using namespace header_control;

// Checks how a number is read from a header text, and how the current depth and date are stamped
// into a stored header. The stamp needs the option, drilling mode and an existing header file
// together; the Header command makes it before the dialog reads the header. The tests set these
// conditions on the window after opening it, fix the date with a fake clock and read the fields
// back from the file by offset.
TEST(ParseHeaderNumber, ReadsTheSignLeadingDigitsPointsAndCommas)
{
    struct Case {
        const char* text;
        float value;
    };
    // Reading stops at the first character that does not belong to the number, so a leading space
    // or word gives 0. Commas are skipped, and a second point ends the number: "1.5.2" is 1.5.
    constexpr Case kCases[] = {
        {"1,250.5 ft", 1250.5f}, {"-12", -12.0f},{"", 0.0f},     {"3518.00", 3518.0f},
        {"25'", 25.0f},          {" 12", 0.0f},  {"ft 40", 0.0f}, {"1.5.2", 1.5f},
        // Thirty nines are still a number a float holds; no text of a header field is more.
        {"999999999999999999999999999999", 1e30f},
    };
    for (const Case& c : kCases)
        EXPECT_FLOAT_EQ(ParseHeaderNumber(c.text), c.value) << '"' << c.text << '"';
}

class HeaderStamp : public HeaderFixture {
protected:
    // The third number is the day of the week and the fourth the day of the month, so the date is
    // 3-5-2026.
    static constexpr sys::SystemTime kFifthOfMarch{2026, 3, 4, 5, 14, 30, 0, 0};

    LogWindow& OpenDrilling(uint16_t profile = 0)
    {
        LogWindow& w = Open(profile);
        // Set after Open, as opening gives a new window with its own state.
        w.drillingMode = true;
        w.openedSettings.headerStampOption = 1;
        return w;
    }

    sys::FakeClock clock{kFifthOfMarch};
};

TEST_F(HeaderStamp, EndDepthAndDateFollowTheWellWithTheStartDepthsFootMark)
{
    struct Case {
        uint16_t profile;
        const char* endDate;
    };
    for (const Case c : {Case{1, "3-5-26"}, Case{35, "3-5-2026"}}) {
        // Stored again for each profile, so the second case cannot pass on the first one's stamp.
        StoreHeader(SampleHeader());
        LogWindow& w = OpenDrilling(c.profile);
        ASSERT_EQ(w.currentDepth, 9120);
        w.StampHeaderDepthAndDate();
        EXPECT_EQ(StoredText(490), "9120'");
        EXPECT_EQ(StoredText(450), c.endDate) << "profile " << c.profile;
        EXPECT_EQ(StoredText(0), "Acme Drilling") << "the rest of the header stays";
        EXPECT_EQ(StoredText(510), "3500") << "no foot mark without the operator's preset";
    }
}

TEST_F(HeaderStamp, NothingIsWrittenWithoutTheOptionOutsideDrillingOrWithoutAHeader)
{
    StoreHeader(SampleHeader());
    const std::string before = HeaderBytes();
    LogWindow& w = OpenDrilling();
    w.openedSettings.headerStampOption = 0;
    w.StampHeaderDepthAndDate();
    w.openedSettings.headerStampOption = 1;
    w.drillingMode = false;
    w.StampHeaderDepthAndDate();
    // One comparison covers both calls above: each lacks just one condition, and neither may touch
    // a byte.
    EXPECT_EQ(HeaderBytes(), before);

    ASSERT_TRUE(sys::DeleteFile(temp_.File(kHeaderFile)));
    // Drilling is switched on again, which leaves the missing file as the only reason not to
    // write.
    w.drillingMode = true;
    w.StampHeaderDepthAndDate();
    EXPECT_FALSE(temp_.Exists(kHeaderFile)) << "no header is made out of a stamp";
}

TEST_F(HeaderStamp, TheFootMarkPresetMarksDepthsAndElevationsThatHaveNone)
{
    // The keyword matches the sample company "Acme Drilling" whatever the case of its letters.
    SetPresetValue("ROW 1", "ACME");
    SetPresetValue("ROW 1 PRESET", "FOOT MARKS");
    WELLHEADER header = SampleHeader();
    SetFixedText(header.startDepth, "8000");
    // Already marked: it must stay 3518' and not get a second mark.
    SetFixedText(header.kellyBushing, "3518'");
    SetFixedText(header.offsetElogKb, "");
    StoreHeader(header);
    OpenDrilling().StampHeaderDepthAndDate();
    EXPECT_EQ(StoredText(470), "8000'");
    EXPECT_EQ(StoredText(490), "9120'");
    EXPECT_EQ(StoredText(510), "3500'");
    EXPECT_EQ(StoredText(540), "3518'");
    EXPECT_EQ(StoredText(1920), "") << "an empty elevation gets no mark";
}

TEST_F(HeaderStamp, TheHeaderCommandStampsBeforeItShowsTheHeader)
{
    StoreHeader(SampleHeader());
    LogWindow& w = OpenDrilling();
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(kEndDepth), "9120'");
        EXPECT_EQ(d.GetText(kEndDate), "3-5-26");
        d.Press(ui::IDCANCEL);
    });
    w.EvCommand(kCmHeader);
    // Cancel does not take the stamp back, because it was written before the dialog opened.
    EXPECT_EQ(StoredText(490), "9120'");
}

TEST_F(HeaderStamp, DashedDatesAreShownWithDashes)
{
    WELLHEADER header = SampleHeader();
    // Stored with slashes; the flag set on the window turns them into dashes for the edit.
    SetFixedText(header.spudDate, "1/2/2025");
    StoreHeader(header);
    LogWindow& w = Open();
    w.dashedHeaderDates = true;
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(kSpudDate), "1-2-2025");
        d.Press(ui::IDCANCEL);
    });
    w.EvCommand(kCmHeader);
}

} // namespace
