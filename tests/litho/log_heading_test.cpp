// The log heading: its box, file line, track titles, image block and remote-monitor line, read
// back from the rendered sheet.
#include "HeadingFixture.h"

#include <optional>
#include <ostream>

#include "litho/HeadingImageBlock.h"
#include "support/files/TempWellFolder.h"
#include "support/readback/PlainColours.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

constexpr int32_t kTitleBaseline = HeadingTest::H - HeadingTest::R / 2;
constexpr gfx::Color kRemoteRed = gfx::Rgb(255, 0, 0);

TEST_F(HeadingTest, DrillingModeOnScreenLeavesTheHeadingToTheStatusPanel)
{
    store.drillingMode = true;
    request.remoteMonitorLine = true;
    // Finding this planted rectangle unchanged shows that PaintHeading stored none of its own. The
    // remote monitor line is switched on so that the search for red proves it is withheld too.
    renderer.headingRect = {5, 6, 7, 8};
    PaintHeading();
    EXPECT_EQ(renderer.headingRect, (gfx::Rect{5, 6, 7, 8}));
    EXPECT_FALSE(AnyIn(0, 0, sheet.Width(), sheet.Height(), kBoxGrey));
    EXPECT_FALSE(AnyIn(0, 0, sheet.Width(), sheet.Height(), kRemoteRed));
}

struct RateTitleCase {
    int scaleMode;
    bool altLayout;
    bool fiveFootRates;
    uint16_t profile;
    bool feetPerHour;
    const char* title;
};

class RateTitleTest : public HeadingTest, public ::testing::WithParamInterface<RateTitleCase> {};

TEST_P(RateTitleTest, FollowsTheScaleAndTheRateOptions)
{
    const RateTitleCase& c = GetParam();
    request.scaleMode = c.scaleMode;
    renderer.altLayout = c.altLayout;
    store.wellSettings.fiveFootRatesOnOneInch = c.fiveFootRates ? 1 : 0;
    store.siteProfile = c.profile;
    request.rateFeetPerHour = c.feetPerHour;
    EXPECT_EQ(renderer.RateTrackTitle(), c.title);
}

// At mode 3 the five-foot option gives minutes per 5 ft, or per 2 ft under profile 136, and 10 ft
// without it; the alternative layout goes back to 1 ft even with the option on. Mode 4 writes 5 ft
// with the option off. Feet per hour outranks the scale in each row that sets it.
INSTANTIATE_TEST_SUITE_P(
    Modes, RateTitleTest,
    ::testing::Values(RateTitleCase{3, false, true, 1, false, " Drill Rate Min/5Ft "},
                      RateTitleCase{3, false, true, 136, false, " Drill Rate Min/2Ft "},
                      RateTitleCase{3, false, false, 1, false, " Drill Rate Min/10Ft "},
                      RateTitleCase{3, true, true, 1, false, " Drill Rate Min/Ft "},
                      RateTitleCase{4, false, false, 1, false, " Drill Rate Min/5Ft "},
                      RateTitleCase{1, false, true, 1, false, " Drill Rate Min/Ft "},
                      RateTitleCase{1, false, false, 1, true, " Drill Rate Ft/Hr "},
                      RateTitleCase{3, false, true, 136, true, " Drill Rate Ft/Hr "},
                      RateTitleCase{4, false, false, 1, true, " Drill Rate Ft/Hr "}));

TEST_F(HeadingTest, ScreenRateTitleIsInCapitalsAndTheImageTitleKeepsItsCase)
{
    // Middle of the rate track, whose ends the gamma scale test below takes as 20 and 220: (20 +
    // 220) / 2 = 120.
    const int32_t rateCentre = 120;
    PaintHeading();
    EXPECT_TRUE(TextShown(renderer.labelFont, kCentreBaseline, rateCentre, kTitleBaseline,
                          " DRILL RATE MIN/FT ", kRateRed));

    const ImageTarget image(*this);
    // Wipes the window heading, whose red title would otherwise still stand at its baseline and
    // fail the last check.
    sheet.Fill(gfx::kWhite);
    PaintHeading();
    const int32_t imageTitleBaseline = H + 25 * R - R / 2;
    EXPECT_TRUE(TextShown(renderer.labelFont, kCentreBaseline, rateCentre, imageTitleBaseline,
                          " Drill Rate Min/Ft ", kHeaderBlue));
    EXPECT_FALSE(AnyIn(0, kTitleBaseline - R, sheet.Width(), kTitleBaseline + 3, kRateRed));
}

TEST_F(HeadingTest, BoxIsAsWideAsTheLogInANarrowerWindow)
{
    // The window is less than half as wide as the log, yet the box must reach 1039. A box cut to
    // the window would leave the pixels from 500 on white.
    request.clientSize = {500, 400};
    PaintHeading();
    EXPECT_EQ(renderer.headingRect, (gfx::Rect{1, 0, 1039, H}));
    for (int32_t x = 2; x < 1037; ++x)
        ASSERT_EQ(sheet.Pixel(x, 1), kBoxGrey) << x;
    EXPECT_EQ(sheet.Pixel(1040, 1), gfx::kWhite);
    EXPECT_EQ(sheet.Pixel(500, H + 1), gfx::kWhite);
}

