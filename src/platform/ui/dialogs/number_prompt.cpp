/*
 * Prompts for a number with InputText, using NumberTextHolds as the check, so the dialog stays
 * open until the text fits or the user cancels.
 */
#include "platform/ui/dialogs/NumberPrompt.h"

#include "platform/ui/dialogs/InputText.h"
#include "platform/ui/dialogs/NumberBox.h"

std::optional<double> InputNumber(QWidget* parent, std::string_view caption,
                                  std::string_view prompt, std::string text, const NumberBox& box,
                                  int maxChars)
{
    const auto holds = [&box](const std::string& typed) { return NumberTextHolds(typed, box); };
    if (!ui::InputText(parent, caption, prompt, text, maxChars, holds))
        return std::nullopt;
    // Blank text that the box allows gives nullopt too, just like a cancel.
    return NumberInBox(text, box);
}
