/*
 * Puts up the file and colour choosers through a host that can be swapped. Each public function
 * looks the host up at the moment of the call, so a newly installed one serves the next request;
 * with none installed, the Qt host answers. That host turns filters, packed colours and strings
 * into Qt's forms, runs a modal dialog over the active window and converts the answer back, giving
 * an empty optional on Cancel. The installed pointer is the state the functions share, and it is
 * not owned here: whoever installs a host must keep it alive until it is replaced.
 */
#include "platform/ui/dialogs/CommonDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

namespace ui {
namespace {

// Red sits in the lowest byte and blue in the third: 0xFF8000 gives red 0x00, green 0x80, blue
// 0xFF. A fourth byte is ignored.
QColor ToQColor(uint32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

uint32_t FromQColor(const QColor& colour)
{
    // The top byte comes out as zero, so a colour that had bits there does not compare equal after
    // a round trip.
    return static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8 |
           static_cast<uint32_t>(colour.blue()) << 16;
}

// Each letter of a pattern becomes a bracket of both cases: Qt's filters on this system match
// letter case exactly.
QString NoCasePattern(const QString& pattern)
{
    QString result;
    for (const QChar c : pattern) {
        // Digits, dots, wildcards and letters without case pass unchanged: "*.las2" becomes
        // "*.[lL][aA][sS]2".
        if (c.isLetter() && c.toLower() != c.toUpper())
            result += QString("[%1%2]").arg(c.toLower(), c.toUpper());
        else
            result += c;
    }
    return result;
}

} // namespace

// "Tops Files (*.topx)|*.topx|" becomes "Tops Files (*.[tT][oO][pP][xX])": Qt takes the
// patterns from the description's parentheses, so each pair gives its own patterns there.
std::string QtFileFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // Description and patterns come in pairs. "A|*.a|" splits into three parts, the last one
    // empty, so the loop runs for i = 0 and stops at i = 2; a description with nothing after it is
    // dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // The description is cut at its first bracket, since the patterns it shows there are
        // written again below from the second half of the pair.
        const qsizetype open = description.indexOf('(');
        if (open >= 0)
            description.truncate(open);
        QStringList patterns;
        // Patterns are parted by semicolons in the input and by spaces in Qt's form: "*.bmp;
        // *.jpg" gives two, each trimmed.
        for (const QString& pattern : QString(parts[i + 1]).split(';', Qt::SkipEmptyParts))
            patterns << NoCasePattern(pattern.trimmed());
        filters << description.trimmed() + " (" + patterns.join(' ') + ")";
    }
    return filters.join(";;").toStdString();
}

namespace {

class QtCommonDialogHost final : public CommonDialogHost {
public:
    std::optional<std::string> OpenFile(const OpenFileRequest& request) override
    {
        QFileDialog dialog(QApplication::activeWindow(), {}, QString::fromStdString(request.folder),
                           QString::fromStdString(QtFileFilter(request.filter)));
        dialog.setFileMode(QFileDialog::ExistingFile);
        return Run(dialog, request);
    }

    std::optional<std::string> SaveFile(const OpenFileRequest& request,
                                        const std::string& initialName) override
    {
        // A given name takes the place of the folder as the starting point; the folder counts only
        // when the name is empty.
        const std::string start = initialName.empty() ? request.folder : initialName;
        QFileDialog dialog(QApplication::activeWindow(), {}, QString::fromStdString(start),
                           QString::fromStdString(QtFileFilter(request.filter)));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!initialName.empty())
            dialog.selectFile(QString::fromStdString(initialName));
        return Run(dialog, request);
    }

    std::optional<uint32_t> ChooseColour(uint32_t initial, CustomColours& custom) override
    {
        // Qt keeps one set of custom colours for the whole program, so the caller's set is loaded
        // before the dialog opens.
        for (std::size_t i = 0; i < custom.size(); ++i)
            QColorDialog::setCustomColor(static_cast<int>(i), ToQColor(custom[i]));
        const QColor chosen = QColorDialog::getColor(ToQColor(initial),
                                                     QApplication::activeWindow());
        // Read back before the Cancel test, so custom colours the user defined are kept even when
        // no colour is chosen.
        for (std::size_t i = 0; i < custom.size(); ++i)
            custom[i] = FromQColor(QColorDialog::customColor(static_cast<int>(i)));
        if (!chosen.isValid())
            return std::nullopt;
        return FromQColor(chosen);
    }

private:
    static std::optional<std::string> Run(QFileDialog& dialog, const OpenFileRequest& request)
    {
        // Qt adds this suffix to a typed name that has none; it must be set before exec, which
        // returns only once the dialog has closed.
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front().toStdString();
    }
};

QtCommonDialogHost& QtCommonDialogs()
{
    static QtCommonDialogHost host;
    return host;
}

// Null stands for the Qt host.
CommonDialogHost* installedCommonDialogHost = nullptr;

CommonDialogHost& CommonDialogs()
{
    return installedCommonDialogHost ? *installedCommonDialogHost : QtCommonDialogs();
}

} // namespace

CommonDialogHost* SetCommonDialogHost(CommonDialogHost* host)
{
    // The replaced host goes back to the caller, who can pass it in again later to restore it;
    // nothing is deleted.
    CommonDialogHost* previous = installedCommonDialogHost;
    installedCommonDialogHost = host;
    return previous;
}

std::optional<std::string> GetOpenFileName(const OpenFileRequest& request)
{
    return CommonDialogs().OpenFile(request);
}

std::optional<std::string> GetSaveFileName(const OpenFileRequest& request,
                                           const std::string& initialName)
{
    return CommonDialogs().SaveFile(request, initialName);
}

std::optional<uint32_t> ChooseColour(uint32_t initial, CustomColours& custom)
{
    return CommonDialogs().ChooseColour(initial, custom);
}

} // namespace ui