TEST_F(HeadingTest, ImageBoxGrowsByTwentyFiveRowsAndStopsAtTheLogAt300Dpi)
{
    // Wider than the log, so a box that followed the client size would end near 1090 instead of at
    // the expected 1040.
    request.clientSize = {1090, 400};
    ImageTarget image(*this);
    image.request.image300Dpi = true;
    PaintHeading();
    EXPECT_EQ(renderer.headingRect, (gfx::Rect{1, 0, 1040, H + 25 * R}));
}

struct GasTitleCase {
    uint16_t profile;
    bool memoDescriptions;
    bool descriptionsTitled;
    bool gasTitled;
};

class GasTitleTest : public HeadingTest, public ::testing::WithParamInterface<GasTitleCase> {};

TEST_P(GasTitleTest, DescriptionAndGasTitlesFollowTheProfileAndMemoDescriptions)
{
    const GasTitleCase& c = GetParam();
    store.siteProfile = c.profile;
    request.trackSwitches[LogPainter::kSwitchMemoDescriptions] = c.memoDescriptions ? 1 : 0;
    PaintHeading();
    EXPECT_EQ(TextShown(renderer.labelFont, kCentreBaseline, 530, kTitleBaseline, " DESCRIPTIONS ",
                        kHeaderBlue),
              c.descriptionsTitled);
    // Any header blue counts, in the band from one row above the title baseline down to the
    // heading's bottom, so the wording of the gas titles is left open.
    EXPECT_EQ(AnyIn(631, kTitleBaseline - R, 1030, H, kHeaderBlue), c.gasTitled);
}

// Without memo descriptions the two profiles differ: 88 titles the descriptions and not the gas, 1
// the gas and not the descriptions. With them on, both titles stand under either profile.
INSTANTIATE_TEST_SUITE_P(Profiles, GasTitleTest,
                         ::testing::Values(GasTitleCase{88, false, true, false},
                                           GasTitleCase{88, true, true, true},
                                           GasTitleCase{1, false, false, true},
                                           GasTitleCase{1, true, true, true}));

TEST_F(HeadingTest, ShowTitlesNameTheColumnsThatArePresent)
{
    // A position of 0 means that the column is absent. CUT is looked for at 0 + 15, where its
    // title would stand with the same 15 px offset that FLU has from 390.
    renderer.cutTrackX = 0;
    PaintHeading();
    EXPECT_TRUE(TextShown(renderer.labelFont, kCentreBaseline, 270 + U - 5, kTitleBaseline,
                          " POR ", kHeaderBlue, false));
    EXPECT_TRUE(TextShown(renderer.labelFont, kCentreBaseline, 390 + 15, kTitleBaseline, " FLU ",
                          kHeaderBlue, false));
    EXPECT_FALSE(TextShown(renderer.labelFont, kCentreBaseline, 15, kTitleBaseline, " CUT ",
                           kHeaderBlue, false));
}

TEST_F(HeadingTest, FileLineShowsTheBaseNameInCapitalsAndTheStoredNameKeepsItsCase)
{
    PaintHeading();
    EXPECT_TRUE(TextShown(renderer.largeTitleFont, kLeftTop, 14, R, " FILE: DEEP WELL.DVW  ",
                          kHeaderBlue));
    EXPECT_EQ(store.wellBaseName, "Deep Well");
}

