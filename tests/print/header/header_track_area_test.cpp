// The printed header's track-heading band on the PDF printer at 300 dpi: its frame and
// separators read back as pixels, its headings and captions by pdftotext, and one full header
// page per heading layout.
#include <algorithm>
#include <vector>

#include "HeaderFixture.h"
#include "wellfile/records/CURVERECORD.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// Prints the track-heading band and checks it in two ways: as words taken from the PDF with their
// places, and as ink on the rendered page. Tests change switches, profile or settings on the log
// window, lay it out again where tracks may move, and print. The readers then open the same target
// PDF, so they have to be called again after each print. Expected places are computed in the
// layout's units and turned into page pixels by OnDevice.
constexpr QRgb kBandInk = qRgb(0, 0, 0);

class TrackAreaTest : public HeaderFixture {
protected:
    // The band is laid out in the printed log's units; the page is read back at 300 dpi.
    static constexpr int32_t kBandTop = 1200;
    static constexpr int32_t U = 120;
    static constexpr int32_t S = 264;

    TrackAreaTest()
    {
        w().siteProfile = 1;
        ProbeAndLayOut();
    }

    void PrintBand()
    {
        PrintHeaderBlock([&](gfx::Canvas& dc, PrintedHeader& header) {
            w().DrawHeaderTrackArea(dc, header, kBandTop);
        });
        // A failed assertion here ends only this method; the calling test goes on with its reads.
        ASSERT_TRUE(PdfPassesQpdf(TargetPdf()));
    }

    std::vector<std::string> Words()
    {
        std::vector<std::string> words;
        for (const PlacedWord& word : PlacedWords(TargetPdf()))
            words.push_back(word.text);
        return words;
    }
    static bool Has(const std::vector<std::string>& words, const std::string& word)
    {
        // Whole words only, so a single C or % is not found inside a longer word.
        return std::find(words.begin(), words.end(), word) != words.end();
    }
    const PlacedWord* Find(const std::vector<PlacedWord>& words, const std::string& text)
    {
        // Gives the first match, or null. The pointer goes into the caller's list, so that list
        // must be kept while it is used.
        for (const PlacedWord& word : words)
            if (word.text == text)
                return &word;
        return nullptr;
    }

    // The share of the rows from y0 to y1 inked at x, within a pixel; all three on the page.
    static double InkedShare(const QImage& page, int32_t x, int32_t y0, int32_t y1)
    {
        int inked = 0;
        for (int32_t y = y0; y < y1; ++y)
            inked += ColourNear(page, x, y, kBandInk, 1) ? 1 : 0;
        // The 1 keeps an empty range from dividing by zero; such a range counts as not inked.
        return static_cast<double>(inked) / std::max(1, y1 - y0);
    }
};

// The show columns and the HD/CA column laid out, their switches as the test sets them.
class ShowHeadingsTest : public TrackAreaTest {
protected:
    ShowHeadingsTest()
    {
        // Each change starts from the options as they now are, so the second keeps the first. Both
        // come before the layout calls, which give the columns their places.
        w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchCalcimeterHardness, 1));
        w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchShows, 1));
        w().ApplyLogLayout(w().siteProfile, 0);
        ProbeAndLayOut();
    }
};

TEST_F(ShowHeadingsTest, WithTheShowColumnsOffNoHeadingLetterKeyOrSeparatorIsDrawn)
{
    const int32_t xf = w().printFluTrackX;
    const int32_t xc = w().printCutTrackX;
    const int32_t xh = w().printHdcaTrackX;
    // Without these checks the loop could measure a column that was not laid out, or take one rule
    // for two columns.
    ASSERT_GT(w().hdcaColumnCount, 0);
    ASSERT_TRUE(xf > 0 && xc > 0 && xh > 0 && xh != xf);
    // The column then spells %CACO3 one letter at a time, which puts %, C, A, O and 3 on the page
    // as words of their own.
    w().wellSettings.hardnessLabel = 0;
    const std::vector<std::string> showWords = {"Vis", "Por", "Oil", "Flu", "Cut", "Tr", "%",
                                                "C", "A", "O", "3", "p", "f", "g", "pfg"};
    for (const bool shows : {true, false}) {
        SCOPED_TRACE(shows ? "shows on" : "shows off");
        w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchShows, shows ? 1 : 0));
        PrintBand();
        const std::vector<std::string> words = Words();
        for (const std::string& word : showWords)
            EXPECT_EQ(Has(words, word), shows) << word;
        const QImage page = PageImage();
        const int32_t top = OnDevice(kBandTop);
        const int32_t bottom = OnDevice(kBandTop + 12 * U);
        for (const int32_t x : {xf, xc, xh}) {
            // Five pixels are left off each end to keep clear of the band's horizontal lines. The
            // x values were read with the shows on, and the same places are measured again with
            // them off.
            const double share = InkedShare(page, OnDevice(x), top + 5, bottom - 5);
            if (shows) {
                EXPECT_GT(share, 0.9) << x;
            }
            else
                EXPECT_LT(share, 0.3) << x;
        }
        // The lithology track's left edge is ruled either way.
        EXPECT_GT(InkedShare(page, OnDevice(w().printLithologyTrackX), top + 5, bottom - 5), 0.9);
    }
}

