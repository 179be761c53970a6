// The printed heading block of the custom tracks: the title font by printer and print unit drawn
// into an image beside the same text alone, and the captions, the stacked legend and the Pixler
// legend read back with pdftotext from a page printed to the PDF printer.
#include <QImage>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "header/HeaderFixture.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/gfx/Bitmap.h"
#include "support/painting/CustomTrackLayouts.h"
#include "wellfile/records/extRecord.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr int32_t kHeadedBandY = 1000;
// The band on paper, laid out at 1200 dpi: its heading block of some 23 rows stands above it.
constexpr int32_t kPrintedBandY = 4000;

CUSTOMTRACKENTRY TitledTrack(int32_t blocks, std::initializer_list<uint16_t> ids, const char* title)
{
    CUSTOMTRACKENTRY track = CustomTrack(blocks, 10, ids);
    std::memcpy(track.title, title, std::strlen(title));
    return track;
}

void Label(CUSTOMTRACKENTRY& track, int curve, const char* label)
{
    std::memcpy(track.label[curve], label, std::strlen(label));
}

class PrintedCustomHeadings : public HeaderFixture {
protected:
    PrintedCustomHeadings()
    {
        LogWindow& win = w();
        win.printInColour = true;
        ChangeDisplayOptions(win, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
        win.extRecordBuffer.clear();
        for (int32_t depth = 1000; depth <= 3000; ++depth) {
            extRecord e{};
            e.depth = static_cast<float>(depth);
            win.extRecordBuffer.push_back(e);
        }
        records_ = Records();
        records_.push_back(RECORD{}); // the end mark
    }

    // Lays the tracks out for the printer with blocks of 10 pixels of the layout.
    static constexpr int32_t kBlock = 10;
    CUSTOMDATA& PrintState(std::initializer_list<CUSTOMTRACKENTRY> tracks)
    {
        (void)CUSTOMDATA(w(), w().PageGeometry(), 0).WriteLayout(CustomLayout(tracks));
        ProbeAndLayOut();
        w().MakePrintFonts();
        CUSTOMDATA& state = *w().printCustomData;
        for (CUSTOMTRACKENTRY& t : state.printTrack)
            if (t.blks > 0)
                t.wd = kBlock;
        return state;
    }

    // The band from 1100 ft under its heading block, as the printed page draws it.
    void DrawBand(gfx::Canvas& dc)
    {
        LogWindow& win = w();
        const RECORD* first = &records_[(1100 - 1000) / 2];
        const auto ext = std::span<const extRecord>(win.extRecordBuffer).subspan(static_cast<std::size_t>(first->depth - 2 - 1000));
        const PrinterDrawing printer(win);
        (void)win.printCustomData->Draw(dc, first - 1, ext, kPrintedBandY, 40, win.printRowHeight,
                                        3000, 0);
    }

    std::vector<RECORD> records_;
};

TEST_F(PrintedCustomHeadings, TheTitleFontFollowsThePrinterAndThePrintUnit)
{
    struct Case {
        bool pdf;
        int32_t unit;
        int32_t fontHeight;
    };
    const Case cases[] = {{true, 30, 32}, {true, 31, 66}, {false, 30, 28}, {false, 31, 56}};
    CUSTOMDATA& state = PrintState({TitledTrack(40, {}, "GAS")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        LogWindow& win = w();
        win.pdfPrinter = c.pdf;
        win.printRowHeight = c.unit;
        state.drawTrack = state.printTrack;
        state.drawCount = 1;
        gfx::Bitmap drawn(3000, 1200, gfx::kWhite);
        {
            gfx::Canvas dc(drawn);
            state.DrawPrintHeadings(dc, records_, kHeadedBandY);
        }
        // The title alone, centred over the track laid out 10 px right of the custom-track start.
        const int32_t centre = win.printCustomAreaX + 10 + 200;
        const int32_t d = static_cast<int32_t>(kHeadedBandY - 12.2 * c.unit);
        const int32_t titleY = static_cast<int32_t>(d - 4.5 * c.unit);
        gfx::Bitmap expected(3000, 1200, gfx::kWhite);
        {
            gfx::Canvas dc(expected);
            dc.SetFont(gfx::Font{"Arial Bold", c.fontHeight, 0, 0, 400});
            dc.SetBkMode(gfx::BkMode::Transparent);
            dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
            dc.TextOut(centre, titleY, "GAS");
        }
        int ink = 0;
        int differing = 0;
        for (int32_t y = titleY - 5; y < titleY + 90; ++y)
            for (int32_t x = centre - 150; x < centre + 150; ++x) {
                ink += drawn.Pixel(x, y) != gfx::kWhite ? 1 : 0;
                differing += drawn.Pixel(x, y) != expected.Pixel(x, y) ? 1 : 0;
            }
        EXPECT_GT(ink, 0);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(PrintedCustomHeadings, CaptionsStackedAndPixlerLegendsReachThePaper)
{
    CUSTOMTRACKENTRY wide = TitledTrack(6, {2}, "GAS");
    CUSTOMTRACKENTRY narrow = TitledTrack(4, {2}, "");
    CUSTOMTRACKENTRY stacked = TitledTrack(20, {2, 3}, "");
    CUSTOMTRACKENTRY pixler = TitledTrack(10, {47}, "RATIO");
    wide.Min[0] = narrow.Min[0] = 0.25f;
    Label(wide, 0, "C1");
    Label(narrow, 0, "C2");
    stacked.stacked = 1;
    Label(stacked, 0, "SS");
    Label(stacked, 1, "SH");
    Label(pixler, 0, "PX");
    CUSTOMDATA& state = PrintState({wide, narrow, stacked, pixler});
    ASSERT_TRUE(w().pdfPrinter);
    ASSERT_EQ(w().printRowHeight, 120);

    PrintPage([&](gfx::Canvas& dc, gfx::Size) { DrawBand(dc); });
    ASSERT_TRUE(PdfPassesQpdf(TargetPdf()));
    std::vector<std::string> words;
    // pdftotext writes the words as XML text.
    const auto unescaped = [](std::string text) {
        for (const auto& [entity, character] :
             {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}})
            for (std::size_t at = text.find(entity); at != std::string::npos;
                 at = text.find(entity, at))
                text.replace(at, std::strlen(entity), character);
        return text;
    };
    for (const PlacedWord& word : PlacedWords(TargetPdf()))
        words.push_back(unescaped(word.text));
    const auto count = [&](const std::string& text) {
        return std::count(words.begin(), words.end(), text);
    };
    // The 60-px track writes the fraction, the 40-px track whole units (as the Pixler track's
    // 0 to 100 does).
    EXPECT_EQ(count("<0.25"), 1);
    EXPECT_EQ(count("<0"), 2);
    EXPECT_EQ(count("100>"), 3);
    EXPECT_EQ(count("C1"), 1);
    EXPECT_EQ(count("C2"), 1);
    EXPECT_EQ(count("GAS"), 1);
    // The stacked track names its curves beside their boxes and writes its ends below them.
    EXPECT_EQ(count("SS"), 1);
    EXPECT_EQ(count("SH"), 1);
    EXPECT_GE(count("<"), 1);
    EXPECT_GE(count(">"), 1);
    EXPECT_GE(count("0"), 1);
    EXPECT_GE(count("100"), 1);
    // The Pixler key inside its box.
    EXPECT_EQ(count("PIXLER"), 1);
    EXPECT_EQ(count("Dry"), 1);
    // The tracks were laid out again a pixel apart from 10 px right of the start.
    const int32_t start = w().printCustomAreaX + 10;
    EXPECT_EQ(state.drawTrack[0].xLeft, start);
    EXPECT_EQ(state.drawTrack[1].xLeft, start + 6 * kBlock + 1);
    EXPECT_EQ(state.drawTrack[2].xLeft, start + 6 * kBlock + 1 + 4 * kBlock + 1);
}

} // namespace
