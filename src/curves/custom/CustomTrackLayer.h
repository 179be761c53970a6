#pragma once

#include "paint/view/LogLayer.h"

class CurveHost;

// The custom tracks over a page's rows, drawn from the well's extended records: their state is
// made when a page first finds the records and let go when it finds none.
class CustomTrackLayer final : public paint::LogLayer {
public:
    explicit CustomTrackLayer(CurveHost& curves) : host_(curves) {}
    paint::LayerSlot Slot() const override { return paint::LayerSlot::CustomTracks; }
    void ExtendedRecordsRead(bool present) override;
    void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;
    bool DrawsPictures() const override;
    bool Hides(paint::LayerSlot other) const override;
    bool Shown() const override;

private:
    CurveHost& host_;
};
