#pragma once

// The Qt side of dialog layout, for the dialog base's own source files: dialogs give their
// controls' places in dialog units and never see the pixels.

#include <QFont>
#include <QRect>

// Dialog units: a quarter of the dialog font's average character width across, an eighth of its
// height down, so a dialog keeps its proportions with whatever font it gets.
namespace ui {

struct DialogUnits {
    int charWidth;  // average width of "A".."Z" "a".."z", rounded
    int charHeight; // ascent + descent

    static DialogUnits OfFont(const QFont& font);

    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    QRect ToPixels(int x, int y, int w, int h) const;
};

// The dialog's font: point sizes at 96 pixels per inch as the resources were laid out for, and a
// fixed-pitch fall-back for the fixed-pitch faces.
QFont DialogFont(const char* face, int pointSize);

} // namespace ui
