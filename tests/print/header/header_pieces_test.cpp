// The pieces the printed headers are made of, drawn into memory bitmaps and read back pixel by
// pixel (and the gas key's names from a PDF page): the underlined text, the gas-curve, Pixler
// and accessory-picture keys.
#include <QImage>

#include <set>

#include "HeaderFixture.h"
#include "wits/Wits.h"

namespace {

// Checks single drawing calls of the header by looking for exact colours at computed pixels. The
// fixture fixes the print units and lays out the log; tests then set colours, profile or pictures
// on the shared log window before drawing, because the keys are drawn from that state. Gas curves
// and accessory pictures get a colour of their own, so a colour found on the sheet tells which
// entry was drawn. The two key helpers renew the sheet before they draw, so one test can compare
// several keys.
class HeaderPieces : public HeaderFixture {
protected:
    HeaderPieces() { SetUnits(30); }

    void SetUnits(int32_t unit)
    {
        w().printRowHeight = unit;
        w().printWidthUnit = unit;
        LayOut();
    }

    // The gas curves in colours of their own, each printed with a 2-pixel solid pen.
    void ColourGasCurves()
    {
        for (int i = 0; i < LogPainter::kGasCurveCount; ++i) {
            COLORITEM& item = w().colourTable[static_cast<std::size_t>(i)];
            item.colour = GasColour(i);
            item.style = 0;
            item.width = 1;
            w().printPens[static_cast<std::size_t>(i)] = {gfx::PenStyle::Solid, 2, item.colour};
        }
    }
    static gfx::Color GasColour(int i) { return gfx::Rgb(static_cast<uint8_t>(20 + 20 * i), 0, 200); }

    // How many of the gas curves' colours the sheet shows.
    int GasColoursShown() const
    {
        // The set holds a colour once, so a curve counts as one entry however many pixels its
        // sample covers.
        std::set<gfx::Color> shown;
        for (int32_t y = 0; y < sheet.Height(); ++y)
            for (int32_t x = 0; x < sheet.Width(); ++x)
                shown.insert(sheet.Pixel(x, y));
        int count = 0;
        for (int i = 0; i < LogPainter::kGasCurveCount; ++i)
            count += shown.contains(GasColour(i)) ? 1 : 0;
        return count;
    }

    void DrawGasKey(int32_t unit, int32_t step)
    {
        sheet.Fill(gfx::kWhite);
        gfx::Canvas dc(sheet);
        dc.SetFont({"Arial", 20, 0, 0, 400});
        w().DrawGasCurveLegend(dc, kKeyX, kKeyY, unit, step);
    }

