// The in-place memo editor: its box over the log in the memo's font, and the keys that end it
// (Escape discards the text, Ctrl+Enter adds the memo).
#include "entry/memos/MemoEdit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <optional>

#include "app/LogWindow.h"
#include "app/view/KeyboardState.h"
#include "app/view/WindowSurface.h"
#include "entry/memos/MemoSoftBreaks.h"
#include "platform/gfx/QtMapping.h"
#include "platform/gfx/Windows1252.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"

namespace memo_edit {
namespace {

constexpr std::size_t kCommittedTextLimit = 498;

// Hands Escape and Ctrl+Enter typed in the box to the editor; the box keeps every other key.
class KeyFilter final : public QObject {
public:
    explicit KeyFilter(MemoEdit& editor) : editor_(editor) {}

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
            editor_.EvKeyDown(enter ? ui::VK_RETURN : ui::VK_ESCAPE, 1, 0);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MemoEdit& editor_;
};

std::string UpperCased(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace
} // namespace memo_edit

MemoEdit::MemoEdit(LogWindow& parent, int id, std::string_view text, const gfx::Rect& place,
                   int32_t textLimit, bool multiLine)
    : parent_(parent), id_(id), place_(place), textLimit_(std::max(textLimit, 0)),
      multiLine_(multiLine)
{
    if (parent_.surface) {
        auto* box = new QPlainTextEdit(&parent_.surface->Widget());
        box->setFrameStyle(QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(multiLine_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box->document()->setDocumentMargin(1);
        box->hide();
        keyFilter_ = std::make_unique<memo_edit::KeyFilter>(*this);
        box->installEventFilter(keyFilter_.get());
        QObject::connect(box, &QPlainTextEdit::textChanged, box, [this] { TakeWidgetText(); });
        widget_ = box;
    }
    SetText(text);
}

MemoEdit::~MemoEdit()
{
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

void MemoEdit::SetText(std::string_view text)
{
    text_.assign(text.substr(0, static_cast<std::size_t>(textLimit_)));
    givenText_ = text_;
    wholeTextSelected_ = false;
    if (widget_) {
        syncing_ = true;
        widget_->setPlainText(ui::DisplayText(WithoutSoftBreaks(text_)));
        syncing_ = false;
    }
    SyncWidget();
}

void MemoEdit::SelectAll()
{
    wholeTextSelected_ = true;
    if (widget_)
        widget_->selectAll();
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
    if (widget_ && focused_)
        widget_->setFocus(Qt::OtherFocusReason);
}

std::string MemoEdit::CommittedText() const
{
    if (!widget_)
        return text_;
    // The box's width as the main window placed it, also before the view is on the screen.
    const int margins = 2 * static_cast<int>(widget_->document()->documentMargin());
    return TextWithSoftBreaks(text_, widget_->font(), place_.Width() - margins);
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
    if (text_ == givenText_) {
        Close();
        return;
    }
    const int answer = ui::MessageBox("Keep the memo you typed?\nYes keeps it, No drops it.",
                                      "Memo", ui::MB_YESNO);
    if (answer == ui::IDYES)
        Commit();
    else
        Close();
}

void MemoEdit::Commit()
{
    std::string text = CommittedText();
    text.resize(std::min(text.size(), memo_edit::kCommittedTextLimit));
    // AddMemo still needs the editor: it tells a memo being edited from a new one.
    parent_.AddMemo(text, place_.left, place_.top, 0);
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

void MemoEdit::TakeWidgetText()
{
    if (syncing_ || !widget_)
        return;
    std::string typed = ui::WindowsLines(widget_->toPlainText());
    const bool tooLong = typed.size() > static_cast<std::size_t>(textLimit_);
    const bool lowerCase = upperCase_ && memo_edit::UpperCased(typed) != typed;
    if (tooLong || lowerCase) {
        if (tooLong)
            typed.resize(static_cast<std::size_t>(textLimit_));
        if (upperCase_)
            typed = memo_edit::UpperCased(typed);
        const int cursor = widget_->textCursor().position();
        syncing_ = true;
        widget_->setPlainText(ui::DisplayText(typed));
        QTextCursor moved = widget_->textCursor();
        moved.setPosition(std::min(cursor, static_cast<int>(widget_->document()->characterCount() - 1)));
        widget_->setTextCursor(moved);
        syncing_ = false;
    }
    text_ = typed;
    wholeTextSelected_ = false;
}

void MemoEdit::SyncWidget()
{
    if (!widget_)
        return;
    widget_->setGeometry(place_.left, place_.top, place_.Width(), place_.Height());
    widget_->setFont(gfx::ToQFont(font_, widget_));
    widget_->setVisible(shown_);
    if (shown_)
        widget_->raise();
}
