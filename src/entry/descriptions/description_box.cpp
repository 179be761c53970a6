// The large description box: the edit over the description column and the lines it shows.
#include "entry/descriptions/DescriptionBox.h"

#include <QKeyEvent>
#include <QTextEdit>
#include <algorithm>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "platform/gfx/QtMapping.h"
#include "platform/gfx/Windows1252.h"
#include "platform/ui/MessageHost.h"

namespace {

// The document's count includes its closing paragraph separator, so an empty box counts 1 and
// typing stops at 149,999 characters.
constexpr int kDescriptionBoxTextLimit = 150000;

// The edit of the box: upper-case typing when styled so, and no more than the text limit.
class DescriptionBoxEdit final : public QTextEdit {
public:
    DescriptionBoxEdit(QWidget* parent, bool upperCase) : QTextEdit(parent), upperCase_(upperCase) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Only text with a printable first character counts as typing. Backspace, Enter and the
        // arrow keys therefore still reach the edit when the limit is met, and text can be deleted
        // to make room.
        const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint();
        if (typing && document()->characterCount() >= kDescriptionBoxTextLimit) {
            ui::Beep();
            return;
        }
        if (!typing || !upperCase_) {
            QTextEdit::keyPressEvent(event);
            return;
        }
        // A key event's text can't be changed in place, so a copy with the upper-case text goes to
        // the base class, and key, modifiers and repeat stay as they were.
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->text().toUpper(),
                        event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QTextEdit::keyPressEvent(&upper);
    }

private:
    bool upperCase_;
};

} // namespace

// Cuts at the last blank that fits and drops that blank. At 10 columns "red shale with sand" gives
// "red shale" and "with sand". An empty paragraph gives one empty line.
std::vector<std::string> SoftLineBreaks(std::string_view paragraph, std::size_t columns)
{
    std::vector<std::string> lines;
    // With zero columns the loop would remove nothing from the paragraph and never end.
    columns = std::max<std::size_t>(columns, 1);
    while (paragraph.size() > columns) {
        // One character beyond the width is searched, so a word that ends exactly at the width
        // keeps its line: at 5 columns "shale grey" breaks at index 5 into "shale" and "grey".
        const std::size_t blank = paragraph.substr(0, columns + 1).rfind(' ');
        // A word longer than the width is cut hard. A blank at index 0 is treated the same way,
        // since breaking there would give an empty line.
        if (blank == std::string_view::npos || blank == 0) {
            lines.emplace_back(paragraph.substr(0, columns));
            paragraph.remove_prefix(columns);
            continue;
        }
        lines.emplace_back(paragraph.substr(0, blank));
        paragraph.remove_prefix(blank + 1);
    }
    lines.emplace_back(paragraph);
    return lines;
}

DescriptionBox::DescriptionBox(LogWindow& owner, const gfx::Rect& place, int32_t columns,
                               const gfx::Font& font, bool upperCase)
    : edit_(new DescriptionBoxEdit(owner.surface ? &owner.surface->Widget() : nullptr, upperCase)),
      columns_(columns), upperCase_(upperCase)
{
    edit_->setAcceptRichText(false);
    edit_->setFont(gfx::ToQFont(font));
    edit_->setLineWrapMode(QTextEdit::FixedColumnWidth);
    edit_->setLineWrapColumnOrWidth(columns);
    edit_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setGeometry(gfx::ToQRect(place));
    if (owner.surface) {
        edit_->show();
        edit_->setFocus();
    }
}

DescriptionBox::~DescriptionBox()
{
    // The box may close from inside one of its own events: Qt deletes it once that has ended.
    if (!edit_)
        return;
    // Hidden at once, because a deferred delete leaves the widget alive until control returns to
    // the event loop.
    edit_->hide();
    if (edit_->parent())
        edit_->deleteLater();
    else
        delete edit_;
}

void DescriptionBox::SetText(std::string_view text)
{
    if (!edit_)
        return;
    edit_->setPlainText(gfx::FromWindows1252(text));
    // Filling is not an edit: CmSaveEditor closes an unmodified box without writing any record.
    edit_->document()->setModified(false);
}

// Inserts at the end through a cursor, past keyPressEvent, so the upper-casing has to be repeated
// here.
void DescriptionBox::Type(std::string_view text)
{
    if (!edit_)
        return;
    QTextCursor cursor = edit_->textCursor();
    cursor.movePosition(QTextCursor::End);
    const QString typed = gfx::FromWindows1252(text);
    cursor.insertText(upperCase_ ? typed.toUpper() : typed);
    edit_->setTextCursor(cursor);
}

bool DescriptionBox::Modified() const
{
    return edit_ && edit_->document()->isModified();
}

// Wraps the plain text with SoftLineBreaks at the column count given to the edit. Each newline
// ends a line, so text that ends in one yields a last empty line.
std::vector<std::string> DescriptionBox::Lines() const
{
    std::vector<std::string> lines;
    if (!edit_)
        return lines;
    const std::string text = gfx::ToWindows1252(edit_->toPlainText());
    std::string_view rest(text);
    while (true) {
        const std::size_t end = rest.find('\n');
        for (std::string& line : SoftLineBreaks(rest.substr(0, end),
                                                static_cast<std::size_t>(columns_)))
            lines.push_back(std::move(line));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}
