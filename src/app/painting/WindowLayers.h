#pragma once

#include <array>
#include <span>

#include "paint/view/LogLayer.h"

class LogWindow;

// What the window's other subsystems draw over the log's rows, each as one layer of the page:
// the e-log curve tracks, the custom tracks, the memos and the short reports.
class WindowLayers {
public:
    explicit WindowLayers(LogWindow& window);
    WindowLayers(const WindowLayers&) = delete;
    WindowLayers& operator=(const WindowLayers&) = delete;

    std::span<paint::LogLayer* const> All() const { return all_; }

private:
    // A layer of the window at its slot.
    template <paint::LayerSlot kSlot>
    class Layer : public paint::LogLayer {
    public:
        explicit Layer(LogWindow& window) : window_(window) {}
        paint::LayerSlot Slot() const override { return kSlot; }

    protected:
        LogWindow& window_;
    };
    class ElogCurves final : public Layer<paint::LayerSlot::ElogCurves> {
    public:
        using Layer::Layer;
        void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;
    };
    class CustomTracks final : public Layer<paint::LayerSlot::CustomTracks> {
    public:
        using Layer::Layer;
        void ExtendedRecordsRead(bool present) override;
        void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;
        bool DrawsPictures() const override;
        bool Hides(paint::LayerSlot other) const override;
    };
    class Memos final : public Layer<paint::LayerSlot::Memos> {
    public:
        using Layer::Layer;
        void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;
    };
    class ShortReports final : public Layer<paint::LayerSlot::ShortReports> {
    public:
        using Layer::Layer;
        void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;
    };

    ElogCurves elogCurves_;
    CustomTracks customTracks_;
    Memos memos_;
    ShortReports shortReports_;
    std::array<paint::LogLayer*, 4> all_;
};
