// What a log run changes on the window for its pages and puts back after them: after a whole
// run, after the user cancelled it between pages, and after the record window could not be had;
// and what every kind of run leaves of the screen's view, also while it prints.
#include "support/PackedValue.h"
#include "PrintFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "common/WindowSurface.h"
#include "curves/elog/Curves.h"
#include "wellfile/companions/DVMEMO.h"
#include "horizontal/HorzDlg.h"
#include "paint/layout/COLORITEM.h"
#include "support/files/ChildRun.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

class PrintRunState : public PrintFixture {
protected:
    PrintRunState() { OpenLog(); }
    LogWindow& w() { return *window_; }

    // A curve store whose gamma pen is 2 pixels on screen and wider on paper.
    void LoadCurvePens()
    {
        w().colourTable[colour_item::kGamma].width = 2;
        w().colourTable[colour_item::kGamma].style = 0;
        w().curves.Hold(std::make_shared<Curves>(w(), w().PageGeometry()));
        (void)w().curves->SetupPens(w().rowHeight, 0);
        ASSERT_EQ(GammaPenWidth(), 2);
    }
    int32_t GammaPenWidth() const { return window_->curves->screenTracks.pens[1].width; }

    // The screen's page as the window paints it now.
    gfx::Bitmap ScreenPage()
    {
        gfx::Bitmap page(kScreen.cx, kScreen.cy, gfx::kWhite);
        gfx::Canvas dc(page);
        w().Paint(dc, true, gfx::Rect{0, 0, kScreen.cx, kScreen.cy});
        return page;
    }
    static int32_t DifferingPixels(const gfx::Bitmap& a, const gfx::Bitmap& b)
    {
        int32_t count = 0;
        for (int32_t y = 0; y < kScreen.cy; ++y)
            for (int32_t x = 0; x < kScreen.cx; ++x)
                count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
        return count;
    }
    // A page of the grid, the tracks and the heading: no blank page passes for an equal one.
    static bool Drawn(const gfx::Bitmap& page)
    {
        return DifferingPixels(page, gfx::Bitmap(kScreen.cx, kScreen.cy, gfx::kWhite)) >
               kScreen.cx * kScreen.cy / 20;
    }
    static constexpr gfx::Size kScreen{1024, 768};
};

// The message boxes of a run as the user sees them: each box's own event loop repaints the log
// under it before the user answers OK.
class RepaintingBoxes final : public ui::MessageHost {
public:
    explicit RepaintingBoxes(std::function<gfx::Bitmap()> paint)
        : paint_(std::move(paint)), previous_(ui::SetMessageHost(this))
    {
    }
    ~RepaintingBoxes() override { ui::SetMessageHost(previous_); }
    RepaintingBoxes(const RepaintingBoxes&) = delete;
    RepaintingBoxes& operator=(const RepaintingBoxes&) = delete;

    int Show(std::string_view, std::string_view, unsigned) override
    {
        pages.push_back(paint_());
        return ui::IDOK;
    }
    void Beep() override {}

    std::vector<gfx::Bitmap> pages;       // what the screen showed under each box

private:
    std::function<gfx::Bitmap()> paint_;
    ui::MessageHost* previous_;
};

// The main window's log view in a shown top-level window beside another control.
class FocusSurface final : public WindowSurface {
public:
    FocusSurface()
    {
        other_ = new QLineEdit(&top_);
        view_ = new QWidget(&top_);
        view_->setFocusPolicy(Qt::StrongFocus);
        view_->move(0, 40);
        top_.resize(300, 200);
        top_.show();
        top_.activateWindow();
        QApplication::processEvents();
        other_->setFocus();
        QApplication::processEvents();
    }
    void Invalidate(bool) override {}
    void SetCaption(std::string_view) override {}
    void RequestClose() override {}
    gfx::Size ClientSize() const override { return {300, 200}; }
    QWidget& Widget() override { return *view_; }