    static constexpr int32_t kKeyX = 200;
    static constexpr int32_t kKeyY = 100;
    gfx::Bitmap sheet{900, 400};
};

TEST_F(HeaderPieces, AnUnderlinedEmptyTextKeepsItsUnderlineOneAndAHalfRowsDown)
{
    gfx::Canvas dc(sheet);
    dc.SetPen({gfx::PenStyle::Solid, 1, gfx::kBlack});
    const gfx::Font font{"Arial", 40, 0, 0, 400};
    // An empty text still gives 1, and its rule stops just short of the end given: pixels 100 to
    // 299 for an end of 300.
    EXPECT_EQ(w().DrawHeaderText(dc, "", font, 100, 50, true, 300), 1);
    const int32_t lineY = 50 + 48;
    EXPECT_EQ(sheet.Pixel(100, lineY), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(299, lineY), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(300, lineY), gfx::kWhite);
    EXPECT_EQ(sheet.Pixel(200, lineY - 1), gfx::kWhite);
    EXPECT_EQ(sheet.Pixel(200, lineY + 1), gfx::kWhite);
    // The call leaves its font selected, and the measurement of Reeves below depends on that.
    EXPECT_EQ(dc.CurrentFont(), font);

    // A text is underlined at its own height, to its end when no end is given.
    const gfx::Size extent = dc.TextExtent("Reeves");
    (void)w().DrawHeaderText(dc, "Reeves", font, 100, 200, true, 0);
    EXPECT_EQ(sheet.Pixel(100, 200 + extent.cy), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(100 + extent.cx - 1, 200 + extent.cy), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(100 + extent.cx + 1, 200 + extent.cy), gfx::kWhite);
}

TEST_F(HeaderPieces, TheHeaderUnderlineIsThreePixelsOfBlackWhateverThePen)
{
    gfx::Canvas dc(sheet);
    // Blue, so that black rows can only come from a pen the call picks for itself. The last check
    // wants this pen back afterwards.
    const gfx::Pen pen{gfx::PenStyle::Solid, 1, gfx::Rgb(0, 0, 255)};
    dc.SetPen(pen);
    w().DrawHeaderUnderline(dc, 10, 110, 60);
    int32_t rows = 0;
    for (int32_t y = 55; y < 66; ++y)
        rows += sheet.Pixel(50, y) == gfx::kBlack ? 1 : 0;
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(dc.CurrentPen(), pen);
}

TEST_F(HeaderPieces, TheGasKeyFollowsTheChromatographsComponentsUnderProfile21)
{
    ColourGasCurves();
    w().siteProfile = 21;
    DrawGasKey(30, 22);
    EXPECT_EQ(GasColoursShown(), 8) << "without a WITS link";
    w().acquisition.witsLink = std::make_unique<Wits>(w());
    struct Case {
        int32_t components;
        int entries;
    };
    // The entries are not simply one more than the components: 3 and 4 both give four, 5 gives
    // six, 6 and 7 give all eight. Ending on 4 after 7 also shows that the key can shrink again.
    for (const Case c : {Case{3, 4}, Case{5, 6}, Case{6, 8}, Case{7, 8}, Case{4, 4}}) {
        w().acquisition.witsLink->chromatographComponents = c.components;
        DrawGasKey(30, 22);
        EXPECT_EQ(GasColoursShown(), c.entries) << c.components << " components";
    }
    // The link stays in place with three components, yet all eight curves are keyed, so the link
    // alone does not shorten the key.
    w().siteProfile = 1;
    w().acquisition.witsLink->chromatographComponents = 3;
    DrawGasKey(30, 22);
    EXPECT_EQ(GasColoursShown(), 8);
}

TEST_F(HeaderPieces, At360DpiTheGasKeyStepsAsAt300)
{
    ColourGasCurves();
    // Unit and step of 36 must come out as 30. With 36 kept, the sample would lie at row 127 and
    // run to x 560; as 30 it lies at row 122 and ends near x 500. The last point read, x 530,
    // tells the two apart.
    DrawGasKey(36, 36);
    // Entry 1 (C1): its sample runs 10 units of 30 from x, 0.75 of a 30-pixel step below y.
    const int32_t sampleY = kKeyY + 22;
    const auto sampleAt = [&](int32_t x) {
        return sheet.Pixel(x, sampleY - 1) == GasColour(1) || sheet.Pixel(x, sampleY) == GasColour(1) ||
               sheet.Pixel(x, sampleY + 1) == GasColour(1);
    };
    EXPECT_TRUE(sampleAt(kKeyX + 5));
    EXPECT_TRUE(sampleAt(kKeyX + 295));
    EXPECT_FALSE(sampleAt(kKeyX + 330));
}

TEST_F(HeaderPieces, AStyledGasCurveIsKeyedAsItsWidthAndTwoMoreLines)
{
    ColourGasCurves();
    COLORITEM& c2 = w().colourTable[2];
    c2.style = 2;
    c2.width = 3;
    // A one-pixel pen makes each line of the sample one row, so coloured rows can be counted as
    // lines: a width of 3 and two more give 5.
    w().printPens[2] = {gfx::PenStyle::Solid, 1, c2.colour};
    DrawGasKey(30, 40);
    const int32_t sampleY = kKeyY + 2 * 30;
    int32_t lines = 0;
    for (int32_t y = sampleY - 3; y < sampleY + 10; ++y)
        lines += sheet.Pixel(kKeyX + 150, y) == c2.colour ? 1 : 0;
    EXPECT_EQ(lines, 5);

    // A damaged colour file's width draws a bounded sample.
    c2.width = 1 << 30;
    DrawGasKey(30, 40);
    // Row 171 is still coloured but row 173 is not, so the huge width has not run the sample down
    // the sheet.
    EXPECT_EQ(sheet.Pixel(kKeyX + 150, sampleY + 11), c2.colour);
    EXPECT_NE(sheet.Pixel(kKeyX + 150, sampleY + 13), c2.colour);
}

TEST_F(HeaderPieces, TheGasKeyNamesNc5AndTotalGasWithoutRenamingTheItems)
{
    ProbeAndLayOut();
    // Neither stored name may reach the page: item 0 prints as TG and item 7 as NC5. Reading item
    // 0 back after printing shows that the swap is made for the page only.
    SetFixedText(w().colourTable[0].name, " TOT ");
    SetFixedText(w().colourTable[7].name, " ZZ5 ");
    w().siteProfile = 88;
    PrintPage([&](gfx::Canvas& dc, gfx::Size) {
        dc.SetFont({"Arial", 30, 0, 0, 400});
        w().DrawGasCurveLegend(dc, 600, 300, 30, 22);
    });
    const std::string text = PageText();
    EXPECT_NE(text.find("NC5"), std::string::npos) << text;
    EXPECT_EQ(text.find("ZZ5"), std::string::npos);
    EXPECT_NE(text.find("TG"), std::string::npos);
    EXPECT_EQ(text.find("TOT"), std::string::npos);
    EXPECT_EQ(text.find("GAS CURVES"), std::string::npos) << "profile 88 keys without a title";
    EXPECT_EQ(std::string(FixedText(w().colourTable[0].name)), " TOT ");
    EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
}

TEST_F(HeaderPieces, ThePixlerKeyBoxesTheThreeZonesTheDryGasTwoPixelsShort)
{
    gfx::Canvas dc(sheet);
    const gfx::Pen pen{gfx::PenStyle::Solid, 2, gfx::kBlack};
    dc.SetPen(pen);
    dc.SetFont({"Arial", 12, 0, 0, 400});
    dc.SetBkMode(gfx::BkMode::Transparent);
    constexpr int32_t x = 100;
    constexpr int32_t y = 400;
    constexpr int32_t u = 10;
    constexpr int32_t h = 20;
    w().DrawPixlerLegend(dc, x, y, u, h);
    // The first zone starts at 400 - 270 + 20 = 150 and the others at 210 and 270. They lie above
    // y, so a y equal to the sheet's height still fits. The dry gas box fills rows 150 to 167 and
    // leaves 168 white.
    const int32_t firstRow = y - 270 + h;
    const int32_t boxX = x - 1 + 6 * u;
    struct Zone {
        int32_t top;
        int32_t height;
        gfx::Color colour;
    };
    for (const Zone zone : {Zone{firstRow, h - 2, gfx::Rgb(50, 255, 255)},
                            Zone{firstRow + 60, h, gfx::Rgb(0, 210, 210)},
                            Zone{firstRow + 120, h, gfx::Rgb(0, 255, 0)}}) {
        EXPECT_EQ(sheet.Pixel(boxX, zone.top), zone.colour);
        EXPECT_EQ(sheet.Pixel(boxX, zone.top + zone.height - 1), zone.colour);
        EXPECT_EQ(sheet.Pixel(boxX, zone.top + zone.height), gfx::kWhite);
    }
    EXPECT_EQ(dc.CurrentPen(), pen);
}

// Pictures of one colour each, named and loaded as the accessory folder gives them.
class AccessoryKey : public HeaderPieces {
protected:
    void Load(std::initializer_list<const char*> names)
    {
        // The three lists run in parallel, one entry for each name in the order given, and the
        // count is stored apart from them, so all four must change together. Clearing first lets a
        // test load again.
        LogWindow& win = w();
        win.accessoryBitmaps.clear();
        win.accessoryPaths.clear();
        win.accessoryNames.clear();
        int i = 0;
        for (const char* name : names) {
            win.accessoryBitmaps.emplace_back(8, 8, PictureColour(i++));
            win.accessoryPaths.push_back(win.dataFolder + "accessories/" + name);
            win.accessoryNames.push_back(name);
        }
        win.accessoryBitmapCount = static_cast<int32_t>(names.size());
    }
    static gfx::Color PictureColour(int i) { return gfx::Rgb(0, static_cast<uint8_t>(100 + 20 * i), 0); }

