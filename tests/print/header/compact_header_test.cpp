// The compact header of site profiles 3 and 7 on the PDF printer at 300 dpi, through the printed
// header that hands it over: its heights by form, the company record it needs, the shrunken
// width unit, the lithology boxes without colour, the heading strip's top and the monochrome
// gas lines.
#include <QImage>

#include <filesystem>
#include <optional>
#include <vector>

#include "HeaderFixture.h"
#include "print/header/CompactStyle.h"
#include "wellfile/datafolder/COMPANYINFO.h"
#include "support/painting/DisplayOptionsChange.h"

namespace compact_header_test {

constexpr int32_t U = 30;
constexpr int32_t kTextRow = 54;          // trunc(1.8 U)

class CompactHeader : public HeaderFixture {
protected:
    CompactHeader()
    {
        ProbeAndLayOut();
        w().siteProfile = 3;
        WriteCompanyInfo(SampleInfo());
    }

    static COMPANYINFO SampleInfo()
    {
        COMPANYINFO info;
        SetFixedText(info.company, "Acme Operating");
        SetFixedText(info.wellName, "Basin 7-12");
        SetFixedText(info.field, "Wildcat");
        SetFixedText(info.county, "Reeves");
        SetFixedText(info.state, "TEXAS");
        SetFixedText(info.location, "Sec 12 T5S R3E");
        SetFixedText(info.location2, "660 FNL 1980 FEL");
        SetFixedText(info.startDate, "1-5-24");
        SetFixedText(info.endDate, "1-9-24");
        SetFixedText(info.startDepth, "1000");
        SetFixedText(info.endDepth, "3000");
        SetFixedText(info.groundLevel, "2850");
        SetFixedText(info.kellyBushing, "2870");
        SetFixedText(info.loggingGeologist, "A. Smith");
        SetFixedText(info.unitNumber, "U-17");
        SetFixedText(info.contractor, "Hilltop Drilling");
        SetFixedText(info.drillingFluid[0], "Fluid-one");
        SetFixedText(info.drillingFluid[1], "Fluid-two");
        SetFixedText(info.drillingFluid[2], "Fluid-three");
        SetFixedText(info.drillingFluid[3], "Fluid-four");
        SetFixedText(info.mobilePhone, "555-0199");
        SetFixedText(info.letterhead1, "Basin Logging Services");
        SetFixedText(info.letterhead2, "Box 12, Midland");
        SetFixedText(info.letterhead3, "Tel 555-0100");
        return info;
    }

    void WriteCompanyInfo(const COMPANYINFO& info)
    {
        temp_.WriteRecords<COMPANYINFO>("wells/well.hdr", std::span<const COMPANYINFO>(&info, 1));
    }

    int32_t PrintCompact(int scaleMode, bool shortHeader)
    {
        w().scaleMode = scaleMode;
        PRINTOPTIONS options = HeaderOptions(scaleMode);
        options.fullHeader = shortHeader ? 0 : 1;
        options.shortHeader = shortHeader ? 1 : 0;
        const int32_t height = PrintHeader(options);
        EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
        return height;
    }

