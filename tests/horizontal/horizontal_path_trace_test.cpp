// The well path's trace as every reader takes it: followed only as far as the window and the
// layers drawn so far need, it reads at any column as the trace of the whole view does, after
// scrolls either way, and the whole view, its printed bands and its image file drawn after a
// partial trace are those drawn after a whole one.
#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "horizontal/HorizontalViewFixture.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/VirtualKeys.h"
#include "print/PRINTOPTIONS.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int kTraceFiveInches = 2;
constexpr gfx::Color kTracedPathColour = gfx::Rgb(200, 0, 200);

class HorizontalPathTrace : public HorizontalViewTest {
protected:
    // A lateral in two sections, the second from a station at 7252 ft on a scale of its own,
    // with lithology on every row and a boxed description far right of the window: the
    // lithology on the path and the box follow the trace wherever they are drawn.
    HorzDlg* OpenLateral(int32_t imageOrder = 0)
    {
        WellBuilder well = SteepLateral();
        well.Survey({.md = 7252, .tvd = 6025, .inclination = 88, .verticalSection = 2252});
        for (int32_t depth = 6000; depth < 9000; depth += 2) {
            SetFixedText(well.At(depth).lithology, depth % 200 < 100 ? "100d" : "60d40s");
            well.Gas(depth, static_cast<float>((depth / 2) % 70));
        }
        SetFixedText(well.At(8500).description, "~Sandstone");
        SetFixedText(well.At(8502).description, "grey, fine");
        Open(well, "lat");
        window->colourTable[colour_item::kWellTrack].colour = kTracedPathColour;
        window->InitColourTable(0);
        window->reports.officeEditMode = true;
        window->printRowHeight = 10;

        HORZSTATE state{};
        state.scaling = 5;
        state.sections[0] = {.startTvd = 5990, .endTvd = 6070, .startMd = 6000, .endMd = 7252};
        state.sections[1] = {.startTvd = 5950, .endTvd = 6150, .startMd = 7252, .endMd = 9000};
        state.sectionCount = 2;
        WriteStateFile(state, "lat");
        // The first opening completes the file with the view's defaults; the second takes the
        // switches this lateral is drawn with.
        if (!OpenView(kTraceFiveInches))
            return nullptr;
        window->CmViewHorizontal();
        RunDeferredDeletes();
        state = ReadStateFile("lat");
        state.drawLithologyOnWellTrack = 1;
        state.drawDescriptions = 1;
        state.saveAsImageFile = imageOrder;
        WriteStateFile(state, "lat");
        HorzDlg* view = OpenView(kTraceFiveInches);
        if (view)
            EXPECT_EQ(view->viewSectionCount, 2);
        return view;
    }

    void CloseView()
    {
        window->CmViewHorizontal();
        RunDeferredDeletes();
    }

    // Every column of the view's trace, read in order from the first.
    static std::vector<gfx::Point> WholeTrace(const HorzDlg& view)
    {
        std::vector<gfx::Point> whole;
        for (std::size_t column = 0; column < view.path.trace.Size(); ++column)
            whole.push_back(view.path.trace.At(column));
        return whole;
    }

    // The first printed bands from startDepth, one sheet each.
    static std::vector<QImage> PrintedBands(HorzDlg& view, int32_t startDepth)
    {
        PRINTOPTIONS options;
        options.startDepth = startDepth;
        options.endDepth = 20000;
        options.pageWidth = 8;
        std::vector<QImage> sheets;
        for (int page = 1; page <= 2; ++page) {
            gfx::Bitmap sheet(1700, 900);
            gfx::Canvas dc(sheet);
            EXPECT_NE(view.PrintViewBand(dc, options, 20, page), 0) << "page " << page;
            sheets.push_back(sheet.Image().copy());
        }
        return sheets;
    }
};