    bool ViewHasFocus() const { return top_.focusWidget() == view_; }
    bool OtherHasFocus() const { return top_.focusWidget() == other_; }

private:
    QWidget top_;
    QLineEdit* other_ = nullptr;
    QWidget* view_ = nullptr;
};

TEST_F(PrintRunState, ARunChangesTheViewForItsPagesAndPutsItBack)
{
    LoadCurvePens();
    w().scaleMode = 2;
    w().wellSettings.rateLineStyle = 0;
    w().wellSettings.gasLineStyle = 0;
    w().printGasEnds.fill(55);
    DVMEMO scratch{};
    std::strcpy(scratch.text, "scratch");
    w().memos.push_back(scratch);

    w().ProbePrinter();
    PRINTOPTIONS options = Options(1500, 2500, 4, false);
    options.feetPerHour = 1;
    options.colour = 1;
    // As the printed pages leave it: the deepest lithology they printed.
    options.startDepthToRemember = 2480;
    w().PrintWithOptions(options);

    EXPECT_FALSE(w().Printing());
    EXPECT_EQ(w().Request().printRow, 0);
    EXPECT_EQ(w().scaleMode, 2);
    EXPECT_EQ(w().wellSettings.rateLineStyle, 0);
    EXPECT_EQ(w().wellSettings.gasLineStyle, 0);
    EXPECT_TRUE(w().Options().rateFeetPerHour) << "feet per hour stays chosen for the screen";
    EXPECT_TRUE(w().printInColour);
    // The printed curves started afresh, not from the ends the screen had left.
    EXPECT_TRUE(std::ranges::none_of(w().printGasEnds, [](int32_t x) { return x == 55; }));
    EXPECT_EQ(GammaPenWidth(), 2) << "the curves draw with their screen pens again";
    EXPECT_EQ(w().printLabelFont, gfx::Font{}) << "the print fonts are released";
    EXPECT_EQ(w().printTitleFont, gfx::Font{});
    EXPECT_FALSE(w().printCustomData);
    EXPECT_EQ(w().printEndLimit, 3000);
    EXPECT_TRUE(std::ranges::none_of(
        w().memos, [](const DVMEMO& memo) { return std::strcmp(memo.text, "scratch") == 0; }))
        << "the memos are read again from their file";
    const std::vector<WELLSETTINGS> saved = temp_.ReadRecords<WELLSETTINGS>("wells/well.cfg");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(Value(saved[0].rememberedPrintStartDepth), 2480);
    EXPECT_EQ(Value(w().wellSettings.rememberedPrintStartDepth), 2480);
}

TEST_F(PrintRunState, CancellingBetweenPagesRestoresTheScreenAndFocusesTheLog)
{
    FocusSurface surface;
    if (!surface.OtherHasFocus())
        GTEST_SKIP() << "this display gives no window the keyboard focus";
    w().surface = &surface;
    LoadCurvePens();
    w().scaleMode = 2;
    abortDialog_.CancelBeforePage(2);

    w().ProbePrinter();
    // 1000 ft at five inches: 50 in, five pages.
    PRINTOPTIONS options = Options(1100, 2100, 1, false);
    w().PrintWithOptions(options);
    w().surface = nullptr;

    EXPECT_TRUE(surface.ViewHasFocus());
    EXPECT_FALSE(w().Printing());
    EXPECT_EQ(w().Request().printRow, 0);
    EXPECT_EQ(w().scaleMode, 2);
    EXPECT_EQ(GammaPenWidth(), 2);
    EXPECT_FALSE(abortDialog_.Open());
    EXPECT_FALSE(sys::Exists(SendFile("well@2100-5inch.pdf"))) << "a cancelled job leaves no PDF";
    EXPECT_TRUE(boxes_.Boxes().empty()) << "a cancel is no printer error";
    EXPECT_TRUE(w().printer) << "the shared printer stays";
}

