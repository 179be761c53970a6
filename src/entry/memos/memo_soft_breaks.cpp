// The soft line breaks of the memo boxes: the lines a box wraps, written into the memo text.
#include "entry/memos/MemoSoftBreaks.h"

#include <QPlainTextEdit>
#include <QStyle>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "platform/gfx/Windows1252.h"
#include "platform/ui/DisplayText.h"

// Takes the wrapping from the layout the box already has. Paragraphs are joined by "\r\n" and
// wrapped lines by "\r\r\n", which lets WithoutSoftBreaks tell them apart later.
std::string TextWithSoftBreaks(const QPlainTextEdit& edit)
{
    std::string text;
    const QTextDocument* document = edit.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            text += "\r\n";
        const QString shown = block.text();
        const QTextLayout* layout = block.layout();
        const int lines = layout ? layout->lineCount() : 0;
        // A paragraph with no layout or no laid out lines also comes here, and is written whole
        // instead of being lost.
        if (lines <= 1) {
            text += gfx::ToWindows1252(shown);
            continue;
        }
        for (int i = 0; i < lines; ++i) {
            const QTextLine line = layout->lineAt(i);
            if (i > 0)
                text += "\r\r\n";
            text += gfx::ToWindows1252(shown.mid(line.textStart(), line.textLength()));
        }
    }
    return text;
}

// Wraps by font and width alone, without a widget. Old soft breaks are removed first, or they
// would remain as breaks beside the new ones.
std::string TextWithSoftBreaks(std::string_view text, const QFont& font, int width)
{
    const QStringList paragraphs = ui::DisplayText(WithoutSoftBreaks(text)).split(QChar('\n'));
    std::string broken;
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        if (p > 0)
            broken += "\r\n";
        const QString& paragraph = paragraphs[p];
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where this line ends, so it must be set before the next
            // createLine. A box too narrow for its margins could give zero or less, hence the
            // minimum of 1.
            line.setLineWidth(std::max(width, 1));
            if (lines++ > 0)
                broken += "\r\r\n";
            broken += gfx::ToWindows1252(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return broken;
}

std::string EditTextWithSoftBreaks(const QPlainTextEdit& edit)
{
    // A box 200 wide with frame 1 and margin 4 leaves 200 - 2 - 8 = 190 for text; a permanent
    // scroll bar of 16 would make it 174.
    int width = edit.width() - 2 * edit.frameWidth() -
                2 * static_cast<int>(edit.document()->documentMargin());
    if (edit.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width -= edit.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &edit);
    return TextWithSoftBreaks(ui::WindowsLines(edit.toPlainText()), edit.font(), width);
}

std::string WithoutSoftBreaks(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "\r\r\n") {
            // With the loop's own step this passes all three characters: "ab\r\r\ncd" becomes
            // "abcd", while a plain "\r\n" is kept.
            i += 2;
            continue;
        }
        plain += text[i];
    }
    return plain;
}
