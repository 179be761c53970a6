#pragma once

#include <optional>
#include <vector>

#include "paint/RendererFixture.h"
#include "support/readback/PageInk.h"

// Draws the depth column's painters straight onto a large sheet, as the printout and the
// compressed page loop call them: a run of records 2 ft apart whose element 0 is the record
// before the first row, rows of height kH from kTop.
class ColumnTest : public RendererTest {
protected:
    static constexpr int32_t kUnit = 20;
    static constexpr int32_t kH = 24;
    static constexpr int32_t kTop = 100;

    void OpenForColumn(uint16_t profile = 1)
    {
        OpenWell(3000, profile);
        request.trackSwitches.fill(0);
        request.trackSwitches[LogPainter::kSwitchRop] = 1;
    }

    // Prints with the printed layout of print unit kUnit and black one-pixel print pens.
    void StartPrinting()
    {
        renderer.SetPrintLayout(0, static_cast<float>(kUnit), 0);
        renderer.printPens.fill(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
        printer.emplace(*this);
    }
    // While printing, the printer draws as the screen stands now: its scale, switches and colour.
    void TakeScreenState()
    {
        if (printer)
            printer->Refresh();
    }

    // Records whose first row starts at firstDepth; slot 0 is the record before it.
    std::vector<RECORD> Records(int32_t firstDepth, int32_t count) const
    {
        std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i].depth = firstDepth - 2 + 2 * static_cast<int32_t>(i);
        return records;
    }

    void DrawColumn(std::vector<RECORD>& records, int32_t rows, int32_t h = kH, int32_t u = kUnit)
    {
        TakeScreenState();
        sheet.Fill(gfx::kWhite);
        gfx::Canvas dc(sheet);
        renderer.PaintDepthColumn(dc, &records[1], rows, h, u, kTop);
    }

    bool SheetInked(int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        return InkedIn(sheet, left, top, right, bottom);
    }

    bool SheetHolds(gfx::Color colour, int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x)
                if (sheet.Pixel(x, y) == colour)
                    return true;
        return false;
    }

    gfx::Bitmap sheet{2400, 1500, gfx::kWhite};
    std::optional<PrinterTarget> printer;
};
