#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/WidgetPointer.h"

class HorzDlg;
class QObject;
class QPlainTextEdit;

// The in-place memo editor of the horizontal view: a borderless multi-line box (control id 1)
// over a memo's frame, or over the place of a new memo, on the view's window. Escape closes it
// without storing; Ctrl+Enter hands the text, with the soft line breaks of the box, to
// HorzDlg::StoreTypedMemo. The view owns the editor and deletes it.
class HorzNoteEdit {
public:
    HorzNoteEdit(HorzDlg& view, int id, std::string_view text, int32_t x, int32_t y,
                 int32_t width, int32_t height, int32_t textLimit);
    ~HorzNoteEdit();
    HorzNoteEdit(const HorzNoteEdit&) = delete;
    HorzNoteEdit& operator=(const HorzNoteEdit&) = delete;

    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }
    // Something was typed since the editor was given its text.
    bool Typed() const { return text_ != givenText_; }
    void MoveTo(const gfx::Rect& place);
    const gfx::Rect& Place() const { return place_; }
    void Show(bool shown);
    bool Shown() const { return shown_; }
    void SetFont(const gfx::Font& font);
    // Typed letters become capitals.
    void SetUpperCase(bool upperCase) { upperCase_ = upperCase; }
    bool UpperCase() const { return upperCase_; }
    void SetFocus();
    // Escape, and Enter with Ctrl held; the box keeps every other key. After either the editor
    // is gone: nothing of it is touched afterwards.
    void EvKeyDown(uint32_t key);
    // The text as the box shows it, a line the box wraps ending in a soft break.
    std::string CommittedText() const;

private:
    void TakeWidgetText();
    void SyncWidget();

    HorzDlg& view_;
    int id_;
    std::string text_;
    std::string givenText_;
    gfx::Rect place_;
    int32_t textLimit_;
    gfx::Font font_;
    bool shown_ = false;
    bool upperCase_ = false;
    bool syncing_ = false;
    ui::WidgetPointer<QPlainTextEdit> widget_;
    std::unique_ptr<QObject> keyFilter_;
};
