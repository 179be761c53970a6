/*
 * Picks the colours of single rock types from the operator presets and the colour table. Each
 * function only reads the painter it is given, so a changed preset takes effect at the next call.
 */
#include "litho/LithologyColours.h"

#include "paint/LogPainter.h"

namespace lithology_colour {

using gfx::Rgb;

gfx::Color Dolomite(const LogPainter& p)
{
    // Preset C is tested first and wins when preset B is on as well.
    if (p.operatorPresetC)
        return Rgb(255, 0, 248);
    return p.operatorPresetB ? Rgb(198, 217, 241) : Rgb(0, 192, 248);
}

gfx::Color Limestone(const LogPainter& p)
{
    return p.operatorPresetB ? Rgb(64, 129, 210) : Rgb(0, 128, 255);
}

gfx::Color Chert(const LogPainter& p)
{
    return p.operatorPresetB ? Rgb(242, 0, 0) : Rgb(255, 128, 0);
}

gfx::Color ShaleGrey(const LogPainter& p)
{
    return p.operatorPresetB ? Rgb(127, 127, 127) : kDefaultGrey;
}

gfx::Color SiltstoneOutline(const LogPainter& p)
{
    return p.operatorPresetB ? Rgb(188, 175, 168) : kPaleYellow;
}

gfx::Color Anhydrite(const LogPainter& p)
{
    return p.operatorPresetA ? Rgb(131, 56, 163) : gfx::kWhite;
}

gfx::Color Salt(const LogPainter& p)
{
    return p.operatorPresetA ? Rgb(255, 170, 255) : gfx::kWhite;
}

gfx::Color Volcanics(const LogPainter& p)
{
    const gfx::Color own = p.colourTable[colour_item::kCustomLithology6].colour;
    // The default grey counts as not chosen and gives a pale pink; any other table colour is used
    // as it is.
    return own == kDefaultGrey ? Rgb(255, 240, 240) : own;
}

} // namespace lithology_colour
