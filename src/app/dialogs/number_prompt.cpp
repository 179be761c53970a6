/*
 * Opens the number prompt over the log window: the log's surface becomes the dialog parent, and
 * the remaining arguments pass through unchanged.
 */
#include "app/dialogs/NumberPrompt.h"

#include <utility>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "platform/ui/dialogs/NumberPrompt.h"

std::optional<double> InputNumber(LogWindow& w, std::string_view caption, std::string_view prompt,
                                  std::string text, const NumberBox& box, int maxChars)
{
    return InputNumber(DialogParent(w.surface), caption, prompt, std::move(text), box, maxChars);
}
