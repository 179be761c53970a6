// The second header style on the PDF printer at 300 dpi, read back with pdftotext and pdftoppm:
// the page's height and where the log starts under it, the shrunken width unit, the half-scale
// frame and rows, the lithology boxes without colour, the accessory column, the gas-line names
// and the track titles' frame.
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "HeaderFixture.h"
#include "curves/custom/CUSTOMDATA.h"
#include "print/PrintedPage.h"
#include "support/painting/DisplayOptionsChange.h"

namespace second_style_test {

// Prints the second header style to a PDF and judges it from that file: words are looked up by
// text and position, lines and fills by the colour of pixels in the rendered page. Layout
// positions are in 1200-dpi units, 120 to a row, and OnDevice brings them to the 300-dpi pixels of
// the page, 30 to a row. A test sets the window's switches, prints through PrintPage and only then
// reads the file, which holds the latest print. The track titles are a separate call with their
// own top position and answer.
constexpr QRgb kInk = qRgb(0, 0, 0);
constexpr QRgb kPaper = qRgb(255, 255, 255);

class SecondStyleHeader : public HeaderFixture {
protected:
    SecondStyleHeader()
    {
        ProbeAndLayOut();
        w().secondHeaderStyle = true;
        w().siteProfile = 1;
    }

    // The header page printed alone; its height.
    int32_t PrintSecondStyle()
    {
        // Starts at -1 so that a drawing callback that never ran cannot pass for the 0 of a
        // refused header.
        int32_t height = -1;
        PrintPage([&](gfx::Canvas& dc, gfx::Size) {
            PRINTOPTIONS options = HeaderOptions(w().scaleMode);
            height = w().DrawSecondStyleHeader(dc, options, 0);
        });
        EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
        return height;
    }

