// What a log run changes on the window for its pages and puts back after them: after a whole
// run, after the user cancelled it between pages, and after the record window could not be had.
#include "support/PackedValue.h"
#include "PrintFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "common/WindowSurface.h"
#include "curves/elog/Curves.h"
#include "entry/memos/DVMEMO.h"
#include "paint/layout/COLORITEM.h"
#include "support/ChildRun.h"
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
        w().curves = std::make_shared<Curves>(w());
        (void)w().curves->SetupPens(w().rowHeight, 0);
        ASSERT_EQ(GammaPenWidth(), 2);
    }
    int32_t GammaPenWidth() const { return window_->curves->pens[1].width; }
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

    EXPECT_FALSE(w().printing);
    EXPECT_EQ(w().printRowIndex, 0);
    EXPECT_EQ(w().scaleMode, 2);
    EXPECT_EQ(w().wellSettings.rateLineStyle, 0);
    EXPECT_EQ(w().wellSettings.gasLineStyle, 0);
    EXPECT_TRUE(w().rateFeetPerHour) << "feet per hour stays chosen for the screen";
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
    EXPECT_FALSE(w().printing);
    EXPECT_EQ(w().printRowIndex, 0);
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
        seen += w().printing ? " printing" : "";
        seen += w().printLabelFont == gfx::Font{} ? "" : " fonts kept";
        seen += w().scaleMode == 1 ? "" : " scale changed";
        seen += abortDialog_.Jobs().size() == 1 ? "" : " no job";
        return seen;
    });
    ASSERT_TRUE(report) << "the run did not end in the child";
    EXPECT_EQ(*report, "Memory allocation error / Printing Failure;");
}

} // namespace
