#pragma once

#include <cstdint>
#include <string_view>

#include "entry/memos/MemoBox.h"

class HorzDlg;

// The in-place memo editor of the horizontal view: a borderless multi-line box (control id 1)
// over a memo's frame, or over the place of a new memo, on the view's window. Escape closes it
// without storing; Ctrl+Enter hands the text, with the soft line breaks of the box, to
// HorzDlg::StoreTypedMemo; the box takes no more than that text can hold, soft breaks counted.
// The view owns the editor and deletes it.
class HorzNoteEdit final : public MemoBox {
public:
    HorzNoteEdit(HorzDlg& view, int id, std::string_view text, int32_t x, int32_t y,
                 int32_t width, int32_t height, int32_t textLimit);

    // Escape, and Enter with Ctrl held; the box keeps every other key. After Escape, and after
    // a stored memo, the editor is gone: nothing of it is touched afterwards.
    void EvKeyDown(uint32_t key);
    // Hands the text as the box shows it, cut to what a memo holds, to HorzDlg::StoreTypedMemo
    // at the editor's x and y; true when stored, which deletes the editor. When the memo file
    // could not be written the editor stays with its text.
    bool Store();

private:
    void EndingKey(uint32_t key) override { EvKeyDown(key); }

    HorzDlg& view_;
};
