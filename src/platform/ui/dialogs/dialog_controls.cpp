/*
 * Reads and changes a dialog's controls by id. Control looks the id up in entries_, and the text,
 * check and show methods then act on the widget it finds, so an unknown id or an unsuitable
 * control changes nothing and reads as empty or false. The up-down methods are stricter and throw
 * instead. Plain text crosses between Windows-1252 bytes and QString on the way in and out, while
 * paths have a conversion of their own. Focus runs the other way, from the focused widget back to
 * its entry.
 */
#include "platform/ui/dialogs/Dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>
#include <stdexcept>

#include "platform/ui/dialogs/DialogWindow.h"
#include "platform/ui/DisplayText.h"
#include "platform/gfx/Windows1252.h"
#include "platform/ui/dialogs/UpDownArrows.h"

namespace ui {

// When two entries share an id, the first one wins. The pointer leads into entries_ itself, which
// NextControl relies on to work out an index.
const Dialog::Entry* Dialog::Find(int id) const
{
    // -1 marks a control without an id of its own, so it must not match the first entry that
    // happens to carry it.
    if (id == -1)
        return nullptr;
    for (const Entry& entry : entries_) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

// The entry a widget belongs to; the widget may be a part inside the control (a combo's edit).
const Dialog::Entry* Dialog::EntryOf(const QWidget* widget) const
{
    // Climbs parent by parent and stops at the window, so focus on the window itself or on a
    // widget outside the entries gives nullptr.
    for (; widget && widget != window_; widget = widget->parentWidget()) {
        for (const Entry& entry : entries_) {
            if (entry.widget == widget)
                return &entry;
        }
    }
    return nullptr;
}

QWidget* Dialog::Control(int id) const
{
    const Entry* entry = Find(id);
    return entry ? entry->widget : nullptr;
}

void Dialog::SetCaption(std::string_view caption) { window_->setWindowTitle(DisplayText(caption)); }

std::string Dialog::Caption() const { return gfx::ToWindows1252(window_->windowTitle()); }

void Dialog::SetText(int id, std::string_view text)
{
    QWidget* widget = Control(id);
    // DisplayText drops carriage returns, so "a\r\nb" arrives here as "a\nb".
    const QString shown = DisplayText(text);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(ShownText(text)); // only shown: a file name it names shows as such
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(shown);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget))
        lines->setPlainText(shown);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(shown);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(shown);
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
        combo->setEditText(shown);
}

std::string Dialog::GetText(int id) const
{
    const QWidget* widget = Control(id);
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return gfx::ToWindows1252(label->text());
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return gfx::ToWindows1252(edit->text());
    // Only the multi-line edit gets its line breaks back as \r\n, the reverse of what SetText
    // removed.
    if (auto* lines = qobject_cast<const QPlainTextEdit*>(widget))
        return WindowsLines(lines->toPlainText());
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return gfx::ToWindows1252(button->text());
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return gfx::ToWindows1252(group->title());
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return gfx::ToWindows1252(combo->currentText());
    return {};
}

// Takes only line edits and editable combo boxes; other controls are left as they are.
void Dialog::SetPathText(int id, std::string_view path)
{
    QWidget* widget = Control(id);
    const QString shown = gfx::FromShownText(path);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(shown);
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
        combo->setEditText(shown);
}

// Gives the path as UTF-8, not Windows-1252 as GetText does, so characters outside that code page
// are kept. A combo box that is not editable answers with its chosen entry.
std::string Dialog::GetPathText(int id) const
{
    const QWidget* widget = Control(id);
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text().toStdString();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText().toStdString();
    return {};
}

void Dialog::Check(int id, bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    if (button && button->isCheckable())
        button->setChecked(checked);
}

bool Dialog::IsChecked(int id) const
{
    auto* button = qobject_cast<const QAbstractButton*>(Control(id));
    return button && button->isChecked();
}

void Dialog::Show(int id, bool visible)
{
    if (QWidget* widget = Control(id))
        widget->setVisible(visible);
}

bool Dialog::IsVisible(int id) const
{
    const QWidget* widget = Control(id);
    // Asks whether the control itself was hidden, not whether it is on screen: in a dialog that
    // has not been shown yet, a control still counts as visible unless it was hidden on its own.
    return widget && !widget->isHidden();
}

void Dialog::Enable(int id, bool enabled)
{
    if (QWidget* widget = Control(id))
        widget->setEnabled(enabled);
}