    // The extent of the picture's colour on the sheet.
    gfx::Rect Extent(gfx::Color colour) const
    {
        // Starts inside out, so a colour that is nowhere on the sheet leaves right at -1, which
        // the tests read as a picture not drawn.
        gfx::Rect r{sheet.Width(), sheet.Height(), -1, -1};
        for (int32_t y = 0; y < sheet.Height(); ++y)
            for (int32_t x = 0; x < sheet.Width(); ++x)
                if (sheet.Pixel(x, y) == colour) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }

    void DrawKey()
    {
        // The bigger sheet has to be in place before the canvas is made on it. At unit 72 the
        // fourth picture begins at x 200 + 34 * 54 = 2036.
        sheet = gfx::Bitmap(2600, 700);
        gfx::Canvas dc(sheet);
        w().DrawAccessoryPictureLegend(dc, kKeyX, 200);
    }
};

TEST_F(AccessoryKey, PicturesStretchByTheResolutionAndStepFourToARow)
{
    Load({"a_pyrite.bmp", "b_chert.bmp", "c_shell.bmp", "d_coal.bmp", "e_mica.bmp"});
    struct Case {
        int32_t unit;
        int32_t side;                     // the 8-pixel picture stretched
        int32_t rowStep;                  // q
    };
    for (const Case c : {Case{36, 10, 30}, Case{72, 20, 60}, Case{30, 10, 30}}) {
        SCOPED_TRACE(c.unit);
        w().printRowHeight = c.unit;
        w().printWidthUnit = c.unit;
        DrawKey();
        // For unit 36, r is 27 and top is 200 + 30 - 18 = 212, so the first picture covers x 227
        // to 236 and rows 212 to 221. The next start 297 pixels apart, and the fifth returns to x
        // 227 at row 272.
        const int32_t r = static_cast<int32_t>(0.75 * c.unit);
        const int32_t top = static_cast<int32_t>(200 + c.rowStep - 0.5 * c.unit);
        EXPECT_EQ(Extent(PictureColour(0)), (gfx::Rect{kKeyX + r, top, kKeyX + r + c.side, top + c.side}));
        EXPECT_EQ(Extent(PictureColour(1)).left, kKeyX + r + 11 * r);
        EXPECT_EQ(Extent(PictureColour(3)).left, kKeyX + r + 33 * r);
        // The fifth starts the second row, two row steps lower.
        EXPECT_EQ(Extent(PictureColour(4)),
                  (gfx::Rect{kKeyX + r, top + 2 * c.rowStep, kKeyX + r + c.side,
                             top + 2 * c.rowStep + c.side}));
    }
}

TEST_F(AccessoryKey, TheFirstUnusedPictureEndsTheKeyExceptUnderProfile153)
{
    // The key takes Na_x.bmp as unused and stops there, so c_shell.bmp after it is missing too.
    // Under profile 153 the key goes on past it and c_shell.bmp is drawn.
    Load({"a_pyrite.bmp", "Na_x.bmp", "c_shell.bmp"});
    DrawKey();
    EXPECT_GE(Extent(PictureColour(0)).right, 0);
    EXPECT_EQ(Extent(PictureColour(1)).right, -1);
    EXPECT_EQ(Extent(PictureColour(2)).right, -1);
    w().siteProfile = 153;
    DrawKey();
    EXPECT_GE(Extent(PictureColour(2)).right, 0);

    // Without pictures the key is its title and the line under it.
    w().siteProfile = 1;
    Load({});
    DrawKey();
    const int32_t r = static_cast<int32_t>(0.75 * 30);
    const int32_t lineY = static_cast<int32_t>(200 + 30 - 1.45 * 30);
    EXPECT_EQ(sheet.Pixel(kKeyX + 20 * r, lineY), gfx::kBlack);
}

} // namespace
