#pragma once

// A widget of the gas chart window's own, for the chart's source files that work with Qt.

#include <QLineEdit>

#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"

class ChartDlg;

// The edit that types a note onto the gas chart: 140 x 20 pixels at its place in the window, at
// most 19 characters. Enter and Escape go to the chart, which stores or drops the note.
class ChartNoteEdit final : public QLineEdit {
public:
    static constexpr int kWidth = 140;
    static constexpr int kHeight = 20;
    static constexpr int kMostCharacters = 19;

    ChartNoteEdit(ChartDlg& chart, const gfx::Point& at, std::string_view text);

    gfx::Point Place() const;
    std::string Text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ChartDlg& chart_;
};
