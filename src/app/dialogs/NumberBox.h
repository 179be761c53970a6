#pragma once

// The one rule of the program's number boxes: text that is not a number in the box's range is
// refused with a message naming the box and the range, the stored value stays and the focus
// goes back to the box.
#include <string_view>

namespace ui {
class Dialog;
}

struct NumberBox {
    int id;                 // the edit control
    std::string_view name;  // as the dialog labels it
    double lowest;
    double highest;
    bool whole;             // only whole numbers
    bool blankAllowed = false; // an empty box stands for "not given"
};

// True when the box holds a number in its range; otherwise says so, puts the focus in the box
// and answers false.
bool NumberBoxHolds(ui::Dialog& dialog, const NumberBox& box);
