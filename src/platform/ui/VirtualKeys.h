#pragma once

#include <cstdint>

// Key, mouse and scroll codes as the window handlers were written for them: a key press arrives
// as a virtual-key number, a mouse event with its button and modifier flags, a scroll bar action
// as a scroll code.
namespace ui {

enum VirtualKey : std::uint32_t {
    VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
    VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22,
    VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28,
    VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_ADD = 0x6B, VK_F1 = 0x70,
};

// Modifier and button flags of mouse messages.
enum MouseKeys : std::uint32_t {
    MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
};

enum ScrollCode : std::uint32_t {
    SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2,
    SB_PAGELEFT = 2, SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5,
    SB_TOP = 6, SB_LEFT = 6, SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8,
};

// The virtual key of a Qt key (Qt::Key); 0 for keys the program has no code for.
std::uint32_t VirtualKeyFromQt(int qtKey);

} // namespace ui
