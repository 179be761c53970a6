#pragma once

// The wait cursor over the whole program for the lifetime of the object, while a long file job
// runs on the interface thread. Nothing happens without a Qt application.
namespace ui {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool shown_ = false;
};

} // namespace ui
