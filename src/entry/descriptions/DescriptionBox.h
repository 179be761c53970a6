#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/WidgetPointer.h"

class LogWindow;
class QTextEdit;

// The large description box: a multi-line edit over the description column that shows the
// five-inch lines of the record window, one a line. Text typed past the line width flows on to
// the next line as the box shows it (a soft line break), and every shown line is one record's.
class DescriptionBox {
public:
    // Over `place` in the log view; the box has the keyboard. Without a window the box still
    // holds and wraps its text.
    DescriptionBox(LogWindow& owner, const gfx::Rect& place, int32_t columns, const gfx::Font& font,
                   bool upperCase);
    ~DescriptionBox();
    DescriptionBox(const DescriptionBox&) = delete;
    DescriptionBox& operator=(const DescriptionBox&) = delete;

    // The box's text, replaced whole; the box counts as unchanged afterwards.
    void SetText(std::string_view text);
    // Types the text at the end, as the keyboard would (upper case when the box is so styled).
    void Type(std::string_view text);
    bool Modified() const;
    // The lines as the box shows them: each paragraph broken at the line width, after the last
    // blank that fits, or within a word longer than the line.
    std::vector<std::string> Lines() const;

private:
    // The log view deletes the box with itself when it goes first.
    ui::WidgetPointer<QTextEdit> edit_;
    int32_t columns_;
    bool upperCase_;
};

// One paragraph broken into the box's lines of at most `columns` characters.
std::vector<std::string> SoftLineBreaks(std::string_view paragraph, std::size_t columns);
