/*
 * Ties a MainFrame to a LogWindow: the window object has a surface and a menu while the frame
 * lives and loses both when it is destroyed. Captions and close requests made through the surface
 * act on the frame, so the window object must outlive it.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenuBar>

#include "app/LogView.h"
#include "app/LogWindow.h"
#include "app/MainFrame.h"
#include "platform/ui/MenuBar.h"

namespace {

TEST(MainFrame, ShowsTheProgramCaptionAndJoinsTheWindowObject)
{
    LogWindow window;
    {
        MainFrame frame(window);
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("Drevano"));
        EXPECT_EQ(window.surface, &frame);
        ASSERT_NE(window.menu, nullptr);

        // The caption comes in a single-byte character set, where 0xB0 is the degree sign; read as
        // UTF-8 that lone byte would be invalid.
        window.surface->SetCaption("Well \xB0 A");
        EXPECT_EQ(frame.windowTitle(), QString::fromUtf8("Well \u00B0 A"));
    }
    EXPECT_EQ(window.surface, nullptr) << "a closed frame leaves no dangling surface";
    EXPECT_EQ(window.menu, nullptr);
}

TEST(MainFrame, ClosesWhenTheWindowObjectAgrees)
{
    LogWindow window;
    MainFrame frame(window);
    frame.show();
    ASSERT_TRUE(frame.isVisible());
    window.surface->RequestClose();
    EXPECT_FALSE(frame.isVisible());
}

} // namespace