    // One row in device pixels, not in layout units: expected positions either pass through
    // OnDevice or are multiples of this.
    static constexpr int32_t U = 30;
};

TEST_F(SecondStyleHeader, ThePageIs104RowsAndItsTrackTitlesStartThreeRowsAboveItsFoot)
{
    // 104 rows are 3120 pixels, which leaves 180 of an 11-inch page's 3300.
    EXPECT_EQ(OnDevice(PrintSecondStyle()), 104 * U);
    const std::string text = PageText();
    for (const char* part : {"Created By Drevano", "Acme Operating", "Basin 7-12", "Reeves, TEXAS",
                             "1-5-24 to 1-9-24", "Lithology Symbols", "Drilling Rate Lines",
                             "GAMMA RAY NEUTRON", "BHA...Bottom Hole Assembly"})
        EXPECT_NE(text.find(part), std::string::npos) << part;

    // The page printer calls the header itself on the first page of a run.
    std::vector<RECORD> records(40);
    int32_t top = -1;
    PrintPage([&](gfx::Canvas& dc, gfx::Size) {
        PRINTOPTIONS options = HeaderOptions();
        options.pageLength = 11;
        top = printed_page::PlacePageTop(w(), dc, options, &records[1], 300,
                                         printed_page::Scale::FiveInch)
                  .y;
    });
    // The track titles follow on the same page and take 9 rows.
    EXPECT_EQ(OnDevice(top), (104 - 3 + 9) * U);
    // The flag must be down once the titles are printed, or they would still count as owed.
    EXPECT_FALSE(w().printPage.trackTitlesDue);
    EXPECT_NE(PageText().find("Hydrocarbon Gases"), std::string::npos);
}

TEST_F(SecondStyleHeader, AMissingHeaderIsReportedAndDrawsNothing)
{
    std::filesystem::remove(temp_.File("wells/well.hdr"));
    EXPECT_EQ(PrintSecondStyle(), 0);
    int titles = -1;
    PrintPage([&](gfx::Canvas& dc, gfx::Size) {
        PRINTOPTIONS options = HeaderOptions();
        titles = w().DrawSecondStyleTrackTitles(dc, options, 0);
    });
    EXPECT_EQ(titles, 0);
    // The header and the track titles each look for the header file themselves, so one missing
    // file is reported twice.
    ASSERT_EQ(boxes_.Boxes().size(), 2u);
    for (const auto& box : boxes_.Boxes()) {
        EXPECT_EQ(box.text, "NO HEADER FILE");
        EXPECT_EQ(box.caption, "ERROR");
    }
}

// "Abbreviations" stands at 12 X: X is W, or 3/4 W on the coarse scales without descriptions.
TEST_F(SecondStyleHeader, TheCoarseScalesWithoutDescriptionsShrinkTheWidthUnit)
{
    struct Case {
        int scaleMode;
        bool coarseDescriptions;
        int32_t x;                        // the width unit of the layout
    };
    // At 120 units "Abbreviations" stands at 12 * 120 = 1440, pixel 360; at 90 it moves to pixel
    // 270. The second word, at 19 units, shows that the unit itself shrank: a mere shift of the
    // whole block would move both words by the same distance.
    for (const Case& c : {Case{1, false, 120}, Case{2, false, 120}, Case{3, false, 90},
                          Case{4, false, 90}, Case{3, true, 120}, Case{4, true, 120}}) {
        SCOPED_TRACE(c.scaleMode);
        SCOPED_TRACE(c.coarseDescriptions);
        w().scaleMode = c.scaleMode;
        w().printCoarseDescriptions = c.coarseDescriptions;
        (void)PrintSecondStyle();
        const std::optional<PlacedWord> title = Word("Abbreviations");
        ASSERT_TRUE(title.has_value());
        EXPECT_NEAR(title->x, OnDevice(12 * c.x), 2);
        const std::optional<PlacedWord> viscosity = Word("V..Viscosity");
        ASSERT_TRUE(viscosity.has_value());
        EXPECT_NEAR(viscosity->x, OnDevice(19 * c.x), 2);
    }
}

TEST_F(SecondStyleHeader, HalfScaleSpreadsTheAbbreviationsAndDoublesTheFrame)
{
    // A sheet tall enough for the doubled frame: 16 inches.
    Redirect({TargetPdf(), 300, {1080, 1152}});
    // The fixture has already laid out for its first sheet, so the new one must be probed and laid
    // out again before printing.
    ProbeAndLayOut();
    // The line step in pixels, 2.2 rows of 30. The abbreviations stand 0.575 * 66 = 37.95 pixels
    // apart, or 44.55 at half scale, a gap well beyond the tolerance of 1.5.
    const int32_t L = 66;
    const int left = OnDevice(w().printLeftMargin + 2);
    for (const bool halfScale : {false, true}) {
        SCOPED_TRACE(halfScale);
        w().halfScalePrint = halfScale;
        (void)PrintSecondStyle();
        const std::optional<PlacedWord> first = Word("CO...Circ");
        const std::optional<PlacedWord> second = Word("DS...Directional");
        ASSERT_TRUE(first && second);
        EXPECT_NEAR(second->y - first->y, halfScale ? 0.675 * L : 0.575 * L, 1.5);
        // Below the legend panels only the frame's sides remain; its foot is 66 or 136 rows
        // below its top.
        const QImage page = PageImage();
        const int right = OnDevice(w().printLogWidth) + U / 2 + (halfScale ? 20 * U : 0);
        // Pixel row 2700 tells the two frames apart: the normal one ends at 15 + 66 * 30 = 1995,
        // above it, and the doubled one at 15 + 136 * 30 = 4095, below it. The doubled frame is
        // also 20 rows wider on the right.
        EXPECT_EQ(ColourNear(page, right, 2700, kInk), halfScale);
        EXPECT_EQ(ColourNear(page, left, 2700, kInk), halfScale);
        if (halfScale) {
            const int frameFoot = U / 2 + 136 * U;
            // The foot is probed 200 pixels in from the corner, so that the frame's side line
            // cannot be mistaken for it.
            EXPECT_TRUE(ColourNear(page, left + 200, frameFoot, kInk));
            EXPECT_FALSE(ColourNear(page, left, frameFoot + 20, kInk, 5));
        }
    }
}

TEST_F(SecondStyleHeader, OnlyCoalIsFilledWithoutColourPrinting)
{
    struct Row {
        const char* name;
        QRgb colour;
    };
    const std::vector<Row> rows = {
        {"Sand", qRgb(255, 255, 0)},       {"Limestone", qRgb(0, 128, 255)},
        {"Dolomite", qRgb(0, 192, 248)},   {"Bentonite", qRgb(216, 216, 216)},
        {"Silt", qRgb(255, 255, 192)},     {"Coal", kInk},
        {"Granite", qRgb(255, 0, 0)},      {"Chert", qRgb(255, 128, 0)},
        {"Conglomerate", qRgb(255, 255, 0)}, {"Shale", qRgb(216, 216, 216)}};
    for (const bool colour : {false, true}) {
        SCOPED_TRACE(colour);
        w().printInColour = colour;
        (void)PrintSecondStyle();
        const QImage page = PageImage();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const std::optional<PlacedWord> name = Word(row.name);
            ASSERT_TRUE(name.has_value());
            // Coal is black whether or not colour is on; the other boxes must be left paper white
            // without it.
            const QRgb expected = colour || row.colour == kInk ? row.colour : kPaper;
            // The box is sampled 6 rows, 180 pixels, left of where its name begins. qRgb fills the
            // top byte with full alpha, and the mask removes it so that only red, green and blue
            // are compared.
            EXPECT_EQ(LegendBoxInterior(page, *name, name->x - 6 * U), expected & 0xFFFFFF);
        }
    }
}

