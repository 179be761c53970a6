#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"

class LogWindow;

// The in-place memo editor: a borderless multi-line box over the log in which a memo is typed
// where it will stand. The main window opens it over a rubber band or a memo's edit box
// (LogWindow::OpenMemoEditor), moves and sizes it with the band and keeps it in memoEditor; the
// editor hands its text to LogWindow::AddMemo when the user commits it.
class MemoEdit {
public:
    // Control id 1 on the main window; place is its rectangle in window coordinates.
    MemoEdit(LogWindow& parent, int id, std::string_view text, const gfx::Rect& place,
             int32_t textLimit, bool multiLine);
    ~MemoEdit();
    MemoEdit(const MemoEdit&) = delete;
    MemoEdit& operator=(const MemoEdit&) = delete;

    // The text, cut at the text limit.
    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }
    // Selects the whole text, so that typing replaces it.
    void SelectAll();
    bool WholeTextSelected() const { return wholeTextSelected_; }
    void MoveTo(const gfx::Rect& place);
    const gfx::Rect& Place() const { return place_; }
    void Show(bool shown);
    bool Shown() const { return shown_; }
    void SetFont(const gfx::Font& font);
    const gfx::Font& Font() const { return font_; }
    // Typed letters become capitals (descriptions of layouts that ask for them).
    void SetUpperCase(bool upperCase);
    bool UpperCase() const { return upperCase_; }
    // Takes the keyboard focus.
    void SetFocus();
    bool HasFocus() const { return focused_; }
    // A key typed in the editor.
    void EvKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags);

    int Id() const { return id_; }
    int32_t TextLimit() const { return textLimit_; }
    bool MultiLine() const { return multiLine_; }

private:
    // Brings the box on the screen up to the editor's state.
    void SyncWidget();

    [[maybe_unused]] LogWindow& parent_; // the window the box stands on
    int id_;
    std::string text_;
    gfx::Rect place_;
    int32_t textLimit_;
    bool multiLine_;
    gfx::Font font_;
    bool shown_ = false;
    bool upperCase_ = false;
    bool focused_ = false;
    bool wholeTextSelected_ = false;
};