// The file line shows the well's name in capitals as a reader reads it, on the window and in
// the image: the system's UTF-8 letters of a file name and a byte that is no UTF-8 (a name
// written on Windows) alike. The stored name keeps its bytes.
struct FileLineCase {
    const char* what;
    const char* name;
    const char* shown;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of FileLineCase. Without it a case would be listed as the raw bytes of the struct.
void PrintTo(const FileLineCase& c, std::ostream* os)
{
    *os << c.what;
}

class FileLineTest : public HeadingTest, public ::testing::WithParamInterface<FileLineCase> {};

TEST_P(FileLineTest, ShowsTheNameInCapitalsOnTheWindowAndInTheImage)
{
    const FileLineCase& c = GetParam();
    store.wellBaseName = c.name;
    for (const bool image : {false, true}) {
        // Stays empty on the window pass; on the image pass it holds the target until that round
        // of the loop ends.
        std::optional<ImageTarget> composing;
        if (image)
            composing.emplace(*this);
        // A white sheet for each pass, so that text left by the window cannot satisfy the image
        // check.
        sheet.Fill(gfx::kWhite);
        PaintHeading();
        EXPECT_TRUE(TextShown(renderer.largeTitleFont, kLeftTop, 14, R, c.shown, kHeaderBlue))
            << (image ? "image" : "window");
    }
    EXPECT_EQ(store.wellBaseName, c.name);
}

// Some literals are split after an escape because \x takes in every hex digit that follows: joined
// up, the first letter of "and" would become part of the byte. The lone byte E9 is expected back
// as the two bytes C3 89, and an empty name still leaves the extension.
INSTANTIATE_TEST_SUITE_P(
    Names, FileLineTest,
    ::testing::Values(
        FileLineCase{"ascii", "Deep Well 7-b", " FILE: DEEP WELL 7-B.DVW  "},
        FileLineCase{"latin letters", "Pozo \xC3\x91" "and\xC3\xBA \xC3\x96" "l",
                     " FILE: POZO \xC3\x91" "AND\xC3\x9A \xC3\x96" "L.DVW  "},
        FileLineCase{"a byte that is no utf-8", "Caf\xE9", " FILE: CAF\xC3\x89.DVW  "},
        FileLineCase{"empty", "", " FILE: .DVW  "}));

struct EngineerCase {
    const char* geologist;
    int32_t engineerRow;                  // rows below the first header line
};

class EngineerTest : public HeadingTest, public ::testing::WithParamInterface<EngineerCase> {};

TEST_P(EngineerTest, ImageHeaderPlacesTheEngineerInTheRightColumn)
{
    // The header reaches the heading through this folder, so it is saved before painting and the
    // folder has to live until the painting is done.
    TempWellFolder folder;
    store.wellFolder = folder.Path();
    WELLHEADER header;
    SetFixedText(header.geologist, GetParam().geologist);
    SetFixedText(header.engineer, "SAM");
    ASSERT_EQ(store.SaveWellHeader(header), 1);
    const ImageTarget image(*this);
    PaintHeading();
    const int32_t y0 = H + 8 * R;
    EXPECT_TRUE(TextShown(renderer.labelFont, kLeftBaseline, 80 * U,
                          y0 + GetParam().engineerRow * R, " ENGINEER: ", kHeaderBlue));
    EXPECT_TRUE(TextShown(renderer.labelFont, kLeftBaseline, 94 * U,
                          y0 + GetParam().engineerRow * R, "SAM", kHeaderBlue));
}

// The row turns on the length of the geologist's name: with none or two characters the engineer
// stands 12 rows below the first header line, with three only 2 rows below it.
INSTANTIATE_TEST_SUITE_P(Geologists, EngineerTest,
                         ::testing::Values(EngineerCase{"", 12}, EngineerCase{"AB", 12},
                                           EngineerCase{"ABC", 2}));

TEST_F(HeadingTest, GammaScaleCode9Writes1500AtTheRateTrackRightEnd)
{
    renderer.rtGammaScaleCode = 9;
    const int32_t T = H + 25 * R;
    {
        gfx::Canvas dc(sheet);
        dc.SetFont(renderer.labelFont);
        DrawHeadingGammaScale(renderer, dc, T);
    }
    // Each end is labelled one U inside the track, 1500 at 220 - U and 0 at 20 + U, both three
    // rows above the image heading's bottom T.
    EXPECT_TRUE(TextShown(renderer.labelFont, kCentreBaseline, 220 - U, T - 3 * R, "1500",
                          kGammaGreen));
    EXPECT_TRUE(TextShown(renderer.labelFont, kCentreBaseline, 20 + U, T - 3 * R, " 0 ",
                          kGammaGreen));
    EXPECT_EQ(sheet.Pixel(100, T - 30), kGammaGreen);
}

TEST_F(HeadingTest, RemoteMonitorLineStandsFourRowsAboveTheFirstRowInEveryHeading)
{
    request.remoteMonitorLine = true;
    for (bool image : {false, true}) {
        std::optional<ImageTarget> composing;
        if (image)
            composing.emplace(*this);
        sheet.Fill(gfx::kWhite);
        PaintHeading();
        // 520 is the middle of the box, (1 + 1039) / 2. The baseline counts from H in both passes,
        // so unlike the track titles this line does not move down 25 rows in an image.
        EXPECT_TRUE(TextShown(renderer.dataFont, kCentreBaseline, 520, H - 4 * R,
                              " Remote Monitor Running ", kRemoteRed))
            << image;
    }
}

TEST_F(HeadingTest, LithologyLegendFollowsTheLegendSwitchOnScreenAndAlwaysInImages)
{
    const int32_t sandX = 680 + 25;       // inside the first swatch, clear of its symbol
    const int32_t sandY = static_cast<int32_t>(3.5 * R) + R - 2;
    PaintHeading();
    EXPECT_EQ(sheet.Pixel(sandX, sandY), kBoxGrey);
    request.lithologyLegend = true;
    PaintHeading();
    EXPECT_EQ(sheet.Pixel(sandX, sandY), kYellow);
    // Switched off again, and the sheet is wiped below, so the yellow found at the end can come
    // only from the image heading.
    request.lithologyLegend = false;
    const ImageTarget image(*this);
    sheet.Fill(gfx::kWhite);
    PaintHeading();
    EXPECT_EQ(sheet.Pixel(sandX, sandY), kYellow);
}

} // namespace
