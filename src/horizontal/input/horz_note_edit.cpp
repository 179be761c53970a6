// The horizontal view's in-place memo editor: its box on the view window and the two keys that
// end it.
#include "horizontal/input/HorzNoteEdit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

#include <algorithm>
#include <optional>

#include "app/view/KeyboardState.h"
#include "entry/memos/MemoSoftBreaks.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/QtMapping.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/VirtualKeys.h"
#include "wellfile/companions/HTEXTEX.h"

namespace horz_note_edit {
namespace {

// Hands Escape and Ctrl+Enter typed in the box to the editor; plain Enter makes a new line.
class NoteKeyFilter final : public QObject {
public:
    explicit NoteKeyFilter(HorzNoteEdit& editor) : editor_(editor) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool control = key->modifiers().testFlag(Qt::ControlModifier);
        if (key->key() == Qt::Key_Escape || (enter && control)) {
            std::optional<HeldControlKey> held;
            if (control)
                held.emplace();
            editor_.EvKeyDown(enter ? ui::VK_RETURN : ui::VK_ESCAPE);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    HorzNoteEdit& editor_;
};

std::string NoteUpperCased(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace
} // namespace horz_note_edit

HorzNoteEdit::HorzNoteEdit(HorzDlg& view, int id, std::string_view text, int32_t x, int32_t y,
                           int32_t width, int32_t height, int32_t textLimit)
    : view_(view), id_(id), place_{x, y, x + width, y + height},
      textLimit_(std::max(textLimit, 0))
{
    if (QWidget* window = view_.Window()) {
        auto* box = new QPlainTextEdit(window);
        box->setObjectName(QString::number(id_));
        box->setFrameStyle(QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box->document()->setDocumentMargin(1);
        box->hide();
        keyFilter_ = std::make_unique<horz_note_edit::NoteKeyFilter>(*this);
        box->installEventFilter(keyFilter_.get());
        QObject::connect(box, &QPlainTextEdit::textChanged, box, [this] { TakeWidgetText(); });
        widget_ = box;
    }
    SetText(text);
}

HorzNoteEdit::~HorzNoteEdit()
{
    // The editor may go from within the box's own key handling: the box goes afterwards.
    if (widget_) {
        widget_->removeEventFilter(keyFilter_.get());
        widget_->hide();
        widget_->disconnect();
        widget_->deleteLater();
    }
    if (keyFilter_)
        keyFilter_.release()->deleteLater();
}

void HorzNoteEdit::SetText(std::string_view text)
{
    text_.assign(text.substr(0, static_cast<std::size_t>(textLimit_)));
    givenText_ = text_;
    if (widget_) {
        syncing_ = true;
        widget_->setPlainText(ui::DisplayText(WithoutSoftBreaks(text_)));
        syncing_ = false;
    }
}

void HorzNoteEdit::MoveTo(const gfx::Rect& place)
{
    place_ = place;
    SyncWidget();
}

void HorzNoteEdit::Show(bool shown)
{
    shown_ = shown;
    SyncWidget();
}

void HorzNoteEdit::SetFont(const gfx::Font& font)
{
    font_ = font;
    SyncWidget();
}

void HorzNoteEdit::SetFocus()
{
    if (widget_ && shown_)
        widget_->setFocus(Qt::OtherFocusReason);
}

std::string HorzNoteEdit::CommittedText() const
{
    if (!widget_)
        return text_;
    const int margins = 2 * static_cast<int>(widget_->document()->documentMargin());
    return TextWithSoftBreaks(text_, widget_->font(), place_.Width() - margins);
}

void HorzNoteEdit::EvKeyDown(uint32_t key)
{
    if (key == ui::VK_ESCAPE) {
        view_.CloseMemoEditor();
        return;
    }
    if (key != ui::VK_RETURN || !ControlKeyDown())
        return;
    std::string text = CommittedText();
    text.resize(std::min(text.size(), HTEXTEX::kTextLimit));
    HorzDlg& view = view_;
    // Storing deletes this editor.
    view.StoreTypedMemo(std::move(text), place_.left, place_.top);
    view.SetFocus();
}

void HorzNoteEdit::TakeWidgetText()
{
    if (syncing_ || !widget_)
        return;
    std::string typed = ui::WindowsLines(widget_->toPlainText());
    const bool tooLong = typed.size() > static_cast<std::size_t>(textLimit_);
    const bool lowerCase = upperCase_ && horz_note_edit::NoteUpperCased(typed) != typed;
    if (tooLong || lowerCase) {
        if (tooLong)
            typed.resize(static_cast<std::size_t>(textLimit_));
        if (upperCase_)
            typed = horz_note_edit::NoteUpperCased(typed);
        const int cursor = widget_->textCursor().position();
        syncing_ = true;
        widget_->setPlainText(ui::DisplayText(typed));
        QTextCursor moved = widget_->textCursor();
        moved.setPosition(
            std::min(cursor, static_cast<int>(widget_->document()->characterCount() - 1)));
        widget_->setTextCursor(moved);
        syncing_ = false;
    }
    text_ = typed;
}

void HorzNoteEdit::SyncWidget()
{
    if (!widget_)
        return;
    widget_->setGeometry(place_.left, place_.top, place_.Width(), place_.Height());
    widget_->setFont(gfx::ToQFont(font_, widget_));
    widget_->setVisible(shown_);
    if (shown_)
        widget_->raise();
}
