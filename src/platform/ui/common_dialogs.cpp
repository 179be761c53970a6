/*
 * Turns requests for a file or a colour into Qt's modal dialogs, or passes them to whichever host
 * is installed instead. The free functions look the host up at the moment of the call, so a swap
 * takes effect from the next request. Filters and colours are converted on the way into Qt, and
 * colours again on the way back. The installed host is a plain global without a lock.
 */
#include "platform/ui/CommonDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

namespace ui {
namespace {

QColor ToQColor(uint32_t colour)
{
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
    // dropped.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

uint32_t FromQColor(const QColor& colour)
{
    return static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8 |
           static_cast<uint32_t>(colour.blue()) << 16;
}

// "Tops Files (*.topx)|*.topx|" becomes "Tops Files (*.topx)": Qt takes the patterns from the
// description's parentheses, so each pair gives its pattern there.
QString QtFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // A trailing '|' leaves an empty last part; "A|*.a|" splits into three, and i + 1 < 3 stops
    // after the one pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // Qt separates patterns by spaces: "*.a;*.b" becomes "*.a *.b".
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        if (!description.contains('('))
            description += " (" + patterns + ")";
        filters << description;
    }
    return filters.join(";;");
}

class QtCommonDialogHost final : public CommonDialogHost {
public:
    std::optional<std::string> OpenFile(const OpenFileRequest& request) override
    {
        QFileDialog dialog(QApplication::activeWindow(), {}, QString::fromStdString(request.folder),
                           QtFilter(request.filter));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front().toStdString();
    }

    std::optional<uint32_t> ChooseColour(uint32_t initial, CustomColours& custom) override
    {
        for (std::size_t i = 0; i < custom.size(); ++i)
            QColorDialog::setCustomColor(static_cast<int>(i), ToQColor(custom[i]));
        const QColor chosen = QColorDialog::getColor(ToQColor(initial),
                                                     QApplication::activeWindow());
        // Copied back before the cancel check, so custom colours edited in a cancelled dialog
        // still reach the caller.
        for (std::size_t i = 0; i < custom.size(); ++i)
            custom[i] = FromQColor(QColorDialog::customColor(static_cast<int>(i)));
        // Qt answers a cancelled choice with an invalid colour.
        if (!chosen.isValid())
            return std::nullopt;
        return FromQColor(chosen);
    }
};

QtCommonDialogHost& QtCommonDialogs()
{
    static QtCommonDialogHost host;
    return host;
}

CommonDialogHost* installedCommonDialogHost = nullptr;

CommonDialogHost& CommonDialogs() { return installedCommonDialogHost ? *installedCommonDialogHost : QtCommonDialogs(); }

} // namespace

CommonDialogHost* SetCommonDialogHost(CommonDialogHost* host)
{
    // Null here means the Qt host was in use; passing it back restores that. The host is not owned
    // and must outlive its installation.
    CommonDialogHost* previous = installedCommonDialogHost;
    installedCommonDialogHost = host;
    return previous;
}

std::optional<std::string> GetOpenFileName(const OpenFileRequest& request)
{
    return CommonDialogs().OpenFile(request);
}

std::optional<uint32_t> ChooseColour(uint32_t initial, CustomColours& custom)
{
    return CommonDialogs().ChooseColour(initial, custom);
}

} // namespace ui
