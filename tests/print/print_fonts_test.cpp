// The print fonts a run makes: faces and sizes by site profile, narrow format and printer model,
// and the fixed pitch of the text font on paper.
#include "PrintFixture.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

class PrintFonts : public PrintFixture {
protected:
    PrintFonts()
    {
        OpenLog();
        window_->ProbePrinter();
        // The rules are told for a page laid out at 300 dpi: both print units 30.
        window_->printWidthUnit = 30;
        window_->printRowHeight = 30;
    }
    LogWindow& w() { return *window_; }
};

TEST_F(PrintFonts, FacesAndSizesFollowProfileNarrowFormatAndModel)
{
    struct Case {
        const char* name;
        uint16_t profile;
        bool narrow;
        bool model;
        bool inlineDescriptions;
        gfx::Font text;
        gfx::Font label;
    };
    const auto font = [](const char* face, int32_t height, int32_t width) {
        return gfx::Font{face, height, width, 0, 400};
    };
    const gfx::Font standardLabel = font("Arial Bold", -45, 18);
    const Case cases[] = {
        {"standard", 1, false, false, false, font("Courier New Bold", -45, 25), standardLabel},
        {"standard, narrow", 1, true, false, false, font("Courier New Bold", -42, 0), standardLabel},
        // A row unit below 31 makes the model printers' Arial 0.9 units wide.
        {"standard, narrow, model", 1, true, true, false, font("Arial", -30, 27),
         font("Arial Bold", -33, 0)},
        {"inline descriptions", 1, true, true, true, font("Copperplate Gothic Bold", -30, 24),
         standardLabel},
        {"profile 4", 4, false, false, false, font("Courier New Bold", -51, 27), standardLabel},
        {"profile 25", 25, false, false, false, font("Arial", -36, 18), standardLabel},
        {"profile 35", 35, true, true, false, font("Copperplate Gothic Bold", -30, 22),
         font("Arial Bold", -33, 0)},
        {"profile 2 ignores narrow format", 2, false, false, false,
         font("Courier New Bold", -42, 30), standardLabel},
        {"profile 17", 17, false, false, false, font("Courier New Bold", -45, 25),
         font("Arial Bold", -33, 0)},
        {"profile 81", 81, false, false, false, font("Courier New Bold", -45, 25),
         font("Arial", -33, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().siteProfile = c.profile;
        w().narrowFormat = c.narrow;
        w().printerModelFlag = c.model;
        w().plateFontDescriptions = c.inlineDescriptions;
        w().MakePrintFonts();
        EXPECT_EQ(w().printDescriptionFont, c.text);
        EXPECT_EQ(w().printDepthFont, c.text);
        EXPECT_EQ(w().printLabelFont, c.label);
        EXPECT_EQ(w().printAltLabelFont, c.label);
        EXPECT_EQ(w().printHeaderFont, c.label);
    }
}

// The 300-dpi printer prints the log laid out at 1200 dpi: its fonts are four times the sizes
// above, the text a little wider.
TEST_F(PrintFonts, TheProbedUnitsOfA300DpiPrinterMakeTheFontsOfThe1200DpiLayout)
{
    w().ProbePrinter();
    ASSERT_EQ(w().printRowHeight, 120);
    w().MakePrintFonts();
    EXPECT_EQ(w().printDescriptionFont, (gfx::Font{"Courier New Bold", -180, 103, 0, 400}));
    EXPECT_EQ(w().printLabelFont, (gfx::Font{"Arial Bold", -180, 72, 0, 400}));
}

TEST_F(PrintFonts, TheTitleIsInTheEngravedFaceOrInArialAndShorterWithCustomTracks)
{
    w().MakePrintFonts();
    EXPECT_EQ(w().printTitleFont, (gfx::Font{"CopperPlate Gothic Bold", 28, 0, 0, 400}));
    w().siteProfile = 12;
    ChangeDisplayOptions(w(), [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    w().MakePrintFonts();
    EXPECT_EQ(w().printTitleFont, (gfx::Font{"Arial Bold", 24, 0, 0, 400}));
}

TEST_F(PrintFonts, TheStandardTextFontIsFixedPitch)
{
    w().MakePrintFonts();
    gfx::Bitmap page(200, 100, gfx::kWhite);
    gfx::Canvas dc(page);
    dc.SetFont(w().printDescriptionFont);
    const gfx::Size narrow = dc.TextExtent("iiiiiiiiii");
    const gfx::Size wide = dc.TextExtent("WWWWWWWWWW");
    EXPECT_GT(narrow.cx, 0);
    EXPECT_EQ(narrow.cx, wide.cx);
}

} // namespace
