#pragma once

namespace ui {

class Dialog;

// Runs modal dialogs. On screen that is Qt's modal loop; tests install a scripted host instead,
// which fills and presses the real dialog without blocking.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Runs `dialog` (already set up) until it has ended; answers its result.
    virtual int RunModal(Dialog& dialog) = 0;
};

// Installs a host (nullptr restores the Qt host) and returns the one it replaces.
DialogHost* SetDialogHost(DialogHost* host);
DialogHost& CurrentDialogHost();

} // namespace ui
