/*
 * Adds the short reports to the log's paint layers under their own slot; the layer holds just a
 * reference to the ReportHost, which must therefore outlive it.
 */
#pragma once

#include "paint/view/LogLayer.h"

class ReportHost;

// The short reports' blocks over a page's rows.
class ShortReportLayer final : public paint::LogLayer {
public:
    explicit ShortReportLayer(ReportHost& reports) : reports_(reports) {}
    paint::LayerSlot Slot() const override { return paint::LayerSlot::ShortReports; }
    void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;
    void TextBoxes(gfx::Canvas& dc, const paint::LayerRows& rows,
                   std::vector<gfx::Rect>& boxes) override;

private:
    ReportHost& reports_;
};
