// The short header: the framed strip of titles and track names, printed on the PDF printer at
// 300 dpi and read back as text and pixels.
#include "HeaderFixture.h"
#include "platform/sys/Clock.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr QRgb kStripInk = qRgb(0, 0, 0);

class TrackHeadingStripTest : public HeaderFixture {
protected:
    TrackHeadingStripTest()
    {
        w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchDescriptions, 1));
        ProbeAndLayOut();
    }

    std::string PrintStrip(int scaleMode = 1)
    {
        w().scaleMode = scaleMode;
        PRINTOPTIONS options = HeaderOptions(scaleMode);
        options.fullHeader = 0;
        options.shortHeader = 1;
        (void)PrintHeader(options);
        EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
        return PageText();
    }

    sys::FakeClock clock_{{2024, 3, 2, 5, 10, 0, 0, 0}};
};

TEST_F(TrackHeadingStripTest, ProfileZeroFramesDateCompanyTitlesAndSeparatorsWithoutTrackNames)
{
    w().siteProfile = 0;
    const std::string text = PrintStrip();
    for (const char* part : {"3-05-24", "Basin Logging", "Acme Operating", "Basin 7-12"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_EQ(text.find("Drilling Rate"), std::string::npos);
    EXPECT_EQ(text.find("MIN/FT"), std::string::npos);

    const QImage page = PageImage();
    ASSERT_FALSE(page.isNull());
    // The strip is laid out in the printed log's units, 2.2 rows below the page's top.
    const int32_t U = w().printRowHeight;
    const int32_t strip = Trunc(2.2 * U);
    const int32_t top = OnDevice(strip + 2 * U);
    const int32_t bottom = OnDevice(strip + 12 * U);
    const int32_t middle = (top + bottom) / 2;
    EXPECT_TRUE(ColourNear(page, OnDevice(w().printLeftMargin + 2), middle, kStripInk));
    EXPECT_TRUE(ColourNear(page, 400, top, kStripInk));
    EXPECT_TRUE(ColourNear(page, 400, bottom - 1, kStripInk));
    const LogWindow& win = w();
    const int32_t rateRight = win.printRateTrackX + win.rateColumnCount * win.printRateUnitWidth;
    for (int32_t x : {rateRight, win.printLithologyTrackX, win.printHdcaTrackX, win.printCutTrackX,
                      win.printDescriptionX, win.printGasTrackX}) {
        ASSERT_LT(OnDevice(x), page.width());
        EXPECT_TRUE(ColourNear(page, OnDevice(x), middle, kStripInk)) << x;
    }
    // Nothing of the strip stands below its frame's heavy line, half a quarter width unit thick
    // either side of its bottom.
    const int32_t below = OnDevice(strip + 12 * U + w().printWidthUnit / 8) + 1;
    EXPECT_FALSE(AnyIn(page, 0, below, page.width(), page.height(), kStripInk));
}

TEST_F(TrackHeadingStripTest, MostProfilesNameTheTracksAndTheRateUnit)
{
    std::string text = PrintStrip();
    for (const char* part :
         {"Drilling Rate", "Lithology", "Descriptions/Remarks", "Total Gas/Chromatograph", "MIN/FT"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;

    // The coarse scales name the descriptions only when the print setup prints them.
    ChangeDisplayOptions(w(), [&](paint::DisplayOptions& o) { o.rateFeetPerHour = true; });
    text = PrintStrip(3);
    EXPECT_EQ(text.find("Descriptions/Remarks"), std::string::npos);
    EXPECT_NE(text.find("FT/HR"), std::string::npos);
    w().printCoarseDescriptions = true;
    text = PrintStrip(3);
    EXPECT_NE(text.find("Descriptions/Remarks"), std::string::npos);
}

TEST_F(TrackHeadingStripTest, ShowColumnAndScaleLegendsOfTheirProfiles)
{
    w().siteProfile = 2;
    std::string text = PrintStrip();
    for (const char* part : {"Vis", "Por", "Oil", "Cut", "Flu", "Tr/", "Drilling Rate"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;

    w().siteProfile = 8;
    text = PrintStrip();
    for (const char* part : {"Vis", "Por", "Flu", "0-100%", "Drilling Rate"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_EQ(text.find("Tr/"), std::string::npos);
}

} // namespace
