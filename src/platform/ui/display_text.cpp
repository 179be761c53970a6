#include "platform/ui/DisplayText.h"

#include "platform/ui/Win1252.h"

namespace ui {

QString DisplayText(std::string_view text)
{
    QString shown = FromWin1252(text);
    shown.remove(QLatin1Char('\r'));
    return shown;
}

std::string WindowsLines(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return ToWin1252(lines);
}

} // namespace ui
