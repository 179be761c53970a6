/*
 * Tests the text of one edit box against its range and reports a refusal; it stores nothing, so
 * callers read the value themselves.
 */
#include "app/dialogs/NumberBox.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/FormatText.h"
#include "wits/text/TypedNumbers.h"

bool NumberBoxHolds(ui::Dialog& dialog, const NumberBox& box)
{
    const std::string text = dialog.GetText(box.id);
    if (box.blankAllowed && text.find_first_not_of(" \t") == std::string::npos)
        return true;
    const std::optional<double> value = TypedNumberOnly(text);
    // For a whole-number box, 12.5 fails because truncation changes it, while 12.0 passes. Both
    // ends of the range are accepted.
    if (value && *value >= box.lowest && *value <= box.highest &&
        (!box.whole || *value == std::trunc(*value)))
        return true;
    const std::string name(box.name);
    ui::MessageBox(FormatText("%s must be a %s from %.10g to %.10g", name.c_str(),
                              box.whole ? "whole number" : "number", box.lowest, box.highest),
                   "Invalid Entry");
    dialog.SetFocus(box.id);
    return false;
}
