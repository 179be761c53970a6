/*
 * Translates Qt key codes into virtual-key codes, by arithmetic where both sides run in sequence
 * and by a table for the rest.
 */
#include "platform/ui/VirtualKeys.h"

#include <Qt>

namespace ui {

std::uint32_t VirtualKeyFromQt(int qtKey)
{
    // Letters and digits share their codes with the upper-case characters.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<std::uint32_t>(qtKey);
    // Both sets number the function keys in a row, so F5 is VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + static_cast<std::uint32_t>(qtKey - Qt::Key_F1);

    struct Pair {
        int qt;
        std::uint32_t vk;
    };
    // The main Return key and the keypad's Enter both give VK_RETURN, so callers can't tell them
    // apart.
    static constexpr Pair kKeys[] = {
        {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Return, VK_RETURN},
        {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},     {Qt::Key_Control, VK_CONTROL},
        {Qt::Key_Alt, VK_MENU},       {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
        {Qt::Key_PageUp, VK_PRIOR},   {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
        {Qt::Key_Home, VK_HOME},      {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
        {Qt::Key_Right, VK_RIGHT},    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT},
        {Qt::Key_Delete, VK_DELETE},
    };
    for (const Pair& p : kKeys)
        if (p.qt == qtKey)
            return p.vk;
    // A key with no entry gives 0, which callers must not take for a key.
    return 0;
}

} // namespace ui
