#pragma once

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "support/wells/WellBuilder.h"
#include "support/window/WellOpeningFixture.h"
#include "wellfile/companions/HORZSTATE.h"

// A lateral for a real build: five stations of 88 degrees 500 ft apart from MD 6000, each 10 ft
// deeper than the one before from TVD 6000, drilled to 9000 ft.
inline WellBuilder SteepLateral()
{
    WellBuilder well(1000, 9000);
    for (int n = 0; n < 5; ++n) {
        const float md = 6000.0f + 500.0f * static_cast<float>(n);
        well.Survey({.md = md, .tvd = 6000 + 10.0f * static_cast<float>(n), .inclination = 88,
                     .azimuth = 90, .verticalSection = md - 5000, .dogLeg = 1});
    }
    return well;
}

// A machine with a real window and menu on well "well" in "wells/", whose steep stations make
// the horizontal section the view needs; a 1920 x 1080 screen with rows 10 pixels high.
class HorizontalViewTest : public WellOpeningFixture {
public:
    // File start 1000, current depth 9000, stations every 500 ft from 6000 at TVD 6000.
    static WellBuilder HorizontalWell()
    {
        WellBuilder well(1000, 9000);
        for (int32_t md = 6000; md <= 8000; md += 500)
            well.Station(static_cast<float>(md), 6000, 45);
        return well;
    }

protected:
    HorizontalViewTest() : window(OpenWindow())
    {
        Open(HorizontalWell(), "well");
    }

    // Makes the built well the window's open well, as the Open command does.
    void Open(const WellBuilder& well, const std::string& name)
    {
        well.Write(temp_, "wells/" + name);
        // The screen is known before the opening: a narrow one goes without the survey features.
        window->screenWidth = 1920;
        window->screenHeight = 1080;
        window->OpenWell(WellPath(name + ".dvw"));
        window->rowHeight = 10;
        window->windowTop = 30;
    }

    // The main window's scale mode that opens the view at one pixel a foot: a case that lays
    // out its own image opens the view this way, as its first build is all it takes of it.
    static constexpr int kOneInchScaleMode = 3;

    // The view as the menu command opens it; null when it did not open.
    HorzDlg* OpenView(int scaleMode = 0)
    {
        window->horizontalViewScaleMode = scaleMode;
        window->CmViewHorizontal();
        return window->horizontalView.get();
    }

    // The view opened at scaleMode, a view open before closed first.
    HorzDlg* OpenViewAfresh(int scaleMode)
    {
        if (window->horizontalView)
            window->CmViewHorizontal();
        return OpenView(scaleMode);
    }

    // The pixel at view (x, y) of the working image or its clean copy: the one place the tests
    // know how those hold the view. Black where they hold none of it.
    static gfx::Color HeldPixel(const HorzDlg& view, const gfx::Bitmap& image, int32_t x, int32_t y)
    {
        return image.Pixel(x - view.imageLeft, y);
    }

    // Pixels of the window's columns (from the offset, as wide as the window) that the working
    // image holds, or with `clean` its clean copy, and that differ from expected, the whole view.
    static int DifferingShownPixels(const HorzDlg& view, const gfx::Bitmap& expected,
                                    bool clean = false)
    {
        const gfx::Bitmap& image = clean ? view.cleanImage : view.workingImage;
        const int32_t first = std::max(view.horizontalOffset, view.imageLeft);
        const int32_t end =
            std::min(view.horizontalOffset + view.client.right, view.imageLeft + image.Width());
        int count = 0;
        for (int32_t y = 0; y < image.Height(); ++y)
            for (int32_t x = first; x < end; ++x)
                count += HeldPixel(view, image, x, y) != expected.Pixel(x, y) ? 1 : 0;
        return count;
    }

    // Pixels of what the window shows (shown: its margin strip, then the view from the offset)
    // that differ from the whole view; white is expected past the whole view's edges.
    static int DifferingFromWholeView(const HorzDlg& view, const gfx::Bitmap& shown,
                                      const gfx::Bitmap& whole)
    {
        int count = 0;
        for (int32_t y = 0; y < shown.Height(); ++y)
            for (int32_t x = 0; x < shown.Width(); ++x) {
                const int32_t column =
                    x < view.leftMargin ? x : view.horizontalOffset + x - view.leftMargin;
                const gfx::Color expected = column < whole.Width() && y < whole.Height()
                                                ? whole.Pixel(column, y)
                                                : gfx::kWhite;
                count += shown.Pixel(x, y) != expected ? 1 : 0;
            }
        return count;
    }

    // The whole view drawn through the view's own range drawing, as the image file has it: the
    // window's image holds only the part the window shows.
    static gfx::Bitmap WholeView(HorzDlg& view)
    {
        gfx::Bitmap whole;
        EXPECT_TRUE(view.DrawViewRange(whole, 0, view.imageWidth));
        return whole;
    }

    std::string StatePath(const std::string& name = "well") const
    {
        return WellPath(name + ".hor");
    }
    HORZSTATE ReadStateFile(const std::string& name = "well") const
    {
        HORZSTATE record{};
        const std::string bytes = temp_.ReadBytes("wells/" + name + ".hor");
        EXPECT_EQ(bytes.size(), sizeof(HORZSTATE)) << name << ".hor";
        if (bytes.size() == sizeof(HORZSTATE))
            std::memcpy(&record, bytes.data(), sizeof record);
        return record;
    }
    void WriteStateFile(const HORZSTATE& record, const std::string& name = "well") const
    {
        temp_.WriteRecords<HORZSTATE>("wells/" + name + ".hor",
                                      std::span<const HORZSTATE>(&record, 1));
    }

    // Deletes the windows that closed themselves, as the event loop would.
    static void RunDeferredDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<LogWindow> window;
};
