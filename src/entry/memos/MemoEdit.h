#pragma once

#include <cstdint>
#include <string_view>

#include "entry/memos/MemoBox.h"
#include "platform/gfx/Geometry.h"

class LogWindow;

// The in-place memo editor: a borderless multi-line box over the log in which a memo is typed
// where it will stand. The main window opens it over a rubber band or a memo's edit box
// (LogWindow::OpenMemoEditor), moves and sizes it with the band and keeps it in memoEditor; the
// editor hands its text to LogWindow::AddMemo when the user commits it. On a window with a log
// view the box is a borderless edit in the memo's own font; without one the editor keeps its
// state alone.
class MemoEdit final : public MemoBox {
public:
    // Control id 1 on the main window; place is its rectangle in window coordinates.
    MemoEdit(LogWindow& parent, int id, std::string_view text, const gfx::Rect& place,
             int32_t textLimit, bool multiLine);

    // A key typed in the editor: Escape discards the text and closes the editor; Enter with
    // Ctrl held hands the text (soft line breaks in, at most 498 characters) to AddMemo at the
    // editor's x and y and closes it. Either way the editor is gone afterwards. Other keys are
    // the box's own.
    void EvKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags);
    // A click on the log away from the editor closes it; text typed since the editor was given
    // its text is kept or dropped on the logger's answer, never lost without a word.
    void ClickedAway();

private:
    void EndingKey(uint32_t key) override { EvKeyDown(key, 1, 0); }
    // Hands the text to AddMemo at the editor's x and y, then closes the editor.
    void Commit();
    // Closes the editor through the main window; the object is destroyed.
    void Close();

    LogWindow& parent_; // the window the box stands on
};
