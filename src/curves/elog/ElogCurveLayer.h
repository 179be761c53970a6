#pragma once

#include "paint/view/LogLayer.h"

class CurveHost;

// The loaded e-log curves' tracks over a page's rows; none while no curves are loaded or an
// import rewrites them.
class ElogCurveLayer final : public paint::LogLayer {
public:
    explicit ElogCurveLayer(CurveHost& curves) : host_(curves) {}
    paint::LayerSlot Slot() const override { return paint::LayerSlot::ElogCurves; }
    void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;

private:
    CurveHost& host_;
};