TEST_F(HorizontalPathTrace, AnyColumnReadsAsTheWholeViewsTraceAfterScrollsEitherWay)
{
    HorzDlg* opened = OpenLateral();
    ASSERT_NE(opened, nullptr);
    const std::vector<gfx::Point> whole = WholeTrace(*opened);
    const int32_t front = opened->path.trace.Front().x;
    const int32_t width = opened->imageWidth;
    ASSERT_EQ(whole.size(), static_cast<std::size_t>(width) + 10);
    std::vector<std::pair<std::string, std::size_t>> columns = {
        {"the first", 0},
        {"the window's last", static_cast<std::size_t>(opened->client.right)},
        {"the last", static_cast<std::size_t>(width - 1)},
        {"past the end", static_cast<std::size_t>(width)},
        {"the very last", static_cast<std::size_t>(width + 9)}};
    for (int32_t s = 0; s < opened->viewSectionCount; ++s) {
        const int32_t end = opened->viewSections[static_cast<std::size_t>(s)].endX - front;
        for (const int32_t by : {-3, 0, 2, 3})
            if (end + by >= 0 && end + by < width)
                columns.push_back({FormatText("section %d's end %+d", s, by),
                                   static_cast<std::size_t>(end + by)});
    }
    ASSERT_NE(whole[static_cast<std::size_t>(width - 1)].y, 0) << "traced to the last column";
    EXPECT_EQ(whole[static_cast<std::size_t>(width)], gfx::Point{}) << "nothing past the end";
    CloseView();

    struct Moves {
        const char* name;
        std::function<void(HorzDlg&)> scroll;
    };
    const Moves moves[] = {
        {"opened", [](HorzDlg&) {}},
        {"a page right", [](HorzDlg& v) { v.EvHScroll(ui::SB_PAGERIGHT, 0); }},
        {"at the end", [](HorzDlg& v) { v.EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange); }},
        {"at the end and a page back",
         [](HorzDlg& v) {
             v.EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange);
             v.EvHScroll(ui::SB_PAGELEFT, 0);
         }},
        {"to the middle and back to the start",
         [](HorzDlg& v) {
             v.EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange / 2);
             v.EvHScroll(ui::SB_THUMBPOSITION, 0);
         }},
    };
    for (const Moves& m : moves) {
        // Read from the far end first, then from the first column on: the order makes no odds.
        for (const bool farFirst : {true, false}) {
            SCOPED_TRACE(FormatText("%s, %s", m.name, farFirst ? "far end first" : "in order"));
            HorzDlg* view = OpenLateral();
            ASSERT_NE(view, nullptr);
            m.scroll(*view);
            const PathTrace& trace = view->path.trace;
            ASSERT_EQ(trace.Size(), whole.size());
            auto order = columns;
            if (!farFirst)
                std::reverse(order.begin(), order.end());
            for (const auto& [name, column] : order)
                EXPECT_EQ(trace.At(column), whole[column]) << name << ", column " << column;
            CloseView();
        }
    }
}

// The window needs the trace only as far as it shows: opened at the start, the rest of a long
// lateral is followed only when something reads it.
TEST_F(HorizontalPathTrace, TheOpeningFollowsThePathOnlyAsFarAsTheWindowNeeds)
{
    HorzDlg* view = OpenLateral();
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->imageWidth, 4 * view->client.right);
    EXPECT_LT(view->path.trace.Followed(), static_cast<std::size_t>(view->imageWidth) / 2);
    // The lithology on the path reads it up to the current depth, in the window at the end.
    view->EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange);
    const int32_t deepestRow = view->MdX(8990) - view->path.trace.Front().x;
    EXPECT_GT(view->path.trace.Followed(), static_cast<std::size_t>(deepestRow));
}

TEST_F(HorizontalPathTrace, TheWholeViewAndItsPrintAfterAPartialTraceAreAsAfterAWholeOne)
{
    // Drawn straight after the opening, the whole view and the bands far right of the window
    // read columns the window never needed.
    HorzDlg* partly = OpenLateral();
    ASSERT_NE(partly, nullptr);
    const QImage partView = WholeView(*partly).Image().copy();
    CloseView();
    partly = OpenLateral();
    ASSERT_NE(partly, nullptr);
    const std::vector<QImage> partBands = PrintedBands(*partly, 8300);
    CloseView();

    HorzDlg* whole = OpenLateral();
    ASSERT_NE(whole, nullptr);
    (void)WholeTrace(*whole);
    EXPECT_EQ(partView, WholeView(*whole).Image());
    CloseView();
    whole = OpenLateral();
    ASSERT_NE(whole, nullptr);
    (void)WholeTrace(*whole);
    const std::vector<QImage> wholeBands = PrintedBands(*whole, 8300);
    ASSERT_EQ(partBands.size(), wholeBands.size());
    for (std::size_t page = 0; page < partBands.size(); ++page)
        EXPECT_TRUE(partBands[page] == wholeBands[page]) << "page " << page + 1;
}

TEST_F(HorizontalPathTrace, TheImageFileSavedOnOpeningIsTheWholeViewAfterAWholeTrace)
{
    constexpr int32_t kSaveBmp = 1;
    HorzDlg* view = OpenLateral(kSaveBmp);
    ASSERT_NE(view, nullptr);
    const std::string file = window->dataFolder + FormatText("bitmaps/lat/lat@%d-%d-5in-hor.bmp",
                                                             view->firstMd, view->lastMd);
    const QImage saved = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(saved.isNull()) << file;
    (void)WholeTrace(*view);
    EXPECT_EQ(saved, WholeView(*view).Image().convertToFormat(QImage::Format_RGB32));
}

} // namespace
