/*
 * Lets callers with a fixed character buffer use the string-based text prompt, with the buffer
 * supplying the starting text and receiving the answer.
 */
#include <algorithm>
#include <cstring>

#include "common/DialogParent.h"
#include "app/LogWindow.h"
#include "platform/ui/dialogs/InputText.h"

int LogWindow::InputText(std::string_view caption, std::string_view prompt, char* buffer,
                         std::size_t bufferSize)
{
    if (!buffer || bufferSize == 0)
        return 0;
    // strnlen stops at the buffer's end even without a terminator.
    std::string text(buffer, strnlen(buffer, bufferSize));
    if (!ui::InputText(DialogParent(surface), caption, prompt, text,
                       static_cast<int>(bufferSize) - 1)) {
        buffer[0] = '\0';
        return 0;
    }
    const std::size_t length = std::min(text.size(), bufferSize - 1);
    text.copy(buffer, length);
    buffer[length] = '\0';
    return 1;
}
