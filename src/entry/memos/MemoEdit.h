#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/WidgetPointer.h"

class LogWindow;
class QObject;
class QPlainTextEdit;

// The in-place memo editor: a borderless multi-line box over the log in which a memo is typed
// where it will stand. The main window opens it over a rubber band or a memo's edit box
// (LogWindow::OpenMemoEditor), moves and sizes it with the band and keeps it in memoEditor; the
// editor hands its text to LogWindow::AddMemo when the user commits it. On a window with a log
// view the box is a borderless edit in the memo's own font; without one the editor keeps its
// state alone.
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
    // A key typed in the editor: Escape discards the text and closes the editor; Enter with
    // Ctrl held hands the text (soft line breaks in, at most 498 characters) to AddMemo at the
    // editor's x and y and closes it. Either way the editor is gone afterwards. Other keys are
    // the box's own.
    void EvKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags);
    // A click on the log away from the editor closes it; text typed since the editor was given
    // its text is kept or dropped on the logger's answer, never lost without a word.
    void ClickedAway();
    // The text as it would be committed: the box's soft line breaks as "\r\r\n".
    std::string CommittedText() const;

    int Id() const { return id_; }
    int32_t TextLimit() const { return textLimit_; }
    bool MultiLine() const { return multiLine_; }

private:
    // Brings the box on the screen up to the editor's state.
    void SyncWidget();
    // The box's text changed by typing.
    void TakeWidgetText();
    // Hands the text to AddMemo at the editor's x and y, then closes the editor.
    void Commit();
    // Closes the editor through the main window; the object is destroyed.
    void Close();

    LogWindow& parent_; // the window the box stands on
    int id_;
    std::string text_;
    std::string givenText_; // the text last set by the program, before any typing
    gfx::Rect place_;
    int32_t textLimit_;
    bool multiLine_;
    gfx::Font font_;
    bool shown_ = false;
    bool upperCase_ = false;
    bool focused_ = false;
    bool wholeTextSelected_ = false;
    bool syncing_ = false;
    // The log view deletes the box with itself when it goes first.
    ui::WidgetPointer<QPlainTextEdit> widget_;
    std::unique_ptr<QObject> keyFilter_;
};
