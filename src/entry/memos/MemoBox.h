#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/WidgetPointer.h"

class QObject;
class QPlainTextEdit;
class QWidget;

// The borderless box in which a memo is typed where it will stand, as the log's and the
// horizontal view's in-place memo editors show it: the text cut at its limit and, where asked,
// in capitals, the place, font and focus, and the text with the soft line breaks the box shows.
// Escape and Ctrl+Enter typed in the box go to the editor's EndingKey; the box keeps every
// other key. Without a window to stand on the box keeps its state alone.
class MemoBox {
public:
    virtual ~MemoBox();
    MemoBox(const MemoBox&) = delete;
    MemoBox& operator=(const MemoBox&) = delete;

    // The text, cut at the text limit; it counts as untyped.
    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }
    // Something was typed since the box was given its text.
    bool Typed() const { return text_ != givenText_; }
    // Whether the text goes on as a memo when the edit ends without its keys: nothing typed
    // drops it quietly, typed text is kept or dropped on the logger's answer.
    bool KeepTypedText() const;
    // Selects the whole text, so that typing replaces it.
    void SelectAll();
    bool WholeTextSelected() const { return wholeTextSelected_; }
    void MoveTo(const gfx::Rect& place);
    const gfx::Rect& Place() const { return place_; }
    void Show(bool shown);
    bool Shown() const { return shown_; }
    void SetFont(const gfx::Font& font);
    const gfx::Font& Font() const { return font_; }
    // Typed letters become capitals.
    void SetUpperCase(bool upperCase) { upperCase_ = upperCase; }
    bool UpperCase() const { return upperCase_; }
    // Takes the keyboard focus when the box is shown.
    void SetFocus();
    bool HasFocus() const { return focused_; }
    // The text as the box shows it: a line the box wraps ends in a soft break ("\r\r\n").
    std::string CommittedText() const;

    int Id() const { return id_; }
    int32_t TextLimit() const { return textLimit_; }
    bool MultiLine() const { return multiLine_; }

protected:
    // window: the window the box stands on, or null; id: its control id there; place: its
    // rectangle in the window's coordinates; multiLine: lines wrap at the box's width, else a
    // line runs on to the right.
    MemoBox(QWidget* window, int id, std::string_view text, const gfx::Rect& place,
            int32_t textLimit, bool multiLine);

    // Escape (ui::VK_ESCAPE), or Enter typed with Ctrl held (ui::VK_RETURN, Ctrl reading as
    // held meanwhile). The editor may be gone afterwards: the box touches nothing of itself.
    virtual void EndingKey(uint32_t key) = 0;
    // From now on the text limit holds for the text with its soft breaks, as CommittedText
    // gives it: the box takes no character that would not be stored.
    void CountSoftBreaksInLimit() { softBreaksCounted_ = true; }

private:
    // Brings the box on the screen up to the box's state.
    void SyncWidget();
    // The box's text changed by typing.
    void TakeWidgetText();
    // The length the limit holds the typed text to: with or without its soft breaks.
    std::size_t LimitedLength(const std::string& typed) const;
    std::string WithSoftBreaks(const std::string& typed) const;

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
    bool softBreaksCounted_ = false;
    // The window deletes the box with itself when it goes first.
    ui::WidgetPointer<QPlainTextEdit> widget_;
    std::unique_ptr<QObject> keyFilter_;
};
