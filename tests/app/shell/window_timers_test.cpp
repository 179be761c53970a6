/*
 * Drives the window's timer ticks and idle work by calling EvTimer and IdleAction directly, with
 * no event loop, so each tick happens exactly when a test asks for it. Effects are read from the
 * driller's tick counter, the timer guards, the picture files and the renderPending flag. Work
 * that has to wait is tested by raising one blocking condition, seeing nothing happen and, in
 * several tests, lowering it and seeing the work done.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "support/window/ShellFixture.h"
#include "support/painting/TargetDrawing.h"
#include "drilling/Driller.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/ScrollBar.h"

namespace {

// The driller's counter shows whether timer 2 did its work. The constructor supplies the driller,
// turns drilling mode on and clears the pending first paint, so a test needs to change only the
// condition it is about.
class Timers : public ShellFixture {
protected:
    Timers() : window_(SetUpWindow())
    {
        window_->acquisition.driller = std::make_unique<Driller>();
        window_->drillingMode = true;
        window_->firstPaintPending = false;
    }

    int32_t Ticks() const { return window_->acquisition.driller->tickCounter; }

    std::unique_ptr<LogWindow> window_;
};

// Ticks before the first paint are dropped, not saved up: after 50 of them the next tick brings
// the counter to 1, not 51.
TEST_F(Timers, NoTimerWorkBeforeTheFirstPaint)
{
    window_->firstPaintPending = true;
    for (int i = 0; i < 50; ++i)
        window_->EvTimer(2);
    EXPECT_EQ(Ticks(), 0);
    window_->firstPaintPending = false;
    window_->EvTimer(2);
    EXPECT_EQ(Ticks(), 1);
}

// The counter wraps to 1 and not to 0: tick 10000 still reads 10000, and tick 10001 reads 1.
TEST_F(Timers, TheDrillingTickCounterRunsTo10000AndStartsAgainAt1)
{
    for (int i = 0; i < 10000; ++i)
        window_->EvTimer(2);
    EXPECT_EQ(Ticks(), 10000);
    window_->EvTimer(2);
    EXPECT_EQ(Ticks(), 1);
}

TEST_F(Timers, ATickThatArrivesWhileItsGuardIsOnIsDropped)
{
    window_->TimerGuard(2) = true;
    window_->EvTimer(2);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_TRUE(window_->TimerGuard(2)) << "the dropped tick leaves the guard to its owner";

    window_->TimerGuard(2) = false;
    window_->TimerGuard(9) = true; // another timer's guard holds back only that timer
    window_->EvTimer(2);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_FALSE(window_->TimerGuard(2)) << "the guard is on only during the tick";
}

TEST_F(Timers, Timer7ChangesNothing)
{
    ASSERT_TRUE(sys::AppendToFile(window_->wellFolder + "dropped.jpg", "jpeg"));
    window_->EvTimer(7);
    EXPECT_EQ(Ticks(), 0);
    for (int id : {1, 2, 4, 5, 8, 9, 11, 12})
        EXPECT_FALSE(window_->TimerGuard(id));
    EXPECT_TRUE(sys::Exists(window_->wellFolder + "dropped.jpg"));
    // Timer 7 has no guard, so asking for one is an error and not a false answer. That is why the
    // loop above leaves 7 out.
    EXPECT_THROW(window_->TimerGuard(7), std::invalid_argument);
}

using PictureHandOff = Timers;

// At a well site pictures are dropped into the data folder: one in the well folder is no new
// picture, so the tick neither tries an import that finds nothing nor journals its failure.
TEST_F(PictureHandOff, APictureInTheWellFolderOfAWellSiteIsNoDroppedPicture)
{
    window_->wellFolder = StartFile("");
    ASSERT_TRUE(sys::AppendToFile(StartFile("OLD.JPG"), "jpeg"));
    window_->EvTimer(9);
    EXPECT_TRUE(sys::Exists(StartFile("OLD.JPG")));
    // A journal that was never written counts as empty, which also means no failure was noted.
    EXPECT_EQ(sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("").find("Copy Pics Failed"),
              std::string::npos);
}

TEST_F(PictureHandOff, WaitsWhileAnEditorOrADragIsOpen)
{
    ASSERT_TRUE(sys::AppendToFile(DataFile("NEW.JPG"), "jpeg"));
    // Each flag is raised alone and lowered again before the next, so every one of them must hold
    // the import back by itself.
    for (bool LogWindow::*mode : {&LogWindow::popupOpen, &LogWindow::inPlaceEditorOpen,
                                  &LogWindow::rubberBandActive, &LogWindow::entryDialogOpen}) {
        window_.get()->*mode = true;
        window_->EvTimer(9);
        window_.get()->*mode = false;
        EXPECT_TRUE(sys::Exists(DataFile("NEW.JPG")));
    }
    window_->EvTimer(9);
    EXPECT_FALSE(sys::Exists(DataFile("NEW.JPG"))) << "taken in once nothing is open";
}

class IdleWork : public ShellFixture {
protected:
    IdleWork() : window_(SetUpWindow()) {}

    void ShowHorizontalScrollBar()
    {
        window_->horizontalScrollBar = std::make_unique<ui::ScrollBar>(
            host_, ui::ScrollBar::Orientation::Horizontal, gfx::Rect{0, 0, 100, 16},
            [](std::uint32_t, int) {});
    }

    // Declared before the window so that it is destroyed after it: the window owns the scroll bar,
    // which is made on this host.
    QWidget host_;
    std::unique_ptr<LogWindow> window_;
};

// The first call with a scroll bar does the work and clears renderPending, so the second call
// finds nothing left to do and returns false.
TEST_F(IdleWork, ComposesThePageOnceWhenTheLogIsWiderThanTheWindow)
{
    EXPECT_FALSE(window_->IdleAction(0)) << "no horizontal scroll bar: nothing to compose";
    ShowHorizontalScrollBar();
    EXPECT_TRUE(window_->IdleAction(0));
    EXPECT_FALSE(window_->renderPending);
    EXPECT_FALSE(window_->IdleAction(1));
}

TEST_F(IdleWork, WaitsInDrillingModeWhileClosingAndWhileAnImageIsComposed)
{
    ShowHorizontalScrollBar();
    for (bool LogWindow::*flag : {&LogWindow::drillingMode, &LogWindow::closing}) {
        window_.get()->*flag = true;
        EXPECT_FALSE(window_->IdleAction(0));
        window_.get()->*flag = false;
    }
    {
        // The image counts as being composed while this object lives, so the inner block keeps it
        // to the one call.
        const ImageDrawing image(*window_);
        EXPECT_FALSE(window_->IdleAction(0));
    }
    // The work was put off and not lost: it is still pending after the three refusals.
    EXPECT_TRUE(window_->renderPending);
}

} // namespace
