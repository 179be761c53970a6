/*
 * Converts between the program's text and Qt strings, dropping carriage returns on the way in and
 * restoring them in WindowsLines.
 */
#include "platform/ui/DisplayText.h"

#include "platform/gfx/Windows1252.h"

namespace ui {

QString DisplayText(std::string_view text)
{
    QString shown = gfx::FromWindows1252(text);
    shown.remove(QLatin1Char('\r'));
    return shown;
}

QString ShownText(std::string_view text)
{
    QString shown = gfx::FromShownText(text);
    shown.remove(QLatin1Char('\r'));
    return shown;
}

std::string WindowsLines(const QString& text)
{
    QString lines = text;
    // Expects bare \n: an existing \r\n would become \r\r\n.
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return gfx::ToWindows1252(lines);
}

} // namespace ui
