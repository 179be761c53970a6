// The lagged gas of the WITS link drawn over the log in the window as its record is filled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/acquisition/drilling/LagFixture.h"
#include "app/view/ClientScreen.h"
#include "curves/custom/CUSTOMDATA.h"
#include "paint/LogPainter.h"
#include "paint/layout/COLORITEM.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/painting/CustomTrackLayouts.h"
#include "support/painting/DisplayOptionsChange.h"
#include "wits/Wits.h"

namespace {

// Drilling mode in the window on a well of its own depths with a WITS link that supplies the
// gas; the lagged gas it stores is drawn over the log as the row of its record.
class LaggedWitsGasRows : public LagFixture {
protected:
    void StartWits()
    {
        StartDrillingWell(1000, 5000, 30.0f);
        window_->acquisition.witsLink = std::make_unique<Wits>(*window_);
        window_->acquisition.useWitsGas = true;
        (void)sys::CreateFolders(DataFile("gas"));
        Link().gasFilePath = DataFile("gas/well.gas");
        Link().laggedGasStored = false;
        Link().gasValueCount = 7;
        window_->maxGasDepth = 1000 + 60;
        boxes_.Clear();
    }

    Wits& Link() { return *window_->acquisition.witsLink; }

    // Puts total gas and C1 into the file's record at depth.
    void HoldGasAt(int32_t depth, float total, float c1)
    {
        std::vector<RECORD> records = ReadRecords<RECORD>("well.dvw");
        RECORD& record = records[static_cast<std::size_t>((depth - window_->startDepth) / 2)];
        record.totalGas = total;
        record.c1 = c1;
        WriteFile(DataFile("well.dvw"), records);
    }
};

// The row of the filled record is drawn over the log at once, at the two 5-inch scales only.
TEST_F(LaggedWitsGasRows, TheFilledRowIsDrawnAtOnce)
{
    for (const int scaleMode : {1, 3}) {
        SCOPED_TRACE(scaleMode);
        StartWits();
        PanelSurface surface;
        window_->surface = &surface;
        window_->clientSize = {1024, 768};
        window_->scaleMode = scaleMode;
        window_->windowTopDepth = 3000 - 40;
        gfx::Bitmap first(1024, 768, gfx::kWhite);
        gfx::Canvas dc(first);
        window_->Paint(dc, true, gfx::Rect{0, 0, 1024, 768});

        window_->acquisition.currentFootGas[0] = 500;
        Drilling().lagDepth = 3000;
        ASSERT_EQ(Link().StoreLaggedGas(), 1);
        const gfx::Bitmap& live = ClientScreen::Of(surface.Widget()).Image();
        const gfx::Color totalGas = window_->colourTable[colour_item::kTotalGas].colour;
        const int32_t y = window_->logTopY + (3000 - window_->windowTopDepth - 2) / 2 *
                                                 window_->rowHeight;
        int curve = 0;
        for (int32_t row = y; !live.IsNull() && row < y + window_->rowHeight; ++row)
            for (int32_t x = 0; x < live.Width(); ++x)
                curve += live.Pixel(x, row) == totalGas ? 1 : 0;
        if (scaleMode == 1)
            EXPECT_GT(curve, 0) << "the total gas curve of the row";
        else
            EXPECT_EQ(curve, 0);
        window_->CmDrilling();
        window_->surface = nullptr;
    }
}

struct LiveRowCase {
    const char* name;
    bool alternativeLayout;
    bool temperatureAndCo2;
};

// What the live row leaves on screen is what the next full paint of the page draws: no grid
// bits or letters of tracks the page does not show (a custom layout loaded but switched off),
// and every curve the blit of the gas band cleared drawn again.
TEST_F(LaggedWitsGasRows, TheLiveRowIsWhatTheNextPaintDraws)
{
    const LiveRowCase cases[] = {{"standard layout", false, false},
                                 {"standard layout, temperature and CO2", false, true},
                                 {"alternative gas layout", true, false},
                                 {"alternative gas layout, temperature and CO2", true, true}};
    for (const LiveRowCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartWits();
        PanelSurface surface;
        window_->surface = &surface;
        window_->clientSize = {1024, 768};
        window_->scaleMode = 1;
        window_->alternativeGasLayout = c.alternativeLayout;
        ChangeDisplayOptions(*window_, [&](paint::DisplayOptions& o) {
            o.trackSwitches[LogPainter::kSwitchTemperature] = c.temperatureAndCo2 ? 1 : 0;
            o.trackSwitches[LogPainter::kSwitchCo2] = c.temperatureAndCo2 ? 1 : 0;
        });
        window_->windowTopDepth = 3000 - 40;
        const gfx::Rect client{0, 0, 1024, 768};
        // The screen shows a page as every paint after the well's first draws it.
        gfx::Bitmap first(1024, 768, gfx::kWhite);
        gfx::Canvas firstDc(first);
        window_->Paint(firstDc, true, client);
        ClientScreen::Of(surface.Widget()).Draw([&](gfx::Canvas& dc) {
            dc.FillRect(client, gfx::Brush::Solid(gfx::kWhite));
            window_->Paint(dc, true, client);
        });
        ASSERT_NE(window_->screenCustomData, nullptr) << "the layout the well's records load";
        ASSERT_FALSE(window_->Options().customTracksOn);
        const gfx::Bitmap shown(ClientScreen::Of(surface.Widget()).Image().Image().copy());

        window_->acquisition.currentFootGas[0] = 500;
        window_->acquisition.currentFootGas[1] = 300;
        Drilling().lagDepth = 3000;
        ASSERT_EQ(Link().StoreLaggedGas(), 1);
        const gfx::Bitmap& live = ClientScreen::Of(surface.Widget()).Image();
        ASSERT_FALSE(live.IsNull());
        gfx::Bitmap painted(1024, 768, gfx::kWhite);
        gfx::Canvas dc(painted);
        window_->Paint(dc, true, client);

        // The row across the whole window is the paint's; everything else is as it was shown.
        const int32_t rowY = window_->logTopY +
                             (3000 - window_->windowTopDepth - 2) / 2 * window_->rowHeight;
        int differing = 0;
        int firstX = -1;
        int firstY = -1;
        for (int32_t y = 0; y < 768; ++y)
            for (int32_t x = 0; x < 1024; ++x) {
                const bool inRow = y >= rowY && y < rowY + window_->rowHeight;
                if (live.Pixel(x, y) != (inRow ? painted : shown).Pixel(x, y)) {
                    ++differing;
                    firstX = firstX < 0 ? x : firstX;
                    firstY = firstY < 0 ? y : firstY;
                }
            }
        EXPECT_EQ(differing, 0) << "the first at (" << firstX << ", " << firstY << ")";


        window_->CmDrilling();
        window_->surface = nullptr;
    }
}

TEST_F(LaggedWitsGasRows, TheCustomTracksOfTheFilledRowDrawFromItAndTheRowAbove)
{
    StartWits();
    // The record below the lag depth holds a gas that would run the curve into the track's
    // right edge; the row above holds 20.
    HoldGasAt(3000 - 2, 20, 0);
    std::vector<RECORD> records = ReadRecords<RECORD>("well.dvw");
    records[static_cast<std::size_t>((3000 + 2 - window_->startDepth) / 2)].totalGas = 95;
    WriteFile(DataFile("well.dvw"), records);
    PanelSurface surface;
    window_->surface = &surface;
    window_->clientSize = {1024, 768};
    window_->logRect = {0, 100, 1024, 768};
    window_->logTopY = 100;
    window_->scaleMode = 1;
    window_->windowTopDepth = 3000 - 40;
    window_->customAreaX = 600;
    CUSTOMTRACKENTRY gas = CustomTrack(10, 10, {1}); // TOTAL GAS on 0 to 100 over x 600 to 700
    gas.color[0] = gfx::Rgb(255, 0, 0);
    gas.penWidth[0] = 1;
    ShowCustomTracks(*window_, CustomLayout({gas}));
    ChangeDisplayOptions(*window_, [](paint::DisplayOptions& o) { o.customTracksOn = true; }); // "Show C/T"
    gfx::Bitmap page(1024, 768, gfx::kWhite); // the page paint loads the extended records
    gfx::Canvas dc(page);
    window_->Paint(dc, true, gfx::Rect{0, 0, 1024, 768});

    window_->acquisition.currentFootGas[0] = 50;
    Drilling().lagDepth = 3000;
    ASSERT_EQ(Link().StoreLaggedGas(), 1);

    const gfx::Bitmap& live = ClientScreen::Of(surface.Widget()).Image();
    ASSERT_FALSE(live.IsNull());
    const int32_t rowY = 100 + (3000 - 2 - window_->windowTopDepth) / 2 * window_->rowHeight;
    const RedCurveSpan red(live, 598, 704, rowY, rowY + window_->rowHeight);
    ASSERT_FALSE(red.Empty()) << "the row's total gas curve";
    // From the row above's 20 at the row's top toward the stored 50 at its foot; the record
    // below would have taken it to the right edge.
    EXPECT_EQ(red.least, 620);
    EXPECT_EQ(red.most, 649);
    window_->CmDrilling();
    window_->surface = nullptr;
}

} // namespace
