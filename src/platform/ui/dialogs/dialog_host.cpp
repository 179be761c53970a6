/*
 * Runs modal dialogs through a replaceable host: the installed one, or a built-in host that uses
 * Qt's own modal loop.
 */
#include "platform/ui/dialogs/DialogHost.h"

#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogWindow.h"

namespace ui {
namespace {

class QtDialogHost final : public DialogHost {
public:
    int RunModal(Dialog& dialog) override
    {
        // A SetupWindow that ended the dialog leaves nothing to run.
        if (!dialog.Ended())
            static_cast<QDialog*>(dialog.Window())->exec();
        // A loop that returns without the dialog having ended counts as a cancel.
        return dialog.Ended() ? dialog.Result() : IDCANCEL;
    }
};

DialogHost* installedDialogHost = nullptr;

} // namespace

// The host is not owned and must outlive its use here; null brings back the built-in one.
DialogHost* SetDialogHost(DialogHost* host)
{
    DialogHost* previous = installedDialogHost;
    installedDialogHost = host;
    return previous;
}

DialogHost& CurrentDialogHost()
{
    static QtDialogHost qtHost;
    return installedDialogHost ? *installedDialogHost : qtHost;
}

} // namespace ui
