#pragma once

#include <vector>

#include "horizontal/HorizontalViewFixture.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"

// A real view laid out by hand on a white image: left margin 50, 5 pixels a foot from MD 9000,
// two sections 9000-11000 and 11000-13000 ending at x 10050 and 15050, both showing TVD 8000 to
// 8250 at 2 pixels a foot on the plot from y 100 down to 600; the well drilled to 13000.
class HorizontalTopsTest : public HorizontalViewTest {
protected:
    static constexpr int32_t kPlotTop = 100;
    static constexpr int32_t kPlotBottom = 600;
    static constexpr float kTvdTop = 8000;
    static constexpr float kPerFoot = 2;

    void SetUp() override
    {
        // Arrange lays out what the cases draw on.
        view = OpenView(kOneInchScaleMode);
        ASSERT_NE(view, nullptr);
        Arrange();
    }

    // The layout above on a white image, with no top chosen; again for each case of a table.
    void Arrange()
    {
        view->CloseImageDc();
        view->leftMargin = 50;
        view->scale = 5;
        view->firstMd = 9000;
        view->lastMd = 13000;
        view->tvdTop = 8000;
        view->tvdBottom = 8250;
        view->viewSections = {};
        view->viewSections[0] = Section(9000, 11000, 10050);
        view->viewSections[1] = Section(11000, 13000, 15050);
        view->viewSectionCount = 2;
        HorizontalTrackLayout& l = view->layout;
        l.sectionPlotTop = kPlotTop;
        l.sectionPlotBottom = kPlotBottom;
        l.lithologyStripTop = 620;
        l.blockHeight = 8;
        l.rightEnd = 15050;
        view->imageWidth = 15200;
        view->imageHeight = 700;
        view->workingImage = gfx::Bitmap(view->imageWidth, view->imageHeight);
        view->imageLeft = 0;
        view->settings.drawLithologyOverlay = 0;
        view->tops = {};
        view->ForgetOverlayData();
        window->currentDepth = 13000;
        window->kbElevation = 0;
        // Records every 2 ft from 7000 ft: the ladder the top lines walk.
        view->depthRecords.assign(3100, RECORD{});
        for (std::size_t i = 0; i < view->depthRecords.size(); ++i)
            view->depthRecords[i].depth = 7000 + 2 * static_cast<int32_t>(i);
    }

    static HORZSECTION Section(float startMd, float endMd, int32_t endX)
    {
        return {.startTvd = kTvdTop, .endTvd = 8250, .startMd = startMd, .endMd = endMd,
                .verticalScale = kPerFoot, .endX = endX};
    }

    static TOPSEX Top(const char* name, int32_t md, float tvd, gfx::Color colour)
    {
        TOPSEX top{};
        SetFixedText(top.text, name);
        top.depth = md;
        top.tvd = tvd;
        top.colour = colour;
        top.onHorizontal = 1;
        return top;
    }

    // The chosen tops, drawn as the render draws them: from the first station row (9000 ft)
    // over the records to the end of the view.
    void DrawTops(std::vector<TOPSEX> tops)
    {
        view->tops.chosen = std::move(tops);
        view->tops.firstIndex = 0;
        (void)view->DrawTopLines(1000, 2000);
    }

    int32_t PlotY(float tvd) const
    {
        return kPlotTop + static_cast<int32_t>((tvd - kTvdTop) * kPerFoot);
    }

    const gfx::Bitmap& Drawn()
    {
        view->CloseImageDc();
        return view->workingImage;
    }

    HorzDlg* view = nullptr;
};
