// The printed header on the PDF printer at 300 dpi, read back with pdftotext and pdftoppm: the
// well block in both languages, the frame and scale label, the letterheads and the additions of
// single site profiles.
#include <algorithm>
#include <fstream>
#include <vector>

#include "HeaderFixture.h"

namespace {

constexpr QRgb kInk = qRgb(0, 0, 0);
constexpr QRgb kScaleLabelRed = qRgb(255, 0, 0);

class PrintedHeaderPdf : public HeaderFixture {
protected:
    PrintedHeaderPdf() { ProbeAndLayOut(); }

    std::string PrintedText()
    {
        (void)PrintHeader(HeaderOptions());
        EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
        return PageText();
    }
};

TEST_F(PrintedHeaderPdf, TheEnglishWellBlockLabelsEveryRow)
{
    const std::string text = PrintedText();
    const std::string well = LineWith(text, "WELL:");
    EXPECT_NE(well.find("Basin 7-12"), std::string::npos) << text;
    EXPECT_NE(well.find("Api No.:"), std::string::npos);
    EXPECT_NE(well.find("42-389-12345"), std::string::npos);
    const std::string field = LineWith(text, "FIELD:");
    for (const char* part : {"Wildcat", "COUNTY:", "Reeves", "STATE:", "TEXAS", "Loggers:", "J. Doe"})
        EXPECT_NE(field.find(part), std::string::npos) << part << " in " << field;
    EXPECT_NE(LineWith(text, "Interval Logged:").find("Engineer:"), std::string::npos);
    EXPECT_NE(LineWith(text, "Date Logged:").find("Spud Date:"), std::string::npos);
    // The file name prints in lower case beside the rig.
    const std::string file = LineWith(text, "Filename:");
    EXPECT_NE(file.find("basin.dvw"), std::string::npos) << file;
    EXPECT_NE(file.find("Rig 4"), std::string::npos) << file;
    EXPECT_NE(text.find("Created By Drevano"), std::string::npos);
    EXPECT_EQ(text.find("PAIS:"), std::string::npos);
}

TEST_F(PrintedHeaderPdf, SpanishLabelsPutTheStateBesideTheWellAndDropTheEnglishState)
{
    w().wellSettings.spanishHeader = 1;
    const std::string text = PrintedText();
    const std::string well = LineWith(text, "POZO:");
    EXPECT_NE(well.find("CAMPO:"), std::string::npos) << text;
    EXPECT_NE(well.find("TEXAS"), std::string::npos) << well;
    const std::string field = LineWith(text, "PAIS:");
    EXPECT_NE(field.find("Wildcat"), std::string::npos) << field;
    EXPECT_NE(field.find("ESTADO:"), std::string::npos) << field;
    EXPECT_NE(field.find("Reeves"), std::string::npos) << field;
    EXPECT_EQ(text.find("STATE:"), std::string::npos);
    EXPECT_EQ(text.find("Api No.:"), std::string::npos);
    EXPECT_NE(text.find("Creado por Drevano"), std::string::npos);
    EXPECT_NE(text.find("Hasta:"), std::string::npos);
}

// The interval's "To:" stands closer to its first depth than the dates' "To:" in English; the
// Spanish "Hasta:" stands at one column in both rows.
TEST_F(PrintedHeaderPdf, TheToLabelsOfTheIntervalAndDatesRowsStandInTheirColumns)
{
    struct Case {
        bool spanish;
        const char* label;
        int32_t intervalColumn;
        int32_t datesColumn;
    };
    for (const Case& c : {Case{false, "To:", 25, 29}, Case{true, "Hasta:", 28, 28}}) {
        SCOPED_TRACE(c.label);
        w().wellSettings.spanishHeader = c.spanish ? 1 : 0;
        (void)PrintedText();
        std::vector<PlacedWord> labels;
        for (const PlacedWord& word : PlacedWords(TargetPdf()))
            if (word.text == c.label)
                labels.push_back(word);
        ASSERT_EQ(labels.size(), 2u);
        std::sort(labels.begin(), labels.end(),
                  [](const PlacedWord& a, const PlacedWord& b) { return a.y < b.y; });
        const int32_t unit = w().printWidthUnit;
        const int32_t labelX = w().printLeftMargin + 2 * unit;
        EXPECT_NEAR(labels[0].x, OnDevice(labelX + c.intervalColumn * unit), 4);
        EXPECT_NEAR(labels[1].x, OnDevice(labelX + c.datesColumn * unit), 4);
    }
}

TEST_F(PrintedHeaderPdf, ProfileZeroPrintsTheFrameAndScaleLabelWithoutAWellBlock)
{
    w().siteProfile = 0;
    w().wellSettings.headerTypeLabel = 1;
    w().scaleMode = 3;
    const int32_t height = PrintHeader(HeaderOptions(3));
    EXPECT_EQ(height, 420 + 82 * w().printRowHeight);
    EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
    const std::string text = PageText();
    EXPECT_EQ(text.find("COMPANY:"), std::string::npos);
    EXPECT_EQ(text.find("Created By"), std::string::npos);

    const QImage page = PageImage();
    ASSERT_FALSE(page.isNull());
    const int32_t U = OnDevice(w().printRowHeight);
    const int32_t left = OnDevice(w().printLeftMargin + 2);
    // The log's right edge and 0.7 width units.
    const int32_t right = OnDevice(w().printLogWidth + 0.7 * w().printWidthUnit);
    ASSERT_LT(right, page.width());
    const int32_t bottom = 83 * U;
    // The outer frame from one row unit down to 83, from the margin to the log's edge.
    EXPECT_TRUE(ColourNear(page, left, 40 * U, kInk));
    EXPECT_TRUE(ColourNear(page, right - 1, 40 * U, kInk));
    EXPECT_TRUE(ColourNear(page, (left + right) / 2, U, kInk));
    EXPECT_TRUE(ColourNear(page, (left + right) / 2, bottom - 1, kInk));
    // "1 INCH  PER 100 FT" down the frame's right side in red, one letter every 75 pixels.
    const int32_t labelX = right - 4 * U;
    EXPECT_TRUE(AnyIn(page, labelX - 60, 5 * U, labelX + 60, 5 * U + 75, kScaleLabelRed));
    EXPECT_TRUE(AnyIn(page, labelX - 60, 5 * U + 17 * 75, labelX + 60, 5 * U + 18 * 75,
                      kScaleLabelRed));
    EXPECT_FALSE(AnyIn(page, labelX - 60, 5 * U + 19 * 75, labelX + 60, 5 * U + 21 * 75,
                       kScaleLabelRed));
}

TEST_F(PrintedHeaderPdf, APageNarrowerThanTheLogPullsTheFrameInside)
{
    // 300 points: a page 1250 pixels wide, narrower than the laid-out log.
    Redirect({TargetPdf(), 300, {300, 792}});
    ProbeAndLayOut();
    ASSERT_GT(OnDevice(w().printLogWidth), 1250);
    (void)PrintHeader(HeaderOptions());
    const QImage page = PageImage();
    ASSERT_EQ(page.width(), 1250);
    // Beside the company's row; lower down the legend boxes, which run on past the page,
    // cover it.
    const int32_t right = 1250 - 15;
    for (int32_t y : {100, 450})
        EXPECT_TRUE(ColourNear(page, right - 1, y, kInk)) << y;
    EXPECT_FALSE(AnyIn(page, right + 2, 100, 1250, 450, kInk));
}

TEST_F(PrintedHeaderPdf, AtThreeHundredSixtyDpiProfile17WidensTheLogForItsHeader)
{
    Redirect({TargetPdf(), 360, kWideSheet});
    w().siteProfile = 17;
    ProbeAndLayOut();
    // No whole factor scales the 1200-dpi page to 360 dpi: the log is laid out in the device's
    // own pixels.
    ASSERT_EQ(w().printRowHeight, 36);
    const int32_t logWidth = w().printLogWidth;
    (void)PrintHeader(HeaderOptions());
    EXPECT_EQ(w().printLogWidth, logWidth + 144);
    EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
}

TEST_F(PrintedHeaderPdf, TheLetterheadCentresTheInstallationsLinesBesideItsLogo)
{
    SetLetterhead("LINE 1", "12 Main Street");
    SetLetterhead("LINE 2", "Midland, Texas");
    SetLetterhead("LOGO", "../../logo.bmp");
    MakeLogo("logo.bmp", qRgb(0, 200, 0));
    const std::string text = PrintedText();
    EXPECT_NE(text.find("Basin Logging"), std::string::npos) << text;
    EXPECT_NE(text.find("12 Main Street"), std::string::npos);
    EXPECT_NE(text.find("Midland, Texas"), std::string::npos);
    EXPECT_TRUE(boxes_.Boxes().empty());
    // The logo stands at the label column from the letterhead's top, as high as its lines.
    const QImage page = PageImage();
    const int32_t labelX = OnDevice(w().printLeftMargin + 2 * w().printWidthUnit);
    EXPECT_TRUE(ColourNear(page, labelX + 5, OnDevice(5 * w().printRowHeight) + 5, qRgb(0, 200, 0)));
    EXPECT_FALSE(AnyIn(page, 0, 0, labelX - 3, page.height(), qRgb(0, 200, 0)));
}

TEST_F(PrintedHeaderPdf, AMissingLogoIsReportedAndTheHeaderGoesOn)
{
    SetLetterhead("LOGO", "gone.bmp");
    const std::string text = PrintedText();
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "LOGO FILE NOT FOUND");
    EXPECT_NE(text.find("COMPANY:"), std::string::npos);

