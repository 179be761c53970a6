#pragma once

#include <array>
#include <vector>

#include "paint/RendererFixture.h"
#include "support/painting/DisplayOptionsChange.h"

// A well laid out as in RendererTest with the gas track moved to a round place: 20 cells of 10 px
// from x 400 to 600 (a scale width W of 50 px), the description column from x 100, rows of
// 20 px, every curve in a colour of its own with a solid one-pixel pen, point-to-point lines,
// range-switching scales, the measured total gas and the CO2 curve off.
class GasTrackTest : public RendererTest {
public:
    static constexpr int32_t kLeft = 400;
    static constexpr int32_t kCell = 10;
    static constexpr int32_t kW = 5 * kCell;
    static constexpr int32_t kRight = 600;
    static constexpr int32_t kH = 20;
    static constexpr int32_t kDescriptionX = 100;
    static constexpr std::array<gfx::Color, 8> kColours = {
        gfx::Rgb(200, 0, 0),  gfx::Rgb(0, 150, 0),   gfx::Rgb(0, 0, 200),  gfx::Rgb(150, 150, 0),
        gfx::Rgb(150, 0, 150), gfx::Rgb(0, 150, 150), gfx::Rgb(90, 60, 30), gfx::Rgb(30, 90, 160)};

protected:
    void SetUp() override
    {
        OpenWell(3000);
        renderer.gasTrackX = kLeft;
        renderer.gasCellWidth = kCell;
        renderer.gasCellCount = 20;
        renderer.gasExtraCellCount = 0;
        renderer.gasTrackRight = kRight;
        renderer.charWidth = 10;
        renderer.rowHeight = kH;
        renderer.descriptionTrackX = kDescriptionX;
        ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = false; });
        ChangeDisplayOptions(renderer,
                             [&](paint::DisplayOptions& o) { o.gasLinearScales = false; });
        renderer.gasElogGrid = false;
        renderer.alternativeGasLayout = false;
        renderer.altLayout = false;
        renderer.hotWireTotal = true;
        request.trackSwitches[LogPainter::kSwitchCo2] = 0;
        request.gasLineStyle = 1;
        store.wellSettings.combineIc4Nc4 = 0;
        store.wellSettings.c5PlusOption = 0;
        store.wellSettings.chromatographPercent = 0;
        store.wellSettings.totalGasAsPercent = 0;
        renderer.rowsDrawn = 0;
        for (std::size_t k = 0; k < kColours.size(); ++k) {
            renderer.colourTable[k] = COLORITEM{kColours[k], 1, 0};
            renderer.colourPens[k] = gfx::Pen{gfx::PenStyle::Solid, 1, kColours[k]};
        }
    }

    // A record at depth with the eight gases total, C1 .. IC5, NC5 on scale code `code`.
    static RECORD Gases(const std::array<float, 8>& v, uint16_t code = 1, int32_t depth = 1000)
    {
        RECORD r;
        r.depth = depth;
        r.totalGas = v[0];
        r.c1 = v[1];
        r.c2 = v[2];
        r.c3 = v[3];
        r.ic4 = v[4];
        r.nc4 = v[5];
        r.ic5 = v[6];
        r.nc5 = v[7];
        r.gasScaleCode = code;
        return r;
    }

    // The x of every gas of the record, and the values as the mapping left them.
    LogPainter::GasPositions Map(const RECORD& r, LogPainter::GasValues* converted = nullptr,
                                 bool composition = false)
    {
        LogPainter::GasValues values = {r.totalGas, r.c1, r.c2, r.c3, r.ic4, r.nc4, r.ic5, r.nc5, 0};
        LogPainter::GasPositions xs{};
        EXPECT_EQ(renderer.MapGasValuesToX(r, values, xs, kCell, composition), 1);
        if (converted)
            *converted = values;
        return xs;
    }

    // The pixels of column x from top to bottom (exclusive) in colour c.
    int32_t CountInColumn(int32_t x, int32_t top, int32_t bottom, gfx::Color c) const
    {
        int32_t n = 0;
        for (int32_t y = top; y < bottom; ++y)
            n += page.Pixel(x, y) == c ? 1 : 0;
        return n;
    }

    int32_t CountInRow(int32_t y, int32_t left, int32_t right, gfx::Color c) const
    {
        int32_t n = 0;
        for (int32_t x = left; x < right; ++x)
            n += page.Pixel(x, y) == c ? 1 : 0;
        return n;
    }

    int DrawRow(const RECORD& record, int32_t y, int composition = 0, int continued = 0)
    {
        gfx::Canvas dc(page);
        return renderer.DrawGasCurvesRow(dc, record, y, composition, continued, 0);
    }
};
