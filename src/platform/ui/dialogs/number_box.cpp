/*
 * Decides whether typed text is a number that a NumberBox allows, and tells the user when it is
 * not. NumberInBox parses and tests, NumberTextFits lets blank text through where the box permits
 * it, and the functions above them add the message and put the focus back. The Typed checks leave
 * the range out; the Holds checks include it.
 */
#include "platform/ui/dialogs/NumberBox.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

// Empty text counts as blank too.
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// With "," among the marks, "1,250" becomes "1250" before it is parsed.
std::string WithoutMarks(std::string_view text, std::string_view marks)
{
    std::string kept;
    for (const char c : text) {
        if (marks.find(c) == std::string_view::npos)
            kept += c;
    }
    return kept;
}

} // namespace

std::optional<double> TypedNumberOnly(std::string_view text)
{
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string terminated(text);
    const char* start = terminated.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    // end stays at start when no number was found. The finite test turns away "inf", "nan" and
    // overflow such as "1e999".
    if (end == start || !std::isfinite(value))
        return std::nullopt;
    // Only blanks may follow the number: "12 " passes, "12 kg" does not.
    for (const char* rest = end; *rest != '\0'; ++rest) {
        if (*rest != ' ' && *rest != '\t')
            return std::nullopt;
    }
    return value;
}

std::optional<double> NumberInBox(std::string_view text, const NumberBox& box)
{
    const std::optional<double> value = TypedNumberOnly(WithoutMarks(text, box.marks));
    // Both bounds are themselves allowed. A whole box judges the value, not the spelling, so "3.0"
    // passes and "3.5" fails.
    if (!value || *value < box.lowest || *value > box.highest ||
        (box.whole && *value != std::trunc(*value)))
        return std::nullopt;
    return value;
}

bool NumberTextFits(std::string_view text, const NumberBox& box)
{
    return (box.blankAllowed && IsBlank(text)) || NumberInBox(text, box).has_value();
}

std::string NumberBoxRefusal(const NumberBox& box)
{
    char range[96];
    std::snprintf(range, sizeof range, " must be a %s from %.10g to %.10g",
                  box.whole ? "whole number" : "number", box.lowest, box.highest);
    return std::string(box.name) + range;
}

bool NumberTextHolds(std::string_view text, const NumberBox& box)
{
    if (NumberTextFits(text, box))
        return true;
    ui::MessageBox(NumberBoxRefusal(box), kNumberBoxCaption);
    return false;
}

bool NumberTextTyped(std::string_view text, const NumberBox& box)
{
    // Infinite bounds let any finite number through, while the whole and blank rules still apply.
    // The message below uses the original box, so it names the real range.
    NumberBox anyRange = box;
    anyRange.lowest = -HUGE_VAL;
    anyRange.highest = HUGE_VAL;
    if (NumberTextFits(text, anyRange))
        return true;
    ui::MessageBox(NumberBoxRefusal(box), kNumberBoxCaption);
    return false;
}

bool NumberBoxTyped(ui::Dialog& dialog, const NumberBox& box)
{
    if (NumberTextTyped(dialog.GetText(box.id), box))
        return true;
    dialog.SetFocus(box.id);
    return false;
}

bool NumberBoxHolds(ui::Dialog& dialog, const NumberBox& box)
{
    if (NumberTextHolds(dialog.GetText(box.id), box))
        return true;
    dialog.SetFocus(box.id);
    return false;
}