    // Rows of the page within reach of y that hold black between x0 and x1, and whether any of
    // them has a gap there.
    struct Band {
        int rows = 0;
        bool broken = false;
    };
    static Band InkBand(const QImage& page, int x0, int x1, int yFrom, int yTo)
    {
        Band band;
        for (int y = yFrom; y < yTo; ++y) {
            int ink = 0;
            for (int x = x0; x < x1; ++x)
                ink += (page.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
            if (ink == 0)
                continue;
            ++band.rows;
            band.broken = band.broken || ink < x1 - x0;
        }
        return band;
    }
};

// The full header takes 69 rows at every scale; the short forms take the strip (2 W) at the
// five-inch scales and the two-line summary at the others.
TEST_F(CompactHeader, EachFormAnswersItsHeight)
{
    struct Case {
        uint16_t profile;
        int scaleMode;
        bool shortHeader;
        int32_t height;
    };
    for (const Case& c : {Case{3, 1, false, 69 * U}, Case{7, 3, false, 69 * U},
                          Case{3, 1, true, 2 * U}, Case{7, 2, true, 2 * U},
                          Case{3, 3, true, 450}, Case{7, 4, true, 450}}) {
        SCOPED_TRACE(c.scaleMode);
        SCOPED_TRACE(c.shortHeader);
        w().siteProfile = c.profile;
        EXPECT_EQ(OnDevice(PrintCompact(c.scaleMode, c.shortHeader)), c.height);
    }
    const std::string summary = PageText();
    const std::string well = LineWith(summary, "WELL:");
    EXPECT_NE(well.find("Basin 7-12"), std::string::npos) << summary;
    EXPECT_NE(well.find("2870"), std::string::npos) << well;
    EXPECT_NE(LineWith(summary, "LOCATION:").find("1-5-24"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Basin Logging"), std::string::npos);
}

TEST_F(CompactHeader, TheFullHeaderPrintsTheCompanyRecord)
{
    (void)PrintCompact(1, false);
    const std::string text = PageText();
    for (const char* part :
         {"Basin Logging Services", "Box 12, Midland", "Tel 555-0100", "Hilltop Drilling",
          "Fluid-one", "Fluid-two", "Fluid-three", "Fluid-four", "660 FNL 1980 FEL",
          "Gas Chromatograph Analysis:", "HOTWIRE / CHROMATOGRAPH", "CHL..Chlorides"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_NE(LineWith(text, "LOGGING GEOLOGIST").find("A. Smith"), std::string::npos) << text;
    const std::string unit = LineWith(text, "UNIT NO.");
    EXPECT_NE(unit.find("U-17"), std::string::npos) << unit;
    EXPECT_NE(unit.find("555-0199"), std::string::npos) << unit;
    const std::string county = LineWith(text, "COUNTY");
    EXPECT_NE(county.find("Reeves"), std::string::npos) << county;
    EXPECT_NE(county.find("TEXAS"), std::string::npos) << county;
}

TEST_F(CompactHeader, AMissingOrMissizedCompanyRecordIsReported)
{
    const std::string path = temp_.File("wells/well.hdr");
    const std::vector<std::function<void()>> damages = {
        [&] { std::filesystem::remove(path); },
        [&] { std::filesystem::resize_file(path, sizeof(COMPANYINFO) - 1); },
        [&] { WriteHeader(SampleHeader()); },
    };
    for (std::size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        WriteCompanyInfo(SampleInfo());
        damages[i]();
        EXPECT_EQ(PrintCompact(1, false), 0);
        ASSERT_EQ(boxes_.Boxes().size(), i + 1);
        EXPECT_EQ(boxes_.Boxes().back().text, "NO HEADER FILE");
        EXPECT_EQ(boxes_.Boxes().back().caption, "ERROR");
    }
}

// While drilling with the header stamp on, printing keeps the company record as it is: stamped
// as a well header it would grow to 1966 bytes and no longer be found.
TEST_F(CompactHeader, PrintingWhileDrillingLeavesTheCompanyRecordUnstamped)
{
    const std::string path = temp_.File("wells/well.hdr");
    w().drillingMode = true;
    w().openedSettings.headerStampOption = 1;
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(OnDevice(PrintCompact(1, false)), 69 * U) << run;
    w().drillingMode = false;
    EXPECT_EQ(std::filesystem::file_size(path), sizeof(COMPANYINFO));
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// "Abbreviations:" stands at 12 X; on the coarse scales X is 3/4 W unless the description track
// is on and its descriptions print, and a narrow header-only run takes 3/4 of it once more.
TEST_F(CompactHeader, TheCoarseScalesAndNarrowRunsShrinkTheWidthUnit)
{
    struct Case {
        int scaleMode;
        bool descriptionTrack;
        bool coarseDescriptions;
        bool narrowHeaderOnly;
        int32_t x;                        // the width unit of the layout
    };
    for (const Case& c : {Case{1, true, false, false, 120}, Case{2, false, false, false, 120},
                          Case{3, false, true, false, 90}, Case{3, true, true, false, 120},
                          Case{3, true, false, false, 90}, Case{4, false, true, false, 90},
                          Case{1, true, false, true, 90}, Case{3, false, true, true, 67}}) {
        SCOPED_TRACE(c.scaleMode);
        SCOPED_TRACE(c.descriptionTrack);
        SCOPED_TRACE(c.coarseDescriptions);
        SCOPED_TRACE(c.narrowHeaderOnly);
        w().TakeOptions(
            w().Options().WithSwitch(LogPainter::kSwitchDescriptions, c.descriptionTrack ? 1 : 0));
        w().printCoarseDescriptions = c.coarseDescriptions;
        w().narrowFormat = c.narrowHeaderOnly;
        w().headerOnlyPrint = c.narrowHeaderOnly;
        (void)PrintCompact(c.scaleMode, false);
        const std::optional<PlacedWord> title = Word("Abbreviations:");
        ASSERT_TRUE(title.has_value());
        EXPECT_NEAR(title->x, OnDevice(12 * c.x), 2);
        const std::optional<PlacedWord> company = Word("COMPANY");
        ASSERT_TRUE(company.has_value());
        EXPECT_NEAR(company->x, OnDevice(50 * c.x), 2);
    }
}

// The short header at the five-inch scales is the strip alone: the logging company, the
// operator and the well over the track names and the rate unit.
TEST_F(CompactHeader, TheFiveInchShortHeaderIsTheHeadingStrip)
{
    for (const bool feetPerHour : {false, true}) {
        SCOPED_TRACE(feetPerHour);
        ChangeDisplayOptions(w(),
                             [&](paint::DisplayOptions& o) { o.rateFeetPerHour = feetPerHour; });
        EXPECT_EQ(OnDevice(PrintCompact(1, true)), 2 * U);
        const std::string text = PageText();
        const std::string names = LineWith(text, "Basin Logging");
        EXPECT_NE(names.find("Acme Operating"), std::string::npos) << text;
        EXPECT_NE(names.find("Basin 7-12"), std::string::npos) << names;
        for (const char* part : {"Drilling Rate", "Lithology", "Descriptions/Remarks",
                                 "Hotwire/Chromatograph", "Tr/"})
            EXPECT_NE(text.find(part), std::string::npos) << part;
        EXPECT_EQ(text.find("FT/HR") != std::string::npos, feetPerHour);
        EXPECT_EQ(text.find("MIN/FT") != std::string::npos, !feetPerHour);
        EXPECT_EQ(text.find("Abbreviations:"), std::string::npos);
    }
}

TEST_F(CompactHeader, OnlyCoalIsFilledWithoutColourPrinting)
{
    struct Cell {
        const char* name;
        QRgb colour;
    };
    const std::vector<Cell> cells = {
        {"Granite", qRgb(255, 0, 0)},        {"Siltstone", qRgb(255, 255, 192)},
        {"Chert", qRgb(255, 128, 0)},        {"Sandstone", qRgb(255, 255, 0)},
        {"Dolomite", qRgb(0, 192, 248)},     {"Conglomerate", qRgb(255, 255, 0)},
        {"Limestone", qRgb(0, 128, 255)},    {"Coal", qRgb(0, 0, 0)},
        {"Shale", qRgb(216, 216, 216)},      {"Bentonite", qRgb(216, 216, 216)}};
    for (const bool colour : {false, true}) {
        SCOPED_TRACE(colour);
        w().printInColour = colour;
        (void)PrintCompact(1, false);
        const QImage page = PageImage();
        for (const Cell& cell : cells) {
            SCOPED_TRACE(cell.name);
            const std::optional<PlacedWord> name = Word(cell.name);
            ASSERT_TRUE(name.has_value());
            const bool coal = cell.colour == qRgb(0, 0, 0);
            const QRgb expected = colour || coal ? cell.colour : qRgb(255, 255, 255);
            EXPECT_EQ(LegendBoxInterior(page, *name, name->x - 6 * U), expected & 0xFFFFFF);
        }
    }
}

TEST(CompactStripTop, TheStripStartsOnTheNextWholeRowBelowOneMoreTextRow)
{
    struct Case {
        int32_t lastRow;
        int32_t top;
    };
    for (const Case& c : {Case{1738, 1800}, Case{1746, 1830}, Case{1747, 1830}, Case{0, 60}})
        EXPECT_EQ(CompactStripTop(c.lastRow, kTextRow, U), c.top) << c.lastRow;
}

TEST_F(CompactHeader, TheHeadingStripsTopBorderLiesOnAWholeRow)
{
    (void)PrintCompact(1, false);
    const std::optional<PlacedWord> last = Word("CHL..Chlorides");
    ASSERT_TRUE(last.has_value());
    const QImage page = PageImage();
    // Below the last legend row, left of the legend's rules, the first ink is the strip's top.
    const int x = OnDevice(w().printRateTrackX) + 3 * U;
    int first = -1;
    for (int y = static_cast<int>(last->y) + kTextRow / 2; y < page.height() && first < 0; ++y)
        if ((page.pixel(x, y) & 0xFFFFFF) == 0)
            first = y;
    ASSERT_GT(first, 0);
    int end = first;
    while ((page.pixel(x, end) & 0xFFFFFF) == 0)
        ++end;
    // The heavy line's middle lies 3 pixels of the layout above a whole row.
    const int top = (first + end) / 2 + OnDevice(3);
    EXPECT_LE(std::min(top % U, U - top % U), 1) << top;
    EXPECT_GT(top, static_cast<int>(last->y) + kTextRow - 3);
    EXPECT_LE(top, static_cast<int>(last->y) + kTextRow + U + 3);
}

// Without colour the gas lines differ by pen only: thickness in rows of the layout and dotted or
// solid.
TEST_F(CompactHeader, MonochromeGasLinesDifferByPen)
{
    struct Case {
        const char* label;
        int rows;
        bool dotted;
    };
    (void)PrintCompact(1, false);
    const QImage page = PageImage();
    for (const Case& c : {Case{"H.W.", 5, true}, Case{"C1", 28, false}, Case{"C2", 20, false},
                          Case{"C3", 3, true}, Case{"C4", 12, false}, Case{"C5", 16, false}}) {
        SCOPED_TRACE(c.label);
        const std::optional<PlacedWord> label = Word(c.label);
        ASSERT_TRUE(label.has_value());
        const Band band = InkBand(page, 84 * U, 90 * U, static_cast<int>(label->y) + 10,
                                  static_cast<int>(label->y) + kTextRow);
        EXPECT_NEAR(band.rows, std::max(OnDevice(c.rows), 1), 1);
        EXPECT_EQ(band.broken, c.dotted);
    }
}

} // namespace compact_header_test
