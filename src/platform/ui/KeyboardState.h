#pragma once

// The state of the keyboard's modifier keys at the moment a handler asks, as the scroll and key
// handlers read it for their Ctrl variants.
bool ControlKeyDown();

// While one exists, ControlKeyDown answers true: tests hold Ctrl down with it.
class HeldControlKey {
public:
    HeldControlKey();
    ~HeldControlKey();
    HeldControlKey(const HeldControlKey&) = delete;
    HeldControlKey& operator=(const HeldControlKey&) = delete;
};

// The same for Shift, which the description editor reads with Tab.
bool ShiftKeyDown();

class HeldShiftKey {
public:
    HeldShiftKey();
    ~HeldShiftKey();
    HeldShiftKey(const HeldShiftKey&) = delete;
    HeldShiftKey& operator=(const HeldShiftKey&) = delete;
};
