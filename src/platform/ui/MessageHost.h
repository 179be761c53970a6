#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"
#include "platform/ui/StandardIds.h"

// Message boxes and the beep. Every call of the program goes through ui::MessageBox, which hands
// it to the installed host: the Qt host on screen, a recording host in tests.
namespace ui {

// Button sets and icons, combined with |.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_BUTTONMASK = 0x0F;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONMASK = 0xF0;
// The second button answers Enter: a question whose Yes destroys something asks it this way.
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;

class MessageHost {
public:
    virtual ~MessageHost() = default;
    // Texts are Windows-1252. Answers IDOK, IDCANCEL, IDYES or IDNO.
    virtual int Show(std::string_view text, std::string_view caption, unsigned type) = 0;
    virtual void Beep() = 0;
};

// Installs a host (nullptr restores the Qt host) and returns the one it replaces.
MessageHost* SetMessageHost(MessageHost* host);

int MessageBox(std::string_view text, std::string_view caption, unsigned type = MB_OK);

// What a window manager's frame adds around a window's own area: the title bar above it and
// the borders; none without a window manager.
struct FrameMargins {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// Where a box whose own area is of the given size goes, in screen pixels, when a dialog asks it:
// its frame clear of the dialog's frame, below it, else above, right or left of it, whichever
// side the screen has room on. A dialog with no room around it keeps its buttons (keepClear) in
// view: the box stands at the screen's bottom, top, left or right edge, the first where its frame
// covers none of them. The answer is the box's own area, inside its frame.
gfx::Rect MessageBoxBeside(const gfx::Rect& dialog, gfx::Size box, const FrameMargins& frame,
                           const gfx::Rect& screen, std::span<const gfx::Rect> keepClear = {});
void Beep();

} // namespace ui
