#pragma once

#include <cstdint>

#include "platform/print/Printout.h"

class ChartDlg;

// One page of the gas chart on paper: the 3,200 slots above the window's first visible slot,
// one printer pixel per slot, on the window's linear scale.
class ChartPrintout final : public print::Printout {
public:
    static constexpr int32_t kPlotLeft = 200;
    static constexpr int32_t kPlotRight = 1700 - (1700 - kPlotLeft) % 50;
    static constexpr int32_t kGridSpacing = (1700 - kPlotLeft) / 50;
    static constexpr int32_t kPageRows = 3200;
    static constexpr int32_t kHighestFirstVisible = 43200 - 3210;

    explicit ChartPrintout(ChartDlg& chart);

    bool HasPage(int page) const override;
    void PrintPage(int page, gfx::Canvas& dc) override;

private:
    void PaintPage(gfx::Canvas& dc);

    ChartDlg& chart_;
    int pagesLeft_ = 1;
};
