#include "platform/ui/dialogs/DialogUnits.h"

#include <QFontMetrics>
#include <cstring>

namespace ui {
namespace {

// a * b / c rounded half away from zero, so a control laid out in dialog units lands on the
// same pixel whichever way the conversion is asked.
int ScaleRounded(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

bool IsFixedPitchFace(const char* face)
{
    for (const char* fixed : {"Fixedsys", "Courier", "Courier New", "Terminal", "Lucida Console"}) {
        if (std::strcmp(face, fixed) == 0)
            return true;
    }
    return false;
}

} // namespace

DialogUnits DialogUnits::OfFont(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

int DialogUnits::ToPixelsX(int x) const { return ScaleRounded(x, charWidth, 4); }

int DialogUnits::ToPixelsY(int y) const { return ScaleRounded(y, charHeight, 8); }

QRect DialogUnits::ToPixels(int x, int y, int w, int h) const
{
    return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(w), ToPixelsY(h)};
}

QFont DialogFont(const char* face, int pointSize)
{
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(ScaleRounded(pointSize, 96, 72));
    if (IsFixedPitchFace(face)) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}

} // namespace ui