TEST_F(SecondStyleHeader, TheAccessoryColumnShowsEighteenPicturesUnusedOnesIncluded)
{
    LogWindow& win = w();
    win.accessoryBitmaps.clear();
    win.accessoryPaths.clear();
    win.accessoryNames.clear();
    for (int i = 1; i <= 20; ++i) {
        gfx::Bitmap picture(12, 8);
        picture.Fill(gfx::Rgb(0, 0, 200));
        win.accessoryBitmaps.push_back(std::move(picture));
        // The second picture alone has an NA_ file name, and it must still take one of the
        // eighteen places.
        win.accessoryPaths.push_back(i == 2 ? "bitmaps/NA_spare.bmp" : "bitmaps/pic.bmp");
        // Numbering from 101 keeps the names equally long, so that none is found inside another,
        // as "Pic1" would be inside "Pic10".
        win.accessoryNames.push_back("Pic" + std::to_string(100 + i));
    }
    // The count is kept apart from the three parallel lists and has to be set to match their 20
    // entries.
    win.accessoryBitmapCount = 20;
    (void)PrintSecondStyle();
    const std::string text = PageText();
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(text.find("Pic" + std::to_string(100 + i)) != std::string::npos, i <= 18) << i;
}

TEST_F(SecondStyleHeader, TheFirstGasLineFollowsTheHotwireFlagOnEveryCall)
{
    const std::string stored(FixedText(w().colourTable[0].name));
    // The third pass returns to the first setting, which shows that the short name of the second
    // pass did not stick. The colour table's own name must also read the same after each print.
    for (const bool hotwire : {true, false, true}) {
        SCOPED_TRACE(hotwire);
        w().hotWireTotal = hotwire;
        (void)PrintSecondStyle();
        EXPECT_EQ(Word("TOTAL").has_value(), hotwire);
        EXPECT_EQ(Word("TOT").has_value(), !hotwire);
        EXPECT_TRUE(Word("N-BUTANE").has_value());
        EXPECT_EQ(FixedText(w().colourTable[0].name), stored);
    }
}

