#pragma once

#include "paint/view/LogLayer.h"

class DataEntry;

// The memos over a page's rows: the window's memo list, drawn as the page asks.
class MemoLayer final : public paint::LogLayer {
public:
    explicit MemoLayer(DataEntry& entry) : entry_(entry) {}
    paint::LayerSlot Slot() const override { return paint::LayerSlot::Memos; }
    void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;

private:
    DataEntry& entry_;
};