TEST_F(ShowHeadingsTest, TheHdCaColumnSpellsItsLabelDownTheColumn)
{
    const int32_t centre = w().printHdcaTrackX + w().hdcaColumnCount * w().printShowCellWidth / 2;
    for (const bool hardness : {true, false}) {
        w().wellSettings.hardnessLabel = hardness ? 1 : 0;
        PrintBand();
        std::vector<PlacedWord> letters;
        // One-letter words within 20 page pixels of the column's middle are taken as its letters.
        // Sorting by y puts them in order from the top, whatever order the PDF lists them in.
        for (const PlacedWord& word : PlacedWords(TargetPdf()))
            if (word.text.size() == 1 && std::abs(word.x - OnDevice(centre)) < 20)
                letters.push_back(word);
        std::sort(letters.begin(), letters.end(),
                  [](const PlacedWord& a, const PlacedWord& b) { return a.y < b.y; });
        std::string spelt;
        for (const PlacedWord& letter : letters)
            spelt += letter.text;
        EXPECT_EQ(spelt, hardness ? "HARDNESS" : "%CACO3");
    }
}

TEST_F(TrackAreaTest, CurveCaptionsAndTheRateUnitFollowTheirSettings)
{
    w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchRealTimeGamma, 1));
    w().TakeOptions(w().Options().WithSwitch(curve_value::kSpare, 1));
    w().rtGammaScaleCode = 4;
    PrintBand();
    std::vector<std::string> words = Words();
    for (const char* word : {"GAMMA", "API", "150", "XRF", "WOB", "klb", "100"})
        EXPECT_TRUE(Has(words, word)) << word;
    // Code and preset both change before the second print, so 1500 and 450 are looked for on one
    // new page.
    w().rtGammaScaleCode = 9;
    w().prefixedNamesPreset = true;
    PrintBand();
    words = Words();
    EXPECT_TRUE(Has(words, "1500"));
    EXPECT_TRUE(Has(words, "450"));

    struct Case {
        const char* name;
        bool feetPerHour;
        int scaleMode;
        bool oneFoot;
        bool fiveFoot;
        uint16_t profile;
        const char* unit;
    };
    // Feet per hour wins at each scale mode listed. Otherwise mode 3 prints averages over 10 feet,
    // unless one-foot rates bring back MIN/FT or five-foot averages make it 5, or 2 under profile
    // 136; modes 1 and 4 print MIN/FT.
    const Case cases[] = {
        {"feet per hour, five inch", true, 1, false, false, 1, "FT/HR"},
        {"feet per hour, one inch", true, 3, false, false, 1, "FT/HR"},
        {"feet per hour, five-foot averages", true, 3, false, true, 1, "FT/HR"},
        {"feet per hour, two inch", true, 4, false, false, 1, "FT/HR"},
        {"five inch", false, 1, false, false, 1, "MIN/FT"},
        {"one inch", false, 3, false, false, 1, "AVG MIN/10 FT"},
        {"one inch, one-foot rates", false, 3, true, false, 1, "MIN/FT"},
        {"one inch, five-foot averages", false, 3, false, true, 1, "AVG MIN/5 FT"},
        {"profile 136's five-foot averages", false, 3, false, true, 136, "AVG MIN/2 FT"},
        {"two inch", false, 4, false, false, 1, "MIN/FT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().siteProfile = c.profile;
        ChangeDisplayOptions(w(),
                             [&](paint::DisplayOptions& o) { o.rateFeetPerHour = c.feetPerHour; });
        w().scaleMode = c.scaleMode;
        w().printOneFootRatesOnOneInch = c.oneFoot;
        w().wellSettings.fiveFootRatesOnOneInch = c.fiveFoot ? 1 : 0;
        PrintBand();
        const std::string text = PageText();
        const std::string line = LineWith(text, "MIN/") + LineWith(text, "FT/HR");
        EXPECT_NE(line.find(c.unit), std::string::npos) << text;
        for (const char* other : {"AVG MIN/10 FT", "AVG MIN/5 FT", "AVG MIN/2 FT", "FT/HR"})
            if (std::string(other) != c.unit) {
                EXPECT_EQ(text.find(other), std::string::npos) << other;
            }
    }
}

