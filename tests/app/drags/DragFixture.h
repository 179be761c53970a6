#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/WellOpeningFixture.h"
#include "app/view/ClientScreen.h"
#include "app/view/KeyboardState.h"
#include "app/view/LogView.h"
#include "app/view/WindowSurface.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/VirtualKeys.h"
#include "wellfile/records/RECORD.h"

namespace drags_test {

// The log view itself as the window the log shows in: what a test reads back is what the
// program drew.
class DragViewSurface final : public WindowSurface {
public:
    void Invalidate(bool) override { ++invalidations; }
    void SetCaption(std::string_view) override {}
    void RequestClose() override {}
    gfx::Size ClientSize() const override { return {view->width(), view->height()}; }
    QWidget& Widget() override { return *view; }

    QWidget* view = nullptr;
    int invalidations = 0;
};

// A window on a well from 1000 to 3000 ft in a 1200 x 1000 view, its page painted.
class DragFixture : public WellOpeningFixture {
protected:
    static constexpr int32_t kStart = 1000;
    static constexpr int32_t kEnd = 3000;

    LogWindow& Window(int32_t top = 2000)
    {
        window_ = OpenWindow();
        window_->OpenWell(MakeWell("well", kStart, kEnd));
        view_ = std::make_unique<LogView>(*window_, nullptr);
        view_->resize(1200, 1000);
        surface_.view = view_.get();
        window_->surface = &surface_;
        window_->firstPaintPending = false;
        window_->EvSize(LogWindow::kSizeRestored, {1200, 1000});
        window_->windowTopDepth = top;
        Render();
        return *window_;
    }

    // What the view shows, painted afresh: every drawing outside the paint is gone.
    gfx::Bitmap Render() { return gfx::Bitmap(view_->grab().toImage()); }

    // The drawings outside the paint as they stand; null once the view painted itself again.
    const gfx::Bitmap& Drawn() { return ClientScreen::Of(*view_).Image(); }

    void Press(int32_t x, int32_t y, bool control = false)
    {
        std::optional<HeldControlKey> held;
        if (control)
            held.emplace();
        window_->EvLButtonDown(control ? ui::MK_CONTROL : 0, {x, y});
    }
    void Move(int32_t x, int32_t y, uint32_t keys = ui::MK_LBUTTON)
    {
        window_->EvMouseMove(keys, {x, y});
    }
    void Release(int32_t x, int32_t y) { window_->EvLButtonUp(0, {x, y}); }

    // A y inside the log rows where the pointer depth is depth.
    int32_t YForDepth(int32_t depth) const
    {
        for (int32_t y = window_->logTopY + 1; y < window_->logRect.bottom; ++y)
            if (window_->DepthFromY(y) == depth)
                return y;
        ADD_FAILURE() << "no row shows " << depth;
        return 0;
    }

    static int32_t IndexOf(int32_t depth) { return (depth - kStart) / 2; }

    std::vector<RECORD> Records() const { return temp_.ReadRecords<RECORD>("wells/well.dvw"); }
    RECORD RecordAt(int32_t depth) const
    {
        return Records()[static_cast<std::size_t>(IndexOf(depth))];
    }
    void WriteRecord(const RECORD& record)
    {
        auto records = Records();
        records[static_cast<std::size_t>(IndexOf(record.depth))] = record;
        temp_.WriteRecords<RECORD>("wells/well.dvw", records);
    }

    std::string DataJournal() const
    {
        return sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    }

    std::unique_ptr<LogWindow> window_;
    std::unique_ptr<LogView> view_;
    DragViewSurface surface_;
};

} // namespace drags_test
