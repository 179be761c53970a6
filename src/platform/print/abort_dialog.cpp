// The abort dialog of a print job: Qt's progress dialog with a Cancel button on screen, or the
// host a test installed.
#include "platform/print/AbortDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <memory>

namespace print {
namespace {

class QtAbortDialogHost final : public AbortDialogHost {
public:
    void JobStarted(std::string_view title) override
    {
        dialog_ = std::make_unique<QProgressDialog>(
            QStringLiteral("Printing %1").arg(QString::fromLatin1(title.data(), title.size())),
            QStringLiteral("Cancel"), 0, 0);
        dialog_->setMinimumDuration(0);
        dialog_->show();
    }

    bool UserCancelled(int) override
    {
        if (!dialog_)
            return false;
        // The job runs on the interface thread: the dialog hears its Cancel button only here.
        QCoreApplication::processEvents();
        return dialog_->wasCanceled();
    }

    void JobEnded() override { dialog_.reset(); }

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

AbortDialogHost* installedAbortDialogHost = nullptr;

} // namespace

AbortDialogHost* SetAbortDialogHost(AbortDialogHost* host)
{
    AbortDialogHost* previous = installedAbortDialogHost;
    installedAbortDialogHost = host;
    return previous;
}

AbortDialogHost& InstalledAbortDialog()
{
    static QtAbortDialogHost qtHost;
    return installedAbortDialogHost ? *installedAbortDialogHost : qtHost;
}

} // namespace print
