#pragma once

#include <gtest/gtest.h>

#include <string>

#include "LithoFixture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"

// A lithology column of ten 10-px cells at x 20 to 119, rows 12 px high, drawn into a white
// bitmap through the renderer's own painters.
class ColumnTest : public LithoTest {
protected:
    static constexpr int32_t kLeft = 20;
    static constexpr int32_t kCell = 10;
    static constexpr int32_t kRight = kLeft + 10 * kCell; // first x past the column
    static constexpr int32_t kRow = 12;
    static constexpr int32_t kY = 20;
    static constexpr int32_t kMid = kY + kRow / 2;

    ColumnTest()
    {
        store.siteProfile = 1;
        request.scaleMode = 1;
        renderer.lithologyTrackX = kLeft;
        renderer.lithCellWidth = kCell;
        renderer.lithCells = 10;
        renderer.charWidth = kCell;
        renderer.rowHeight = kRow;
        renderer.fluTrackX = kRight + 40;
    }

    void PaintRow(const std::string& lithology, int32_t y = kY)
    {
        RECORD record;
        record.depth = 1000;
        SetFixedText(record.lithology, lithology);
        renderer.PaintLithologyRow(dc, record, kRow, y, false, false);
    }

    // One kind drawn on its own from the start of a row.
    void DrawKind(LithologyKind kind, int32_t share, bool stacked = false, int32_t size = kRow)
    {
        renderer.DrawLithologyKind(dc, kind, share, 0, size, kY, 0, stacked);
    }

    gfx::Color At(int32_t x, int32_t y) const { return sheet.Pixel(x, y); }
    bool Black(int32_t x, int32_t y) const { return At(x, y) == gfx::kBlack; }
    bool White(int32_t x, int32_t y) const { return At(x, y) == gfx::kWhite; }

    // True when any pixel of the column range [x0, x1) on row y has the colour.
    bool AnyOnRow(int32_t x0, int32_t x1, int32_t y, gfx::Color c) const
    {
        for (int32_t x = x0; x < x1; ++x)
            if (At(x, y) == c)
                return true;
        return false;
    }
    // True when any pixel of [x0, x1) x [y0, y1) has the colour.
    bool AnyIn(int32_t x0, int32_t y0, int32_t x1, int32_t y1, gfx::Color c) const
    {
        for (int32_t y = y0; y < y1; ++y)
            if (AnyOnRow(x0, x1, y, c))
                return true;
        return false;
    }

    gfx::Bitmap sheet{200, 80, gfx::kWhite};
    gfx::Canvas dc{sheet};
};