bool Dialog::IsEnabled(int id) const
{
    const QWidget* widget = Control(id);
    return widget && widget->isEnabled();
}

// Zero or less lifts the limit: a line edit goes back to 32767, Qt's default, and a multi-line
// edit stores 0, which KeepWithinLimit takes as no limit. The entries are walked here because Find
// gives only a const Entry and textLimit has to be written.
void Dialog::SetTextLimit(int id, int maxChars)
{
    for (Entry& entry : entries_) {
        if (entry.id != id || id == -1)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(entry.widget))
            edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
        if (qobject_cast<QPlainTextEdit*>(entry.widget)) {
            entry.textLimit = std::max(maxChars, 0);
            // Text already in the edit is cut to the new limit at once.
            KeepWithinLimit(entry);
        }
        return;
    }
}

// A multi-line edit has no length limit of its own: what was just typed or pasted beyond the
// limit is taken out again, before the change is reported.
void Dialog::KeepWithinLimit(const Entry& entry)
{
    auto* lines = static_cast<QPlainTextEdit*>(entry.widget);
    // A line break counts as one character here but leaves GetText as two: "ab\ncd" fits a limit
    // of 5 and is read as 6 bytes.
    const int excess = static_cast<int>(lines->toPlainText().size()) - entry.textLimit;
    if (entry.textLimit <= 0 || excess <= 0)
        return;
    // Keeps the removal below from signalling a second change.
    const QSignalBlocker quiet(lines);
    QTextCursor cursor = lines->textCursor();
    // Typed or pasted text ends at the cursor, so the excess is taken from just before it. With a
    // limit of 10, 13 characters and the cursor at 8, the excess is 3 and the characters from 5 up
    // to 8 go. A cursor closer to the start than the excess has too little before it, so the end
    // of the text is cut instead.
    const int end = cursor.position() >= excess ? cursor.position()
                                                : static_cast<int>(lines->toPlainText().size());
    cursor.setPosition(end - excess);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    lines->setTextCursor(cursor);
}

void Dialog::SetFocus(int id)
{
    if (QWidget* widget = Control(id))
        widget->setFocus(Qt::OtherFocusReason);
}

int Dialog::FocusedId() const
{
    // The window remembers its focus widget even while another window is active. The answer is -1
    // both for no known control and for a control whose own id is -1.
    const Entry* entry = EntryOf(window_->focusWidget());
    return entry ? entry->id : -1;
}

void Dialog::NextControl()
{
    if (entries_.empty())
        return;
    const Entry* current = EntryOf(window_->focusWidget());
    const std::size_t count = entries_.size();
    // Begins after the focused entry, or at the first when none has the focus. The loop wraps
    // round and tries the focused entry last: with 4 entries and the focus on index 2 it tries 3,
    // 0, 1, 2.
    const std::size_t start = current ? static_cast<std::size_t>(current - entries_.data()) + 1 : 0;
    for (std::size_t step = 0; step < count; ++step) {
        QWidget* widget = entries_[(start + step) % count].widget;
        // Passes over what the Tab key could not reach: labels and other controls without tab
        // focus, and hidden or disabled ones.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->isHidden() && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason); // as Tab: an edit's text comes up selected
            return;
        }
    }
}

namespace {

// A null widget fails the cast too, so an unknown id throws just as a control of the wrong kind
// does.
UpDownArrows* ArrowsOf(QWidget* widget)
{
    auto* arrows = qobject_cast<UpDownArrows*>(widget);
    if (!arrows)
        throw std::invalid_argument("not an up-down control");
    return arrows;
}

} // namespace

void Dialog::SetUpDownRange(int id, int low, int high)
{
    UpDownArrows* arrows = ArrowsOf(Control(id));
    arrows->low = low;
    arrows->high = high;
}

// The position is stored as given, without a comparison with the range, so the caller keeps it
// between low and high.
void Dialog::SetUpDownPosition(int id, int position)
{
    ArrowsOf(Control(id))->position = position;
}

int Dialog::UpDownPosition(int id) const { return ArrowsOf(Control(id))->position; }

int Dialog::UpDownChange(int id) const { return ArrowsOf(Control(id))->lastChange; }

void Dialog::StepUpDown(int id, int change)
{
    UpDownArrows* arrows = ArrowsOf(Control(id));
    if (!arrows->isEnabled())
        return;
    // Stored before the notification, so that a handler can read the step through UpDownChange.
    // The position is not moved here.
    arrows->lastChange = change;
    Raise(id, Notify::Changed);
}

} // namespace ui
