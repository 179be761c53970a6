#include "app/dialogs/NumberPrompt.h"

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "platform/ui/dialogs/InputText.h"
#include "platform/ui/dialogs/NumberBox.h"

std::optional<double> InputNumber(LogWindow& w, std::string_view caption, std::string_view prompt,
                                  std::string text, const NumberBox& box, int maxChars)
{
    for (;;) {
        if (!ui::InputText(DialogParent(w.surface), caption, prompt, text, maxChars))
            return std::nullopt;
        if (NumberTextHolds(text, box))
            return NumberInBox(text, box);
    }
}
