#pragma once

// The one rule of the program's number boxes: text that is not a number in the box's range is
// refused with a message naming the box and the range, the stored value stays, the typed text
// stays in the box and the focus goes back to it.
#include <optional>
#include <string>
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
    // Characters the box may show beside its number that are no part of it (the foot mark and
    // thousands commas of a header's depths and elevations).
    std::string_view marks = {};
};

// The number a text holds when its whole text, blanks around it aside, is one finite decimal
// number; nothing for an empty text, letters, or a number with anything after it. Number boxes
// refuse such text instead of taking it as 0.
std::optional<double> TypedNumberOnly(std::string_view text);

// The number `text` holds under the box's rule (its marks dropped), when it is one in the box's
// range; nothing otherwise, and nothing for a blank text.
std::optional<double> NumberInBox(std::string_view text, const NumberBox& box);
// Whether `text` passes the box's rule: a number in range, or blank where blank is allowed.
bool NumberTextFits(std::string_view text, const NumberBox& box);
// What a refused box is told: "<name> must be a number from <lowest> to <highest>", and the
// caption it is told under.
std::string NumberBoxRefusal(const NumberBox& box);
inline constexpr std::string_view kNumberBoxCaption = "Invalid Entry";

// True when the box holds a number in its range; otherwise says so, puts the focus in the box
// and answers false.
bool NumberBoxHolds(ui::Dialog& dialog, const NumberBox& box);
// The same rule for a number typed where no dialog control holds it (an editor drawn on the
// log, a prompt): true when it fits, otherwise the refusal is shown and the answer is false.
bool NumberTextHolds(std::string_view text, const NumberBox& box);
// The rule's first half, for boxes whose range has a message of its own: true when the text is
// a number of the box's kind wherever it falls, otherwise the box's refusal is shown.
bool NumberTextTyped(std::string_view text, const NumberBox& box);
bool NumberBoxTyped(ui::Dialog& dialog, const NumberBox& box);
