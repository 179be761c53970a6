// The box of the in-place memo editors: the borderless edit on its window, the text limit and
// capitals applied as the logger types, and the two keys handed to the editor.
#include "entry/memos/MemoBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "platform/ui/KeyboardState.h"
#include "entry/memos/MemoSoftBreaks.h"
#include "platform/gfx/QtMapping.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"

namespace memo_box {
namespace {

// Hands Escape and Ctrl+Enter typed in the box to the editor; plain Enter makes a new line.
class MemoBoxKeyFilter final : public QObject {
public:
    explicit MemoBoxKeyFilter(std::function<void(uint32_t)> endingKey)
        : endingKey_(std::move(endingKey))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool control = key->modifiers().testFlag(Qt::ControlModifier);
        if (key->key() == Qt::Key_Escape || (enter && control)) {
            // The object stays alive until the callback returns, so Ctrl reads as held for the
            // editor even if the key state has changed meanwhile.
            std::optional<HeldControlKey> held;
            if (control)
                held.emplace();
            // The editor may destroy its box during this call. The filter itself survives because
            // the destructor defers its deletion, and nothing of the box is used afterwards.
            // Returning true keeps the key from the text edit.
            endingKey_(enter ? ui::VK_RETURN : ui::VK_ESCAPE);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(uint32_t)> endingKey_;
};

// Only the letters a to z change; accented letters and the length of the text stay as they are.
std::string MemoBoxUpperCased(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace
} // namespace memo_box

MemoBox::MemoBox(QWidget* window, int id, std::string_view text, const gfx::Rect& place,
                 int32_t textLimit, bool multiLine)
    : id_(id), place_(place), textLimit_(std::max(textLimit, 0)), multiLine_(multiLine)
{
    if (window) {
        auto* box = new QPlainTextEdit(window);
        box->setObjectName(QString::number(id_));
        box->setFrameStyle(QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(multiLine_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box->document()->setDocumentMargin(1);
        box->hide();
        // EndingKey is pure virtual here, but the lambda runs only on a key press, after the
        // derived editor has been built.
        keyFilter_ = std::make_unique<memo_box::MemoBoxKeyFilter>(
            [this](uint32_t key) { EndingKey(key); });
        box->installEventFilter(keyFilter_.get());
        QObject::connect(box, &QPlainTextEdit::textChanged, box, [this] { TakeWidgetText(); });
        widget_ = box;
    }
    // The text goes in last, when the widget, if there is one, already exists to show it.
    SetText(text);
}

MemoBox::~MemoBox()
{
    // The pointer is empty when the window has already deleted the box. Otherwise the filter and
    // the signal connection are removed first, because both hold this object and the widget
    // outlives it until the event loop deletes it.
    if (widget_) {
        // The editor may go from within the box's own key handling: the box goes afterwards.
        widget_->removeEventFilter(keyFilter_.get());
        widget_->hide();
        widget_->disconnect();
        widget_->deleteLater();
    }
    if (keyFilter_)
        keyFilter_.release()->deleteLater();
}

void MemoBox::SetText(std::string_view text)
{
    text_.assign(text.substr(0, static_cast<std::size_t>(textLimit_)));
    givenText_ = text_;
    wholeTextSelected_ = false;
    if (widget_) {
        // setPlainText emits textChanged at once. Without the flag, TakeWidgetText would replace
        // text_ with the version lacking soft breaks, and a box given wrapped text would count as
        // typed in.
        syncing_ = true;
        widget_->setPlainText(ui::DisplayText(WithoutSoftBreaks(text_)));
        syncing_ = false;
    }
    SyncWidget();
}

bool MemoBox::KeepTypedText() const
{
    if (!Typed())
        return false;
    return ui::MessageBox("Keep the memo you typed?\nYes keeps it, No drops it.", "Memo",
                          ui::MB_YESNO) == ui::IDYES;
}

void MemoBox::SelectAll()
{
    wholeTextSelected_ = true;
    if (widget_)
        widget_->selectAll();
}

void MemoBox::MoveTo(const gfx::Rect& place)
{
    place_ = place;
    SyncWidget();
}

void MemoBox::Show(bool shown)
{
    shown_ = shown;
    if (!shown)
        focused_ = false;
    SyncWidget();
}

void MemoBox::SetFont(const gfx::Font& font)
{
    font_ = font;
    SyncWidget();
}

void MemoBox::SetFocus()
{
    // A hidden box refuses the focus, so Show must come before SetFocus; hiding the box clears the
    // focus again.
    focused_ = shown_;
    if (widget_ && focused_)
        widget_->setFocus(Qt::OtherFocusReason);
}

std::string MemoBox::CommittedText() const
{
    return WithSoftBreaks(text_);
}

std::string MemoBox::WithSoftBreaks(const std::string& typed) const
{
    // Without a widget there is no font to measure with, so the text is returned unchanged.
    // Otherwise the document margin is taken off both sides: at a margin of 1, a place 200 pixels
    // wide wraps at 198.
    if (!widget_)
        return typed;
    // The box's width as its owner placed it, also before the window is on the screen.
    const int margins = 2 * static_cast<int>(widget_->document()->documentMargin());
    return TextWithSoftBreaks(typed, widget_->font(), place_.Width() - margins);
}

std::size_t MemoBox::LimitedLength(const std::string& typed) const
{
    // Each soft break adds three characters. A text of 495 characters wrapped into three lines has
    // two breaks and counts as 501, over a limit of 498, although the typed text alone would fit.
    return softBreaksCounted_ ? WithSoftBreaks(typed).size() : typed.size();
}

void MemoBox::TakeWidgetText()
{
    if (syncing_ || !widget_)
        return;
    std::string typed = ui::WindowsLines(widget_->toPlainText());
    const auto limit = static_cast<std::size_t>(textLimit_);
    const bool tooLong = LimitedLength(typed) > limit;
    const bool lowerCase = upperCase_ && memo_box::MemoBoxUpperCased(typed) != typed;
    // The widget is rewritten only when the text has to change, since setPlainText throws away the
    // cursor position and the undo history.
    if (tooLong || lowerCase) {
        // This plain cut comes first because the loop below may lay out the whole text anew for
        // each character it removes.
        if (typed.size() > limit)
            typed.resize(limit);
        // The last characters go until the text fits with the breaks its lines get, never half
        // of a line end.
        while (!typed.empty() && LimitedLength(typed) > limit) {
            // Removing the "\n" of a line end exposes its "\r", which goes too: "ab\r\n" becomes
            // "ab" in one pass.
            typed.pop_back();
            if (!typed.empty() && typed.back() == '\r')
                typed.pop_back();
        }
        if (upperCase_)
            typed = memo_box::MemoBoxUpperCased(typed);
        const int cursor = widget_->textCursor().position();
        syncing_ = true;
        widget_->setPlainText(ui::DisplayText(typed));
        QTextCursor moved = widget_->textCursor();
        // The character count includes the document's closing paragraph mark, so the last valid
        // position is one less: "abc" counts 4 and allows position 3. The old position is held to
        // that in case the text became shorter.
        moved.setPosition(
            std::min(cursor, static_cast<int>(widget_->document()->characterCount() - 1)));
        widget_->setTextCursor(moved);
        syncing_ = false;
    }
    // givenText_ is left alone, so Typed() compares with the text the program set; typing
    // something and deleting it again counts as untyped.
    text_ = typed;
    wholeTextSelected_ = false;
}

void MemoBox::SyncWidget()
{
    if (!widget_)
        return;
    // The whole state is applied on each call, so the setters can run in any order and only need
    // to store their value first. The box is raised only while shown, to stand above its sibling
    // widgets.
    widget_->setGeometry(place_.left, place_.top, place_.Width(), place_.Height());
    widget_->setFont(gfx::ToQFont(font_, widget_));
    widget_->setVisible(shown_);
    if (shown_)
        widget_->raise();
}
