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
    class ElogCurves final : public paint::LogLayer {
    public:
        explicit ElogCurves(LogWindow& window) : window_(window) {}
        paint::LayerSlot Slot() const override { return paint::LayerSlot::ElogCurves; }
        void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;

    private:
        LogWindow& window_;
    };
    class CustomTracks final : public paint::LogLayer {
    public:
        explicit CustomTracks(LogWindow& window) : window_(window) {}
        paint::LayerSlot Slot() const override { return paint::LayerSlot::CustomTracks; }
        void ExtendedRecordsRead(bool present) override;
        void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;
        bool DrawsPictures() const override;
        bool Hides(paint::LayerSlot other) const override;

    private:
        LogWindow& window_;
    };
    class Memos final : public paint::LogLayer {
    public:
        explicit Memos(LogWindow& window) : window_(window) {}
        paint::LayerSlot Slot() const override { return paint::LayerSlot::Memos; }
        void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;

    private:
        LogWindow& window_;
    };
    class ShortReports final : public paint::LogLayer {
    public:
        explicit ShortReports(LogWindow& window) : window_(window) {}
        paint::LayerSlot Slot() const override { return paint::LayerSlot::ShortReports; }
        void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override;

    private:
        LogWindow& window_;
    };

    ElogCurves elogCurves_;
    CustomTracks customTracks_;
    Memos memos_;
    ShortReports shortReports_;
    std::array<paint::LogLayer*, 4> all_;
};
