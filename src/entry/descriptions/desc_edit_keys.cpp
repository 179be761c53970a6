// The description editor's keys: typing within the line's limit, deleting, and the caret moving
// over the line and from line to line. Every key ends with the caret placed and a repaint.
#include "entry/DescEdit.h"

#include <algorithm>
#include <cctype>

#include "app/LogWindow.h"
#include "platform/ui/KeyboardState.h"
#include "entry/InPlaceEditorKeys.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"

namespace {

// Backspace, Tab and Return as character codes, told apart from the virtual keys by the
// isCharacter argument.
constexpr uint32_t kBackspaceCharacter = 8;
constexpr uint32_t kTabCharacter = 9;
constexpr uint32_t kReturnCharacter = 13;
// Shift+Tab lets the line take one character more, and the plate font that many pixels.
constexpr int32_t kWidenedPixels = 10;

} // namespace

// Handles both key presses and typed characters. The line reference is taken once at the top;
// MoveDown can grow the line store and leave it dangling, so it must not be used after the switch.
void DescEdit::HandleKey(uint32_t key, int isCharacter)
{
    if (PassKeyToRigClock(owner_, key))
        return;
    std::string& line = Line(currentLine_);
    const auto length = static_cast<int32_t>(line.size());
    // The column is used as an index into the line below, so it is first brought within the text.
    caretColumn_ = std::clamp(caretColumn_, 0, length);

    if (isCharacter != 0) {
        switch (key) {
        // The VK_BACK key press does the erasing; acting on the character as well would erase
        // twice.
        case kBackspaceCharacter: break;
        case kTabCharacter:
            if (ShiftKeyDown()) {
                // The widening is counted from the base values, so pressing Shift+Tab again adds
                // nothing: a limit of 23 becomes 24 and stays 24. It ends when the caret changes
                // lines.
                currentLimit_ = baseLimit_ + 1;
                pixelLimit_ = pixelLimitReset_ + kWidenedPixels;
            }
            break;
        case kReturnCharacter: return;
        default: TypeCharacter(key); break;
        }
        PlaceCaret();
        return;
    }

    switch (key) {
    case ui::VK_BACK:
        // Backspace at the start of a line does not join it to the line above. A refused erase
        // also sets newLine_, so the next character typed may give the line its row again.
        if (caretColumn_ == 0 || length == 0 || ReadOnlyLine(currentLine_)) {
            ui::Beep();
            newLine_ = true;
            break;
        }
        line.erase(static_cast<std::size_t>(--caretColumn_), 1);
        break;
    case ui::VK_DELETE:
        if (length == 0 || ReadOnlyLine(currentLine_)) {
            ui::Beep();
            newLine_ = true;
            break;
        }
        if (caretColumn_ < length)
            line.erase(static_cast<std::size_t>(caretColumn_), 1);
        break;
    case ui::VK_RETURN:
    case ui::VK_DOWN: MoveDown(); break;
    case ui::VK_UP: MoveUp(); break;
    case ui::VK_HOME: caretColumn_ = 0; break;
    case ui::VK_END: caretColumn_ = length; break;
    case ui::VK_LEFT:
        if (caretColumn_ == 0)
            ui::Beep();
        else
            --caretColumn_;
        break;
    case ui::VK_RIGHT: {
        // Measures the text including the character the caret would step over, as a position from
        // the left of the description track.
        const bool pastPlateEdge =
            plateFont_ && geometry_.Tracks().descriptionTrackX +
                                  TextWidth(std::string_view(line).substr(
                                      0, static_cast<std::size_t>(caretColumn_) + 1)) >
                              pixelLimit_;
        if (caretColumn_ >= currentLimit_ || caretColumn_ >= length || pastPlateEdge)
            ui::Beep();
        else
            ++caretColumn_;
        break;
    }
    case ui::VK_ESCAPE:
        // The cancel deletes this editor.
        owner_.CmCancelEditor();
        // Leaving the switch normally would run PlaceCaret on the deleted editor.
        return;
    default: break;
    }
    PlaceCaret();
}

void DescEdit::TypeCharacter(uint32_t character)
{
    std::string& line = Line(currentLine_);
    const auto length = static_cast<int32_t>(line.size());
    // The width is measured before the new character is added, so the last one accepted may reach
    // past the edge.
    const bool overPlateEdge =
        plateFont_ && geometry_.Tracks().descriptionTrackX + TextWidth(line) > pixelLimit_;
    if (length >= currentLimit_ || overPlateEdge || ReadOnlyLine(currentLine_) || character > 0xFF) {
        ui::Beep();
        return;
    }
    if (newLine_ && currentLine_ > 0) {
        // A line that was empty takes the row below the line above once it gets text.
        const int32_t above = LineY(currentLine_ - 1);
        if (above != kUnknownY)
            SetLineY(currentLine_, above + spacing_);
        laidOutLine_ = std::max(laidOutLine_, currentLine_);
        highestTypedLine_ = std::max(highestTypedLine_, currentLine_);
    }
    newLine_ = false;
    // toupper needs a value in the unsigned char range; a negative char would be undefined.
    auto typed = static_cast<unsigned char>(character);
    if (owner_.Options().upperCaseDescriptions)
        typed = static_cast<unsigned char>(std::toupper(typed));
    line.insert(line.begin() + caretColumn_, static_cast<char>(typed));
    ++caretColumn_;
}

void DescEdit::MoveDown()
{
    if (currentLine_ > lineCount_) {
        ui::Beep();
        return;
    }
    const int32_t below = LineY(currentLine_) + spacing_;
    const int32_t next = currentLine_ + 1;
    // A line not yet laid out goes directly below this one. One that has a row is only ever pushed
    // down: with this line at 200 and a spacing of 16, a next line at 200 moves to 216, and one at
    // 264 stays.
    if (next > laidOutLine_) {
        SetLineY(next, below);
        laidOutLine_ = next;
    } else {
        SetLineY(next, std::max(LineY(next), below));
    }
    currentLine_ = next;
    highestVisitedLine_ = std::max(highestVisitedLine_, next);
    caretColumn_ = static_cast<int32_t>(LineText(next).size());
    newLine_ = LineText(next).empty();
    ResetLimits();
}

// Moves to the end of the line above without changing any rows.
void DescEdit::MoveUp()
{
    if (currentLine_ == 0) {
        ui::Beep();
        return;
    }
    --currentLine_;
    caretColumn_ = static_cast<int32_t>(LineText(currentLine_).size());
    ResetLimits();
}

void DescEdit::ResetLimits()
{
    currentLimit_ = baseLimit_;
    pixelLimit_ = pixelLimitReset_;
}

// The caret's x follows from the measured width of the text to its left, so this must run after
// every change to the line or column.
void DescEdit::PlaceCaret()
{
    const std::string_view line = LineText(currentLine_);
    const int32_t extent =
        TextWidth(line.substr(0, std::min(line.size(), static_cast<std::size_t>(caretColumn_))));
    const int32_t y = LineY(currentLine_);
    caret_.SetPosition(textX_ + extent, (plateFont_ ? y + 1 : y + 3));
    owner_.InvalidateWindow(false);
}
