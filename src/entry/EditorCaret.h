#pragma once

#include <cstdint>
#include <memory>

#include "platform/gfx/Geometry.h"

class RedrawRequests;
namespace gfx {
class Canvas;
}
namespace ui {
class TimerHost;
}

// The caret of an in-place editor: a place and a blink phase that the window's paint draws. It
// blinks on a timer of its own while the window shows (onScreen); without a window it stays lit
// and tests blink it by hand.
class EditorCaret {
public:
    EditorCaret(RedrawRequests& redraws, bool onScreen);
    ~EditorCaret();
    EditorCaret(const EditorCaret&) = delete;
    EditorCaret& operator=(const EditorCaret&) = delete;

    void Create(int32_t width, int32_t height);
    void SetPosition(int32_t x, int32_t y);
    void Show();
    void Hide();
    void Destroy();
    // Turns the blink phase over and has the window paint again.
    void Blink();
    // Drawn only while created, shown and in its lit phase.
    void Paint(gfx::Canvas& dc) const;
    bool Lit() const { return created_ && shown_ && lit_; }
    gfx::Rect Place() const;

private:
    RedrawRequests& redraws_;
    bool onScreen_;
    gfx::Point position_{};
    gfx::Size size_{};
    bool created_ = false;
    bool shown_ = false;
    bool lit_ = true;
    std::unique_ptr<ui::TimerHost> blinkTimer_;
};
