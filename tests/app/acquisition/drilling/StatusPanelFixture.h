#pragma once

#include <algorithm>
#include <string_view>

#include "app/acquisition/DrillingStatusPanel.h"
#include "app/acquisition/drilling/DrillingFixture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/hosts/input/ScriptedGamePort.h"

// Drilling mode on a well of 1000 to 5000 ft, with a hand-made panel geometry (unit 20 px,
// rows 12 px, log top at 200 px) and the window's fonts, painting the status panel into a
// white sheet. Texts are checked against the same text drawn alone on a white sheet.
class StatusPanelFixture : public DrillingFixture {
protected:
    static constexpr int32_t U = 20;
    static constexpr int32_t R = 12;
    static constexpr int32_t H = 200;
    static constexpr gfx::TextAlign kLeftBottom{gfx::HAlign::Left, gfx::VAlign::Bottom};

    // Drilling on a well of the data folder, its game port a scripted one.
    void SetUp() override
    {
        window_->acquisition.gamePort = std::make_unique<input::ScriptedGamePort>();
        Open(MakeWell("well", WELLSETTINGS{}));
        window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
        UsePanelGeometry();
    }

    LogTime& Clock() { return *Drilling().rigClock; }

    // An opening lays the log out anew.
    void UsePanelGeometry()
    {
        window_->siteProfile = 1;
        window_->charWidth = U;
        window_->rowHeight = R;
        window_->logTopY = H;
        window_->logWidth = 1040;
        window_->clientSize = {1040, 700};
        window_->screenWidth = 1280;
        window_->windowTopDepth = kEnd - 200;
        window_->labelFont = {"Arial Bold", -(R + 2), 0, 0, 700};
        window_->largeTitleFont = {"Arial Bold", -(R + 6), 0, 0, 700};
        window_->dataFont = {"Courier New", -(R + 3), 0, 0, 400};
    }

    void PaintPanel()
    {
        gfx::Canvas dc(sheet);
        DrawDrillingStatusPanel(*window_, window_->PageGeometry(), dc);
    }

    // True when the text drawn alone in the font, alignment and colour at (x, y) looks the same
    // on the image, pixel for pixel over the box its ink covers.
    static bool Shown(const gfx::Bitmap& image, const gfx::Font& font, gfx::TextAlign align,
                      int32_t x, int32_t y, std::string_view text,
                      gfx::Color colour = gfx::kBlack)
    {
        gfx::Bitmap alone(image.Width(), image.Height(), gfx::kWhite);
        {
            gfx::Canvas dc(alone);
            dc.SetFont(font);
            dc.SetTextAlign(align);
            dc.SetBkMode(gfx::BkMode::Transparent);
            dc.SetTextColor(colour);
            dc.TextOut(x, y, text);
        }
        int32_t left = alone.Width(), right = -1, top = alone.Height(), bottom = -1;
        for (int32_t py = 0; py < alone.Height(); ++py)
            for (int32_t px = 0; px < alone.Width(); ++px)
                if (alone.Pixel(px, py) != gfx::kWhite) {
                    left = std::min(left, px);
                    right = std::max(right, px);
                    top = std::min(top, py);
                    bottom = std::max(bottom, py);
                }
        if (right < 0)
            return false;
        for (int32_t py = top; py <= bottom; ++py)
            for (int32_t px = left; px <= right; ++px)
                if (alone.Pixel(px, py) != image.Pixel(px, py))
                    return false;
        return true;
    }

    bool StatusLineShown(int32_t x, int32_t y, std::string_view text) const
    {
        return Shown(sheet, window_->largeTitleFont, kLeftBottom, x, y, text);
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

    // Where the depth line stands: 1.4 units in, three rows down.
    static constexpr int32_t kDepthX = U * 14 / 10;
    static constexpr int32_t kDepthY = 3 * R;

    gfx::Bitmap sheet{1200, 260, gfx::kWhite};
};
