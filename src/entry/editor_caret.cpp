/*
 * Keeps a text caret's position, size and blink state and paints it as a black rectangle. Create
 * starts a timer when the caret is on screen; each tick flips the lit state and asks for a redraw,
 * which leads back to Paint. An off-screen caret gets no timer.
 */
#include "entry/EditorCaret.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/TimerHost.h"
#include "services/RedrawRequests.h"

namespace {

constexpr int kCaretBlinkTimer = 1;
constexpr int kCaretBlinkMs = 530;

} // namespace

EditorCaret::EditorCaret(RedrawRequests& redraws, bool onScreen)
    : redraws_(redraws), onScreen_(onScreen)
{
}

EditorCaret::~EditorCaret() = default;

void EditorCaret::Create(int32_t width, int32_t height)
{
    size_ = {width, height};
    created_ = true;
    shown_ = false;
    lit_ = true;
    // A second Create changes the size but keeps the running timer.
    if (onScreen_ && !blinkTimer_) {
        blinkTimer_ = std::make_unique<ui::TimerHost>([this](int) { Blink(); });
        blinkTimer_->SetTimer(kCaretBlinkTimer, kCaretBlinkMs);
    }
}

void EditorCaret::SetPosition(int32_t x, int32_t y)
{
    position_ = {x, y};
    // A caret that moved shows at once, as a typed key expects to see it.
    lit_ = true;
}

void EditorCaret::Show() { shown_ = true; }

void EditorCaret::Hide() { shown_ = false; }

void EditorCaret::Destroy()
{
    created_ = false;
    shown_ = false;
    blinkTimer_.reset();
}

void EditorCaret::Blink()
{
    // Ticks while hidden leave lit_ alone and cost no redraw.
    if (!created_ || !shown_)
        return;
    lit_ = !lit_;
    redraws_.Redraw(false);
}

gfx::Rect EditorCaret::Place() const
{
    return {position_.x, position_.y, position_.x + size_.cx, position_.y + size_.cy};
}

void EditorCaret::Paint(gfx::Canvas& dc) const
{
    if (Lit())
        dc.FillRect(Place(), gfx::Brush::Solid(gfx::kBlack));
}
