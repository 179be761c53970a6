/*
 * Drives a log window and the main frame built on it together, and checks that what happens to one
 * shows in the other. The frame fills the window's surface and menu pointers while it lives, so
 * each test declares the window first. Captions, opened wells and the exit command go from window
 * to frame; the close box and the menu items go the other way.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "support/window/ShellFixture.h"
#include "support/window/WellOpeningFixture.h"
#include "app/view/LogView.h"
#include "app/view/MainFrame.h"
#include "common/CommandIds.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/menus/MenuBar.h"

namespace {

using MainFrameClose = ShellFixture;

TEST(MainFrame, ShowsTheProgramCaptionAndJoinsTheWindowObject)
{
    LogWindow window;
    {
        // The inner block ends the frame's life while the window still exists, so the cleared
        // pointers can be read afterwards.
        MainFrame frame(window);
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("Drevano"));
        EXPECT_EQ(window.surface, &frame);
        ASSERT_NE(window.menu, nullptr);

        // 0xB0 on its own is not valid UTF-8: the caption is read as single-byte text, where that
        // byte is U+00B0.
        window.surface->SetCaption("Well \xB0 A");
        EXPECT_EQ(frame.windowTitle(), QString::fromUtf8("Well \u00B0 A"));
    }
    EXPECT_EQ(window.surface, nullptr) << "a closed frame leaves no dangling surface";
    EXPECT_EQ(window.menu, nullptr);
}

// A well whose file name is outside ASCII (the system's UTF-8): the title bar names it as the
// system spells it.
TEST_F(MainFrameClose, TheTitleBarNamesAWellOutsideAsciiAsTheSystemSpellsIt)
{
    // A hex escape takes in every hex digit that follows, so the literal is split to keep \x91
    // from swallowing the a of "and".
    const std::string name = "Pozo \xC3\x91" "and\xC3\xBA \xC3\x96" "l";
    std::vector<RECORD> records(51);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = 1000 + 2 * static_cast<int32_t>(i);
    temp_.WriteRecords<RECORD>("data/" + name + ".dvw", records);
    auto window = SetUpWindow();
    MainFrame frame(*window);
    ASSERT_EQ(window->OpenWell(temp_.File("data/" + name + ".dvw")), 1);
    EXPECT_TRUE(frame.windowTitle().contains(QString::fromUtf8("Pozo \u00D1and\u00FA \u00D6l")))
        << frame.windowTitle().toStdString();
}

TEST_F(MainFrameClose, TheExitCommandClosesThroughTheWindowObject)
{
    auto window = SetUpWindow();
    MainFrame frame(*window);
    frame.show();
    ASSERT_TRUE(frame.isVisible());
    window->EvCommand(kCmExit);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(sys::Exists(ConfigFile("DV_Exit.txt")));
}

TEST_F(MainFrameClose, TheCloseBoxBeepsWhileAnEntryDialogIsOpen)
{
    auto window = SetUpWindow();
    MainFrame frame(*window);
    frame.show();
    window->entryDialogOpen = true;
    frame.close();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_FALSE(sys::Exists(ConfigFile("DV_Exit.txt")));
}

TEST_F(MainFrameClose, TheFramePlacesItselfWhereTheStartupFileSays)
{
    // The file has to be there before the window and frame are built, and the frame takes its
    // place without being shown.
    ASSERT_TRUE(sys::AppendToFile(StartFile("startup.ini"),
                                  "A.dvw\nLeft=40\nTop=50\nWidth=640\nHeight=480\nEnd=988\n"));
    LogWindow window;
    MainFrame frame(window);
    EXPECT_EQ(frame.geometry(), QRect(40, 50, 640, 480));
}

using MainFrameMenus = WellOpeningFixture;

// The item as the logger picks it from the frame's own menu bar.
QAction* MenuItem(const MainFrame& frame, const QString& text)
{
    // Looks one level below the menu bar, not into submenus, and compares the whole text,
    // ampersand included.
    for (QAction* top : frame.menuBar()->actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->text() == text)
                    return item;
    return nullptr;
}

TEST_F(MainFrameMenus, GasAsPercentOfTotalIsCheckedAndSwitchedFromTheMenu)
{
    auto window = SetUpWindow();
    MainFrame frame(*window);
    window->OpenWell(MakeWell("well", 1000, 3000));
    frame.show();
    QAction* item = MenuItem(frame, QStringLiteral("&Gas As Percent of Total"));
    ASSERT_NE(item, nullptr);
    // A disabled action ignores trigger(), so the toggling below would prove nothing without this.
    ASSERT_TRUE(item->isEnabled());

    item->trigger();
    EXPECT_TRUE(window->gasAsPercent);
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(window->gasAsPercent);
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(boxes_.Boxes().empty());
}

} // namespace
