// The in-place memo editor's state as the main window sets it; the box itself comes with the
// memo editors.
#include "entry/memos/MemoEdit.h"

#include <algorithm>

MemoEdit::MemoEdit(LogWindow& parent, int id, std::string_view text, const gfx::Rect& place,
                   int32_t textLimit, bool multiLine)
    : parent_(parent), id_(id), place_(place), textLimit_(std::max(textLimit, 0)),
      multiLine_(multiLine)
{
    SetText(text);
}

MemoEdit::~MemoEdit() = default;

void MemoEdit::SetText(std::string_view text)
{
    text_.assign(text.substr(0, static_cast<std::size_t>(textLimit_)));
    wholeTextSelected_ = false;
    SyncWidget();
}

void MemoEdit::SelectAll()
{
    wholeTextSelected_ = true;
}

void MemoEdit::MoveTo(const gfx::Rect& place)
{
    place_ = place;
    SyncWidget();
}

void MemoEdit::Show(bool shown)
{
    shown_ = shown;
    if (!shown)
        focused_ = false;
    SyncWidget();
}

void MemoEdit::SetFont(const gfx::Font& font)
{
    font_ = font;
    SyncWidget();
}

void MemoEdit::SetUpperCase(bool upperCase)
{
    upperCase_ = upperCase;
}

void MemoEdit::SetFocus()
{
    focused_ = shown_;
}

void MemoEdit::EvKeyDown(uint32_t, uint32_t, uint32_t)
{
    // Not yet built: Esc cancels the editing, Ctrl+Enter commits the text through AddMemo.
}

void MemoEdit::SyncWidget()
{
    // Not yet built: shows the borderless edit box over the log at the place, in the font.
}
