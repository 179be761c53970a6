#pragma once

#include <string>
#include <string_view>

class QFont;
class QPlainTextEdit;

// The text of a multi-line memo box with its line breaks as the old edit control's format-lines
// gave them: a line the box wraps ends in "\r\r\n" (a soft break), a typed line in "\r\n". The
// painters split memos at either, so a memo keeps the lines the box showed.
std::string TextWithSoftBreaks(const QPlainTextEdit& edit);
// The same for a text (Windows-1252, CR LF lines) in a box `width` pixels wide showing `font`,
// wrapped as the box wraps: after the last blank that fits, or within a word wider than the box.
std::string TextWithSoftBreaks(std::string_view text, const QFont& font, int width);
// The text of a dialog's multi-line edit with the soft breaks its box gives it, worked out
// from the box's place, frame, scroll bar and margins, so that it holds also while the dialog is
// not on the screen.
std::string EditTextWithSoftBreaks(const QPlainTextEdit& edit);
// The text with its soft breaks taken out, as a box shows it again to wrap it anew.
std::string WithoutSoftBreaks(std::string_view text);
