#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"
#include "platform/ui/WidgetPointer.h"

class ChartDlg;
class QLineEdit;

// The edit that types a note onto the gas chart: 140 x 20 pixels at its place in the window, at
// most 19 characters. Enter and Escape go to the chart, which stores or drops the note.
class ChartNoteEdit {
public:
    static constexpr int kWidth = 140;
    static constexpr int kHeight = 20;
    static constexpr int kMostCharacters = 19;

    // Shown on the chart with the keyboard.
    ChartNoteEdit(ChartDlg& chart, const gfx::Point& at, std::string_view text);
    ~ChartNoteEdit();
    ChartNoteEdit(const ChartNoteEdit&) = delete;
    ChartNoteEdit& operator=(const ChartNoteEdit&) = delete;

    gfx::Point Place() const;
    std::string Text() const;
    // The edit's box on the chart, which takes the keys.
    QLineEdit* Box() const;

private:
    class KeyBox;

    // The chart deletes the box with itself when it goes first.
    ui::WidgetPointer<QLineEdit> box_;
};