TEST_F(TrackAreaTest, CustomTracksDeepenTheBandShortenTheRateLineAndLowerTheRows)
{
    std::vector<double> visY;
    for (const bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "custom tracks" : "no custom tracks");
        ChangeDisplayOptions(w(), [&](paint::DisplayOptions& o) { o.customTracksOn = custom; });
        ProbeAndLayOut();
        PrintBand();
        const QImage page = PageImage();
        // The frame's bottom, 12 pixels of the layout below the band; at x 25 nothing else is
        // drawn.
        const int32_t bandBottom = OnDevice(kBandTop + (custom ? 17 : 12) * U + 12);
        EXPECT_TRUE(ColourNear(page, 25, bandBottom, kBandInk));
        EXPECT_FALSE(ColourNear(page, 25, OnDevice(kBandTop + 12 * U + 12 + (custom ? 0 : 240)),
                                kBandInk));

        const int32_t xr = w().printRateTrackX + w().rateColumnCount * w().printRateUnitWidth;
        const int32_t y0 = Trunc(kBandTop + 0.6 * S);
        int32_t q = custom ? Trunc(y0 + 2.1 * S) : y0;
        // Each step is cut to a whole pixel before the next: with custom tracks 1358, 1912, then
        // 2070, 2228 and 2386. Cutting only the final sum would give about 2388.
        for (int i = 0; i < 3; ++i)
            q = Trunc(q + 0.6 * S);
        if (custom) {
            // The short line reaches ten row units either side of the track names' row.
            EXPECT_GT(InkedShare(page, OnDevice(xr), OnDevice(q - 10 * U) + 3,
                                 OnDevice(q + 10 * U) - 3),
                      0.95);
            EXPECT_FALSE(ColourNear(page, OnDevice(xr), OnDevice(q + 10 * U) + 8, kBandInk));
        } else {
            EXPECT_GT(InkedShare(page, OnDevice(xr), OnDevice(kBandTop) + 3,
                                 OnDevice(kBandTop + 12 * U) - 3),
                      0.95);
        }
        const std::vector<PlacedWord> words = PlacedWords(TargetPdf());
        const PlacedWord* vis = Find(words, "Vis");
        // Ends the test before anything is stored, so visY holds both heights when the difference
        // is taken below.
        ASSERT_NE(vis, nullptr);
        visY.push_back(vis->y);
    }
    // The rows drop by the same 2.1 * S = 554.4 layout pixels that were added to q above.
    EXPECT_NEAR(visY[1] - visY[0], OnDevice(2.1 * S), 2);
}

TEST_F(TrackAreaTest, Profile12CaptionsTheSurveyColumnUnlessTheSettingsByteSuppressesIt)
{
    w().siteProfile = 12;
    struct Case {
        bool surveyText;
        uint8_t suppressed;
        bool shown;
    };
    // The caption needs the text switched on and the byte at zero; if either condition fails, both
    // of its words are gone.
    for (const Case& c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.surveyText << " " << int(c.suppressed));
        w().surveyTextOn = c.surveyText;
        w().wellSettings.alternateSurveyPosition = c.suppressed;
        PrintBand();
        const std::vector<PlacedWord> words = PlacedWords(TargetPdf());
        const PlacedWord* tvd = Find(words, "TVD");
        EXPECT_EQ(tvd != nullptr, c.shown);
        EXPECT_EQ(Find(words, "INCL") != nullptr, c.shown);
        if (tvd != nullptr) {
            EXPECT_NEAR(tvd->x, OnDevice(w().printDescriptionX + w().printWidthUnit), 4);
        }
    }
}

// One full header page for each heading layout.
TEST_F(TrackAreaTest, EachLayoutHeadsItsTracksWithItsOwnWords)
{
    struct Case {
        uint16_t profile;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    // The searches look for parts of the page's text and heed case, so p f g, pfg and PFG tell
    // layouts apart. Profile 0 must show none of the rate, porosity or gas headings.
    const Case cases[] = {
        {1, {"Drilling Rate", "MIN/FT", "Vis", "Por", "p f g", "GAS CURVES", "WOB klb"}, {}},
        {4, {"Drilling Rate", "MIN/FT", "GAS CURVES", "WOB", "Lithology"}, {"Por", "Tr /", "klb"}},
        {2, {"Drilling Rate", "MIN/FT", "Vis", "Por", "Cut", "Flu", "Tr /", "pfg", "GAS CURVES"},
         {"klb"}},
        {0, {"Abbreviations", "Modifiers"}, {"Drilling Rate", "MIN/FT", "Por", "GAS CURVES"}},
        {20, {"Drilling Rate", "Depth", "Oil", "Tr /", "PFG", "MIN/FT"}, {"klb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        w().siteProfile = c.profile;
        // The profile is set first and the log laid out anew, so that one profile's tracks are not
        // printed under another's headings.
        ProbeAndLayOut();
        (void)PrintHeader(HeaderOptions());
        ASSERT_TRUE(PdfPassesQpdf(TargetPdf()));
        const std::string text = PageText();
        for (const std::string& part : c.shown)
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        for (const std::string& part : c.absent)
            EXPECT_EQ(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

} // namespace
