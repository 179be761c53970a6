/*
 * Upper-cases text as Unicode, reading bytes as UTF-8 where well formed and as Windows-1252
 * otherwise, and returns UTF-8.
 */
#include "platform/gfx/ShownCapitals.h"

#include <QByteArray>
#include <QString>

#include "platform/gfx/Windows1252.h"

namespace gfx {

std::string ShownInCapitals(std::string_view text)
{
    const QByteArray capitals = FromShownText(text).toUpper().toUtf8();
    return std::string(capitals.constData(), static_cast<std::size_t>(capitals.size()));
}

} // namespace gfx
