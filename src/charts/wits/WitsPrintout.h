#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "charts/wits/WitsChartDlg.h"
#include "platform/gfx/Geometry.h"
#include "platform/print/Printout.h"

// One page of the WITS chart on paper: a heading naming the well, the day and the hours, the
// charts' brackets and scales, and the chart of the hours typed in "PRINT FROM:" and "TO:", its
// image rows spread five times as wide and 3.5 times as high and drawn for the device. Laid out
// in 300ths of an inch.
class WitsPrintout final : public print::Printout {
public:
    // Everything stays a quarter inch inside the page: a PDF of it may go to a printer that
    // cannot print to the sheet's edges.
    static constexpr int32_t kPageMargin = 75;
    static constexpr int32_t kImageTop = 440;
    static constexpr int32_t kImageLeft = kPageMargin;
    static constexpr int32_t kWidthScale = 5;
    static constexpr double kHeightScale = 3.5;

    // pdfFile: the file a PDF printer writes; empty leaves the printer's own choice.
    WitsPrintout(WitsChartDlg& chart, std::string pdfFile);

    void BeginPrinting() override;
    bool HasPage(int page) const override;
    void PrintPage(int page, gfx::Canvas& dc) override;

    // Where the image rows of hours from to to land on a page of pageWidth x pageHeight layout
    // units: the first row and the row count in the image, and the rectangle on the page, made
    // smaller (never larger) to fit within the page's margins below the headings.
    struct Placement {
        int32_t firstRow = 0;
        int32_t rows = 0;
        gfx::Rect target;
    };
    static Placement Place(int from, int to, int32_t imageWidth, int32_t pageWidth,
                           int32_t pageHeight);

private:
    // The chart, the well and its file; the day and the hours printed.
    std::array<std::string, 2> HeadingLines(int from, int to) const;
    void PaintPage(gfx::Canvas& dc);

    WitsChartDlg& chart_;
    std::string pdfFile_;
    int pagesLeft_ = 1;
};
