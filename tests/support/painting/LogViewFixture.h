#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <string_view>
#include <vector>

#include "app/view/LogView.h"
#include "common/WindowSurface.h"
#include "support/window/WellOpeningFixture.h"
#include "wellfile/records/RECORD.h"

// The log view itself as the window the log shows in: what a test reads back is what the
// program drew.
class LogViewSurface final : public WindowSurface {
public:
    void Invalidate(bool) override { ++invalidations; }
    void SetCaption(std::string_view) override {}
    void RequestClose() override {}
    gfx::Size ClientSize() const override { return {view->width(), view->height()}; }
    QWidget& Widget() override { return *view; }

    QWidget* view = nullptr;
    int invalidations = 0;
};

// A window on a well from 1000 to 3000 ft shown in a real log view 1200 wide, its page painted
// with the window top at the given depth.
class LogViewFixture : public WellOpeningFixture {
protected:
    static constexpr int32_t kStart = 1000;
    static constexpr int32_t kEnd = 3000;

    explicit LogViewFixture(int32_t viewHeight) : viewHeight_(viewHeight) {}

    LogWindow& Window(int32_t top = 2000)
    {
        return WindowOn(MakeWell("well", kStart, kEnd), {kViewWidth, viewHeight_}, top);
    }

    // The same on a well the test made, in a view of the given size; a screen width other than
    // 0 is the one the window lays the log out for.
    LogWindow& WindowOn(const std::string& path, gfx::Size size, int32_t top,
                        int32_t screenWidth = 0)
    {
        window_ = OpenWindow();
        if (screenWidth != 0)
            window_->screenWidth = screenWidth;
        window_->OpenWell(path);
        view_ = std::make_unique<LogView>(*window_, nullptr);
        view_->resize(size.cx, size.cy);
        surface_.view = view_.get();
        window_->surface = &surface_;
        window_->firstPaintPending = false;
        window_->EvSize(LogWindow::kSizeRestored, size);
        window_->windowTopDepth = top;
        Render();
        return *window_;
    }

    // What the view shows, painted afresh: every drawing outside the paint is gone.
    gfx::Bitmap Render() { return gfx::Bitmap(view_->grab().toImage()); }

    // A y inside the log rows where the pointer depth is depth.
    int32_t YForDepth(int32_t depth) const
    {
        for (int32_t y = window_->logTopY + 1; y < window_->logRect.bottom; ++y)
            if (window_->DepthFromY(y) == depth)
                return y;
        ADD_FAILURE() << "no row shows " << depth;
        return 0;
    }

    std::vector<RECORD> Records() const { return temp_.ReadRecords<RECORD>("wells/well.dvw"); }

    std::unique_ptr<LogWindow> window_;
    std::unique_ptr<LogView> view_;
    LogViewSurface surface_;

private:
    static constexpr int32_t kViewWidth = 1200;
    int32_t viewHeight_;
};
