#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/print/Printout.h"

class ChartDlg;

// One page of the gas chart on paper: 3,200 slots from the one the window shows at its top back in
// time, a 300th of an inch per slot, on the window's linear scale, under a heading that names the
// well, the day and the span of time printed.
class ChartPrintout final : public print::Printout {
public:
    static constexpr int32_t kChartTop = 100;   // the heading's room above the chart's first row
    static constexpr int32_t kPlotLeft = 200;
    static constexpr int32_t kPlotRight = 1700 - (1700 - kPlotLeft) % 50;
    static constexpr int32_t kGridSpacing = (1700 - kPlotLeft) / 50;
    static constexpr int32_t kPageRows = 3200;

    // pdfFile: the file a PDF printer writes; empty leaves the printer's own choice.
    ChartPrintout(ChartDlg& chart, std::string pdfFile);

    void BeginPrinting() override;
    bool HasPage(int page) const override;
    // The day's slots the page shows, from its top row down to its bottom one.
    int32_t TopRow() const;
    int32_t BottomRow() const;
    void PrintPage(int page, gfx::Canvas& dc) override;

private:
    // The well and its file; the day and the times of the page's foot and top rows.
    std::array<std::string, 2> HeadingLines() const;
    void PaintPage(gfx::Canvas& dc);

    ChartDlg& chart_;
    std::string pdfFile_;
    int pagesLeft_ = 1;
};
