#include "platform/ui/dialogs/DialogUnits.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <cstring>
#include <map>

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

DialogUnits MeasuredUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

// The units of the fonts measured so far, by the font's whole description. Only pixel-sized
// fonts are kept, whose metrics no screen's resolution changes; the fonts installed changing
// drops them all.
std::map<QString, DialogUnits>& MeasuredFonts()
{
    static std::map<QString, DialogUnits> fonts;
    static const bool watched = [] {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                         [] { fonts.clear(); });
        return true;
    }();
    (void)watched;
    return fonts;
}

} // namespace

DialogUnits DialogUnits::OfFont(const QFont& font)
{
    // Measuring the alphabet shapes it afresh: a dialog opened again takes the units its font
    // gave before.
    if (font.pixelSize() <= 0 || !qGuiApp)
        return MeasuredUnits(font);
    std::map<QString, DialogUnits>& fonts = MeasuredFonts();
    const QString key = font.toString() + (font.kerning() ? u'k' : u'-') +
                        QString::number(font.hintingPreference());
    if (const auto known = fonts.find(key); known != fonts.end())
        return known->second;
    const DialogUnits units = MeasuredUnits(font);
    fonts.emplace(key, units);
    return units;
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