// The titles' frame runs from one row below the top y, 8, 10 or 17 rows deep.
TEST_F(SecondStyleHeader, TheTrackTitlesFrameHasEightTenOrSeventeenRows)
{
    struct Case {
        bool customTracks;
        bool continuous;
        int32_t rows;
    };
    constexpr int32_t kTop = 1200;
    const int left = OnDevice(w().printLeftMargin + 2);
    // With custom tracks the frame is 17 rows deep whether or not the page is continuous; the page
    // kind only decides between 8 and 10.
    for (const Case& c : {Case{false, false, 8}, Case{false, true, 10}, Case{true, false, 17},
                          Case{true, true, 17}}) {
        SCOPED_TRACE(c.rows);
        ChangeDisplayOptions(w(),
                             [&](paint::DisplayOptions& o) { o.customTracksOn = c.customTracks; });
        w().largePrintPage = c.continuous;
        int answer = -1;
        PrintPage([&](gfx::Canvas& dc, gfx::Size) {
            PRINTOPTIONS options = HeaderOptions();
            answer = w().DrawSecondStyleTrackTitles(dc, options, kTop);
        });
        EXPECT_EQ(answer, 1);
        EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
        const QImage page = PageImage();
        // The top of 1200 is pixel 300; one row down and 8 rows deep puts the foot at 300 + 30 +
        // 240 = 570. The side line must still be there 10 pixels above the foot and be gone 15
        // below it.
        const int foot = OnDevice(kTop) + U + c.rows * U;
        EXPECT_TRUE(ColourNear(page, left, foot - 10, kInk));
        EXPECT_TRUE(ColourNear(page, left + 100, foot, kInk));
        EXPECT_FALSE(ColourNear(page, left, foot + 15, kInk, 5));
        const std::string text = PageText();
        for (const char* part : {"Drilling Rate", "Hydrocarbon Gases", "Lithology", "Gamma Ray"})
            EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

// A loaded custom layout shown beside the log lets the scheme's switches choose the titled
// groups; without one every group is titled. The double-size header leaves the gas out.
TEST_F(SecondStyleHeader, TheTitledGroupsFollowTheSchemeOnlyBesideCustomTracks)
{
    struct Case {
        bool layoutLoaded;
        bool gasSwitch;
        bool doubleSize;
        bool gasTitled;
    };
    // The first case has the gas switch off and is titled all the same, since no layout is loaded;
    // the last has it on and is not, because of the double size.
    for (const Case& c : {Case{false, false, false, true}, Case{true, false, false, false},
                          Case{true, true, false, true}, Case{false, true, true, false}}) {
        SCOPED_TRACE(c.layoutLoaded);
        SCOPED_TRACE(c.gasSwitch);
        SCOPED_TRACE(c.doubleSize);
        w().screenCustomData.reset();
        if (c.layoutLoaded) {
            w().screenCustomData = std::make_unique<CUSTOMDATA>(w(), w().PageGeometry(), 0);
            w().screenCustomData->trackCount = 1;
        }
        ChangeDisplayOptions(w(),
                             [&](paint::DisplayOptions& o) { o.customTracksOn = c.layoutLoaded; });
        // The switch is set on a copy of the options that already holds the custom-track choice
        // made just above, so taking the copy keeps both.
        w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchGas, c.gasSwitch ? 1 : 0));
        w().siteProfile = c.doubleSize ? 25 : 1;
        w().openedSettings.profile25Variant = c.doubleSize ? 1 : 0;
        PrintPage([&](gfx::Canvas& dc, gfx::Size) {
            PRINTOPTIONS options = HeaderOptions();
            (void)w().DrawSecondStyleTrackTitles(dc, options, 300);
        });
        const std::string text = PageText();
        EXPECT_EQ(text.find("Hydrocarbon Gases") != std::string::npos, c.gasTitled) << text;
        // This title is expected in all four cases, so a missing gas title cannot come from a page
        // where nothing was drawn.
        EXPECT_NE(text.find("Gamma Ray"), std::string::npos);
    }
    w().screenCustomData.reset();
}

} // namespace second_style_test
