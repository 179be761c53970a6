// The in-place memo editor of the log: its box over the log in the memo's font, and the keys
// that end it (Escape discards the text, Ctrl+Enter adds the memo).
#include "entry/memos/MemoEdit.h"

#include <algorithm>
#include <string>

#include "app/LogWindow.h"
#include "platform/ui/KeyboardState.h"
#include "common/WindowSurface.h"
#include "platform/ui/VirtualKeys.h"

namespace memo_edit {
namespace {

constexpr std::size_t kCommittedTextLimit = 498;

// The log view the box stands on, when the window has one.
QWidget* MemoEditWindow(LogWindow& w)
{
    return w.surface ? &w.surface->Widget() : nullptr;
}

} // namespace
} // namespace memo_edit

MemoEdit::MemoEdit(LogWindow& parent, int id, std::string_view text, const gfx::Rect& place,
                   int32_t textLimit, bool multiLine)
    : MemoBox(memo_edit::MemoEditWindow(parent), id, text, place, textLimit, multiLine),
      parent_(parent)
{
}

void MemoEdit::EvKeyDown(uint32_t key, uint32_t, uint32_t)
{
    if (key == ui::VK_ESCAPE) {
        Close();
        return;
    }
    if (key == ui::VK_RETURN && ControlKeyDown())
        Commit();
}

void MemoEdit::ClickedAway()
{
    if (KeepTypedText())
        Commit();
    else
        Close();
}

void MemoEdit::Commit()
{
    std::string text = CommittedText();
    text.resize(std::min(text.size(), memo_edit::kCommittedTextLimit));
    // AddMemo still needs the editor: it tells a memo being edited from a new one.
    parent_.AddMemo(text, Place().left, Place().top, 0);
    Close();
}

void MemoEdit::Close()
{
    LogWindow& w = parent_;
    // EndMouseDrag destroys this editor: nothing of it is touched afterwards.
    w.EndMouseDrag();
    w.memoEditorFont = gfx::Font{};
    w.InvalidateWindow(true);
}
