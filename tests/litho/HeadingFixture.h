#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "LithoFixture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"

// A renderer with a hand-made track layout (unit 10 px, rows 12 px, heading 200 px high) and
// the colour items the heading and its legends read, drawing into a white sheet wider than the
// log. Texts are checked against the same text drawn alone on a white sheet.
class HeadingTest : public LithoTest {
public:
    static constexpr int32_t U = 10;
    static constexpr int32_t R = 12;
    static constexpr int32_t H = 200;
    static constexpr gfx::Color kHeaderBlue = gfx::Rgb(0, 0, 255);
    static constexpr gfx::Color kRateRed = gfx::Rgb(200, 0, 0);
    static constexpr gfx::Color kGammaGreen = gfx::Rgb(0, 150, 0);
    static constexpr gfx::Color kBoxGrey = gfx::Rgb(220, 220, 220);

protected:
    HeadingTest()
    {
        store.siteProfile = 1;
        request.scaleMode = 1;
        request.lithologyLegend = false; // the legend tests switch it on themselves
        renderer.charWidth = U;
        renderer.rowHeight = R;
        renderer.logTopY = H;
        renderer.rateTrackX = 20;
        renderer.depthTrackX = 220;
        renderer.porTrackX = 270;
        renderer.lithologyTrackX = 290;
        renderer.lithCellWidth = 10;
        renderer.lithCells = 10;
        renderer.fluTrackX = 390;
        renderer.cutTrackX = 410;
        renderer.descriptionTrackX = 430;
        renderer.descriptionUnits = 20;
        renderer.gasTrackX = 630;
        renderer.gasTrackAltX = 830;
        renderer.gasTrackRight = 1030;
        renderer.logWidth = 1040;
        request.clientSize = {1040, 700};
        renderer.labelFont = {"Arial Bold", -(R + 2), 0, 0, 700};
        renderer.largeTitleFont = {"Arial Bold", -(R + 6), 0, 0, 700};
        renderer.dataFont = {"Courier New", -(R + 3), 0, 0, 400};
        store.captionText = "TEST WELL";
        store.wellBaseName = "Deep Well";
        store.startDepth = 100;
        store.currentDepth = 2000;
        for (int k = 0; k < kColourItemCount; ++k)
            SetItem(k, gfx::Rgb(static_cast<uint8_t>(10 + k), 100, 100), 1, 0);
        SetItem(colour_item::kRates, kRateRed, 1, 0);
        SetItem(colour_item::kHeaderText, kHeaderBlue, 1, 0);
        renderer.colourTable[colour_item::kHeaderText].textTransparent = 1;
        SetItem(colour_item::kGamma, kGammaGreen, 1, 0);
    }

    void SetItem(int k, gfx::Color colour, int32_t width, int32_t style)
    {
        COLORITEM& item = renderer.colourTable[static_cast<std::size_t>(k)];
        item.colour = colour;
        item.width = width;
        item.style = style;
        renderer.colourPens[static_cast<std::size_t>(k)] = {gfx::PenStyle::Solid, width, colour};
    }

    void PaintHeading()
    {
        gfx::Canvas dc(sheet);
        renderer.PaintLogHeading(dc);
    }

    // The pixels the text covers when drawn alone with the font and alignment at (x, y).
    gfx::Bitmap TextAlone(const gfx::Font& font, gfx::TextAlign align, int32_t x, int32_t y,
                          std::string_view text) const
    {
        gfx::Bitmap alone(sheet.Width(), sheet.Height(), gfx::kWhite);
        gfx::Canvas dc(alone);
        dc.SetFont(font);
        dc.SetTextAlign(align);
        dc.SetBkMode(gfx::BkMode::Transparent);
        dc.SetTextColor(gfx::kBlack);
        dc.TextOut(x, y, text);
        return alone;
    }

    // True when every pixel of the text has the colour on the sheet; with exact, also no pixel
    // of the text's bounding box outside the text.
    bool TextShown(const gfx::Font& font, gfx::TextAlign align, int32_t x, int32_t y,
                   std::string_view text, gfx::Color colour, bool exact = true) const
    {
        const gfx::Bitmap alone = TextAlone(font, align, x, y, text);
        int32_t inked = 0;
        int32_t left = alone.Width(), right = -1, top = alone.Height(), bottom = -1;
        for (int32_t py = 0; py < alone.Height(); ++py)
            for (int32_t px = 0; px < alone.Width(); ++px) {
                if (alone.Pixel(px, py) == gfx::kWhite)
                    continue;
                ++inked;
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
                if (sheet.Pixel(px, py) != colour)
                    return false;
            }
        if (inked == 0)
            return false;
        if (!exact)
            return true;
        for (int32_t py = top; py <= bottom; ++py)
            for (int32_t px = left; px <= right; ++px)
                if (alone.Pixel(px, py) == gfx::kWhite && sheet.Pixel(px, py) == colour)
                    return false;
        return true;
    }

    // True when some pixel of [x0, x1) x [y0, y1) has the colour.
    bool AnyIn(int32_t x0, int32_t y0, int32_t x1, int32_t y1, gfx::Color c) const
    {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x)
                if (sheet.Pixel(x, y) == c)
                    return true;
        return false;
    }

    static constexpr gfx::TextAlign kCentreBaseline{gfx::HAlign::Center, gfx::VAlign::Baseline};
    static constexpr gfx::TextAlign kLeftBaseline{gfx::HAlign::Left, gfx::VAlign::Baseline};
    static constexpr gfx::TextAlign kLeftTop{gfx::HAlign::Left, gfx::VAlign::Top};

    gfx::Bitmap sheet{1100, 560, gfx::kWhite};
};
