// The lagged gas of the WITS link drawn over the log in the window as its record is filled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/acquisition/drilling/LagFixture.h"
#include "app/view/ClientScreen.h"
#include "curves/custom/CUSTOMDATA.h"
#include "paint/layout/COLORITEM.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/painting/CustomTrackLayouts.h"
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
