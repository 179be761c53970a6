#pragma once

#include <string_view>

#include "platform/ui/StandardIds.h"

// Message boxes and the beep. Every call of the program goes through ui::MessageBox, which hands
// it to the installed host: the screen's boxes in the program (ScreenMessages.h), a recording
// host in tests. The calls need no Qt, so the well store and the tools over it make them too.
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

// Installs a host (nullptr: none) and returns the one it replaces. With no host a box is written
// to the standard error and takes the answer of a box closed without a choice: a program with no
// screen never waits for a click that cannot come.
MessageHost* SetMessageHost(MessageHost* host);

int MessageBox(std::string_view text, std::string_view caption, unsigned type = MB_OK);
void Beep();

// A step of work that must never wait for the logger (a step of the data's intake) holds one
// of these while it runs: no box may be shown meanwhile, what the step has to tell is queued for
// the logger instead. Steps nest. The hosts check it where boxes are made (a test's host fails
// the test); the screen's still shows a box rather than lose its words.
class NoWaitingBoxes {
public:
    NoWaitingBoxes();
    ~NoWaitingBoxes();
    NoWaitingBoxes(const NoWaitingBoxes&) = delete;
    NoWaitingBoxes& operator=(const NoWaitingBoxes&) = delete;
};
// False while a NoWaitingBoxes scope is open.
bool BoxesMayWait();

// The answer of a box closed without a choice (Escape, the window's close box): Cancel where
// the box has it, else No, else OK.
int ClosedBoxAnswer(unsigned type);

} // namespace ui