TEST_F(PrintRunState, ARecordWindowThatCannotBeHadEndsTheRunWithTheScreenRestored)
{
    if (!MemoryLimitsCanBeTried())
        GTEST_SKIP() << "memory limits cannot be tried in this build";
    w().ProbePrinter();
    // 2,000,000,000 ft ask for about 400 GB of records; the child may have 1 GB more.
    const std::optional<std::string> report = RunWithMemoryLimited(1LL << 30, [this] {
        PRINTOPTIONS options = Options(1100, 2'000'000'000, 1, false);
        w().PrintWithOptions(options);
        std::string seen;
        for (const auto& box : boxes_.Boxes())
            seen += box.text + " / " + box.caption + ";";
        seen += w().Printing() ? " printing" : "";
        seen += w().printLabelFont == gfx::Font{} ? "" : " fonts kept";
        seen += w().scaleMode == 1 ? "" : " scale changed";
        seen += abortDialog_.Jobs().size() == 1 ? "" : " no job";
        return seen;
    });
    ASSERT_TRUE(report) << "the run did not end in the child";
    EXPECT_EQ(*report, "Memory allocation error / Printing Failure;");
}

// Whatever a run prints, the screen keeps its scale, its line styles and its page: the log run,
// the header page, the tops list and the horizontal view's bands.
TEST_F(PrintRunState, EveryKindOfRunLeavesTheScreensScaleStylesAndPageAsTheyWere)
{
    struct Kind {
        const char* name;
        std::function<void(LogWindow&)> print;
    };
    const auto logRun = [](LogWindow& w) {
        w.ProbePrinter();
        PRINTOPTIONS options = Options(1500, 2500, 4, false);
        w.PrintWithOptions(options);
    };
    const Kind kinds[] = {
        {"log run", logRun},
        {"header page",
         [](LogWindow& w) {
             w.headerOnlyPrint = true;
             w.PrintLog();
             w.headerOnlyPrint = false;
         }},
        {"tops list",
         [](LogWindow& w) {
             w.printTopsList = true;
             w.PrintLog();
             w.printTopsList = false;
         }},
        {"horizontal view",
         [&](LogWindow& w) {
             w.horizontalPrintScaleMode = 3;
             w.printHorizontalView = true;
             logRun(w);
         }},
    };
    w().firstPaintPending = false;
    w().scaleMode = 2;
    w().wellSettings.rateLineStyle = 0;
    w().wellSettings.gasLineStyle = 0;
    w().horizontalView =
        std::make_unique<HorzDlg>(w(), w().PageGeometry(), HorzDlg::kResourceId, 0);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const gfx::Bitmap before = ScreenPage();
        ASSERT_TRUE(Drawn(before));
        kind.print(w());
        EXPECT_EQ(w().scaleMode, 2);
        EXPECT_EQ(w().wellSettings.rateLineStyle, 0);
        EXPECT_EQ(w().wellSettings.gasLineStyle, 0);
        EXPECT_EQ(DifferingPixels(ScreenPage(), before), 0);
    }
    EXPECT_FALSE(abortDialog_.Jobs().empty());
}

// A box the run raises while it prints (a log too wide for its paper) lets the screen repaint
// under it: the screen shows its own page, not the printer's.
TEST_F(PrintRunState, APaintWhileARunPrintsDrawsTheScreensPage)
{
    w().firstPaintPending = false;
    w().scaleMode = 2;
    const gfx::Bitmap screen = ScreenPage();
    ASSERT_TRUE(Drawn(screen));
    Redirect({"", 300, {72, 792}, "Office Laser"});
    w().printer.reset();
    w().ProbePrinter();
    RepaintingBoxes boxes([this] { return ScreenPage(); });
    PRINTOPTIONS options = Options(1500, 2500, 4, false);
    options.colour = 1;
    w().PrintWithOptions(options);
    ASSERT_EQ(boxes.pages.size(), 1u) << "the log did not fit the page";
    EXPECT_EQ(DifferingPixels(boxes.pages[0], screen), 0);
}

} // namespace
