#pragma once

#include <cstdint>

// A menu as its resource lists it: a flat table in which a popup's items follow its MenuPopup
// entry up to the matching MenuEnd, so popups nest as deep as they need. A text may carry the
// key name after a tab ("&Open...\tCtrl+O"), shown at the right of the item; the key itself is
// bound by the accelerator table. An item the program puts in only when it applies keeps its
// place in the table too, so no order of adding and removing moves the items around it.
namespace ui {

enum class MenuEntryKind { Item, Separator, Popup, End };

enum MenuFlag : std::uint32_t {
    MenuChecked = 1u << 0,
    MenuGrayed = 1u << 1,
    MenuLeftOut = 1u << 2, // left out by the loading; MenuBar::PutInPlace puts it in
    // The text is a file path (the system's UTF-8), shown as the title bar shows it, every
    // character its own ('&' no accelerator mark).
    MenuPathText = 1u << 3,
};

struct MenuEntry {
    MenuEntryKind kind;
    int id;
    const char* text;
    std::uint32_t flags;
};

constexpr MenuEntry MenuItem(int id, const char* text, std::uint32_t flags = 0)
{
    return {MenuEntryKind::Item, id, text, flags};
}
// The place of an item that is left out until the program puts it in.
constexpr MenuEntry MenuPlace(int id, const char* text) { return MenuItem(id, text, MenuLeftOut); }
constexpr MenuEntry MenuSeparator() { return {MenuEntryKind::Separator, 0, "", 0}; }
constexpr MenuEntry MenuPopup(const char* text, std::uint32_t flags = 0)
{
    return {MenuEntryKind::Popup, 0, text, flags};
}
constexpr MenuEntry MenuEnd() { return {MenuEntryKind::End, 0, "", 0}; }

// An accelerator: the command `id` is sent when `keys` are pressed in the window. Keys are
// written as Qt writes them: "Alt+D", "Ctrl+Shift+F5".
struct AccelEntry {
    int id;
    const char* keys;
};

} // namespace ui
