#include "platform/ui/DialogHost.h"

#include "platform/ui/Dialog.h"

namespace ui {
namespace {

class QtDialogHost final : public DialogHost {
public:
    int RunModal(Dialog& dialog) override
    {
        // A SetupWindow that ended the dialog leaves nothing to run.
        if (!dialog.Ended())
            dialog.exec();
        return dialog.Ended() ? dialog.Result() : IDCANCEL;
    }
};

DialogHost* g_host = nullptr;

} // namespace

DialogHost* SetDialogHost(DialogHost* host)
{
    DialogHost* previous = g_host;
    g_host = host;
    return previous;
}

DialogHost& CurrentDialogHost()
{
    static QtDialogHost qtHost;
    return g_host ? *g_host : qtHost;
}

} // namespace ui