    boxes_.Clear();
    MakeLogo("bad.bmp", qRgb(0, 200, 0));
    std::ofstream(w().installationFolder + "bitmaps/bad.bmp", std::ios::binary | std::ios::trunc)
        << "BM not a picture";
    SetLetterhead("LOGO", "bad.bmp");
    (void)PrintedText();
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Image Failed toLoad");
}

TEST_F(PrintedHeaderPdf, ProfilesWithTheirOwnLetterheadOrNone)
{
    w().siteProfile = 4;
    std::string text = PrintedText();
    for (const char* line : {"NO NAME", "Company Name", "Company Address", "Company City",
                             "Company Phone"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("Basin Logging"), std::string::npos);

    w().siteProfile = 39;
    text = PrintedText();
    EXPECT_EQ(text.find("Basin Logging"), std::string::npos);
    EXPECT_NE(text.find("COMPANY:"), std::string::npos);
}

TEST_F(PrintedHeaderPdf, SingleProfilesAddTheirOwnLines)
{
    struct Case {
        uint16_t profile;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {5, {"FileNo:", "F-88"}},
        {9, {"Csg Record:"}},
        {21, {"Instrument:", "B. Jones"}},
        {23, {"Job Type:", "555-0100"}},
        {68, {"Job No:", "F-88", "Phone Numbers:", "555-0100", "Created By Drevano"}},
        {88, {"In giving interpretation of logs", "incurred or sustained by the customer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        w().siteProfile = c.profile;
        const std::string text = PrintedText();
        for (const std::string& part : c.shown)
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
    // The casing record's second line stands under the first, before the rig's row.
    w().siteProfile = 9;
    const std::string text = PrintedText();
    EXPECT_LT(text.find("Csg Record:"), text.find("R. Roe", text.find("Csg Record:")));
    EXPECT_LT(text.find("R. Roe", text.find("Csg Record:")), text.find("Rig 4"));
    // Its value is underlined under itself, not back under its label.
    const QImage page = PageImage();
    const int32_t labelX = w().printLeftMargin + 60;
    for (int32_t y = 300; y < 1100; ++y) {
        bool ruled = true;
        for (int32_t x = labelX + 30; x < labelX + 300 && ruled; ++x)
            ruled = (page.pixel(x, y) & 0xFFFFFF) == (kInk & 0xFFFFFF);
        EXPECT_FALSE(ruled) << "a rule under the labels at " << y;
    }
}

} // namespace
