/*
 * Builds menu bars from constexpr tables and checks what the tables, run-time edits and chosen
 * items do to them, then does the same for keyboard shortcuts. A table goes in through Load, items
 * are afterwards addressed by command id, and a chosen item comes back as that id through the
 * callback given to the constructor. The tests read the result both through the menu bar's own
 * queries and through the Qt actions and menus beneath it. Separators and popups take up positions
 * too, so indexes count them along with the commands.
 */
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "platform/ui/menus/Accelerators.h"
#include "platform/ui/menus/MenuBar.h"

namespace {

// The table is flat: each MenuPopup stays open until its matching MenuEnd, so nesting comes from
// the order of entries alone. The indentation only shows it to the reader.
constexpr ui::MenuEntry kMenu[] = {
    ui::MenuPopup("&File"),
        ui::MenuItem(51696, "&New..."),
        ui::MenuItem(51689, "&Open...\tCtrl+O"),
        ui::MenuSeparator(),
        ui::MenuItem(51692, "E&xit"),
    ui::MenuEnd(),
    ui::MenuPopup("&Options"),
        ui::MenuItem(61687, "Offset &ROP", ui::MenuChecked),
        ui::MenuPopup("&Other Options..."),
            ui::MenuItem(51697, "A&ppend File depth..."),
            ui::MenuItem(51702, "&Adjust File Depth..."),
        ui::MenuEnd(),
    ui::MenuEnd(),
    ui::MenuPopup("&Schemes"),
        ui::MenuItem(51715, "&Edit ...", ui::MenuGrayed),
        ui::MenuSeparator(),
    ui::MenuEnd(),
};

class MenuBarTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the menu declared below already exists when
    // the table is loaded.
    MenuBarTest() { menu.Load(kMenu); }
    QMainWindow window;
    std::vector<int> commands;
    // Declared last because it is built on the window's menu bar and its callback writes to
    // commands; both must exist before it and outlive it.
    ui::MenuBar menu{*window.menuBar(), [this](int id) { commands.push_back(id); }};
};

TEST_F(MenuBarTest, TheTableBuildsPopupsItemsAndMarks)
{
    ASSERT_EQ(menu.PopupCount(), 3);
    EXPECT_EQ(menu.Popup(0)->title(), QStringLiteral("&File"));
    // Popups count from 0, so with three of them index 3 is the first one past the end and gives
    // null.
    EXPECT_EQ(menu.Popup(3), nullptr);
    QMenu* file = menu.Popup(0);
    ASSERT_EQ(menu.ItemCount(file), 4);
    // The 0 at index 2 is the separator, which holds a position but has no command id.
    const int fileIds[] = {51696, 51689, 0, 51692};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu.ItemId(file, i), fileIds[i]);
    EXPECT_EQ(menu.Text(51689), "&Open...\tCtrl+O");

    QMenu* options = menu.Popup(1);
    // An entry that opens a popup reports -1, which tells it apart from a separator's 0. Its menu
    // is reached through SubPopup with the same index.
    EXPECT_EQ(menu.ItemId(options, 1), -1);
    QMenu* other = menu.SubPopup(options, 1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->title(), QStringLiteral("&Other Options..."));
    EXPECT_EQ(menu.PopupOf(51702), other);

    EXPECT_TRUE(menu.IsChecked(61687));
    EXPECT_FALSE(menu.IsChecked(51696));
    EXPECT_FALSE(menu.IsEnabled(51715));
    EXPECT_TRUE(menu.IsEnabled(51696));
}

TEST_F(MenuBarTest, ChoosingAnItemSendsItsIdAndKeepsItsMark)
{
    EXPECT_TRUE(menu.Activate(51702)); // in the nested popup
    EXPECT_TRUE(menu.Activate(61687));
    EXPECT_TRUE(menu.IsChecked(61687)); // the command decides the mark, not the click
    EXPECT_FALSE(menu.Activate(51715)); // grayed
    EXPECT_FALSE(menu.Activate(12345)); // absent
    menu.Popup(0)->actions()[0]->trigger(); // the way the open menu chooses an item
    // The grayed and absent ids returned false and left nothing here. Choosing through Qt's own
    // action reaches the same callback as Activate.
    EXPECT_EQ(commands, (std::vector<int>{51702, 61687, 51696}));
}

TEST_F(MenuBarTest, ItemsAreAddedAndRemovedAtRunTime)
{
    QMenu* file = menu.Popup(0);
    menu.Append(file, 51927, "C:\\Wells\\Caf\xE9 1.dvw");
    menu.Append(file, 51928, "C:\\Wells\\B.dvw");
    EXPECT_EQ(menu.ItemCount(file), 6);
    EXPECT_EQ(menu.ItemId(file, 4), 51927);
    // The byte E9 is the single-byte code for é. The action holds it as Unicode, written here as
    // the UTF-8 pair C3 A9, while Text gives the original single byte back.
    EXPECT_EQ(menu.Find(51927)->text(), QString::fromUtf8("C:\\Wells\\Caf\xC3\xA9 1.dvw"));
    EXPECT_EQ(menu.Text(51927), "C:\\Wells\\Caf\xE9 1.dvw");

    ASSERT_NE(menu.Insert(51692, 51933, "&Archive"), nullptr);
    // Insert puts the new item before the one named: 51692 stood at index 3, so 51933 takes 3 and
    // pushes it to 4. An id that is not in the menu gives nothing to insert before, hence the null
    // below.
    EXPECT_EQ(menu.ItemId(file, 3), 51933);
    EXPECT_EQ(menu.Insert(99999, 1, "x"), nullptr);

    EXPECT_TRUE(menu.Remove(51927));
    EXPECT_FALSE(menu.Remove(51927));
    EXPECT_FALSE(menu.Contains(51927));
    EXPECT_TRUE(menu.Remove(51697)); // inside the nested popup
    EXPECT_EQ(menu.ItemCount(menu.SubPopup(menu.Popup(1), 1)), 1);

    menu.Activate(51928);
    menu.Activate(51933);
    EXPECT_EQ(commands, (std::vector<int>{51928, 51933}));
}

// Items the program puts in when they apply stand at their table places, whatever order they
// come and go in.
TEST(MenuBar, ItemsPutInTakeTheirTablePlaces)
{
    constexpr ui::MenuEntry kPlaces[] = {
        ui::MenuPopup("&Options"),
            ui::MenuItem(61687, "Offset &ROP"),
            ui::MenuPlace(51681, "Drilling"),
            ui::MenuPopup("&Other Options..."),
                ui::MenuItem(51697, "A&ppend File depth..."),
            ui::MenuEnd(),
            ui::MenuSeparator(),
            ui::MenuPlace(51710, "Enable Remote Monitor"),
            ui::MenuPlace(51779, "Gas Monitor"),
        ui::MenuEnd(),
    };
    QMainWindow window;
    ui::MenuBar menu(*window.menuBar(), [](int) {});
    menu.Load(kPlaces);
    QMenu* options = menu.Popup(0);
    // Lists the popup's ids from top to bottom as they are at the moment of the call, so one
    // lambda serves before and after each change.
    const auto ids = [&] {
        std::vector<int> shown;
        for (int i = 0; i < menu.ItemCount(options); ++i)
            shown.push_back(menu.ItemId(options, i));
        return shown;
    };
    // Only the item, the nested popup and the separator show. The three places take no position
    // until they are filled.
    EXPECT_EQ(ids(), (std::vector<int>{61687, -1, 0}));
    EXPECT_FALSE(menu.Contains(51681));

    // Filled from the last place to the first, so simple appending would give the wrong order:
    // 51710 has to land before 51779, and 51681 above the nested popup.
    ASSERT_NE(menu.PutInPlace(51779), nullptr);
    ASSERT_NE(menu.PutInPlace(51710, "Enable Monitor"), nullptr);
    ASSERT_NE(menu.PutInPlace(51681), nullptr);
    EXPECT_EQ(ids(), (std::vector<int>{61687, 51681, -1, 0, 51710, 51779}));
    EXPECT_EQ(menu.Text(51710), "Enable Monitor");
    EXPECT_EQ(menu.Text(51681), "Drilling");

    EXPECT_TRUE(menu.Remove(51710));
    EXPECT_TRUE(menu.Remove(51681));
    // Putting in an item that is already there returns the existing action and ignores the new
    // text.
    EXPECT_EQ(menu.PutInPlace(51779, "Other text"), menu.Find(51779)) << "left as it stands";
    EXPECT_EQ(menu.Text(51779), "Gas Monitor");
    ASSERT_NE(menu.PutInPlace(51710), nullptr);
    ASSERT_NE(menu.PutInPlace(51681), nullptr);
    EXPECT_EQ(ids(), (std::vector<int>{61687, 51681, -1, 0, 51710, 51779}));
    EXPECT_EQ(menu.Text(51710), "Enable Remote Monitor") << "the table's text again";
    EXPECT_EQ(menu.PutInPlace(12345), nullptr) << "no place in the table";

    menu.Load(kPlaces);
    EXPECT_FALSE(menu.Contains(51710)) << "a reload leaves the places empty again";
}

TEST(MenuBar, AnItemsCommandMayRemoveThatItem)
{
    QMainWindow window;
    // The callback is written before the menu it acts on is finished, so it goes through this
    // pointer, which must be set before the first command is sent.
    ui::MenuBar* self = nullptr;
    std::vector<int> commands;
    ui::MenuBar menu(*window.menuBar(), [&](int id) {
        commands.push_back(id);
        self->Remove(id); // the recent-well command rebuilds the list it was chosen from
        self->Load(kMenu);
    });
    self = &menu;
    menu.Load(kMenu);
    QAction* open = menu.Find(51689);
    // The callback removes this very action and reloads the table while trigger is still running,
    // so the pointer must not be used after this call.
    open->trigger();
    // Carries out deletions put off with deleteLater now, since no event loop runs in this test to
    // do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(commands, std::vector<int>{51689});
    EXPECT_TRUE(menu.Contains(51689)); // the reload brought it back
    EXPECT_EQ(menu.PopupCount(), 3);
}

TEST_F(MenuBarTest, MarksGrayingAndTextsChangeInPlace)
{
    menu.Check(61687, false);
    menu.Check(51696, true);
    menu.Enable(51715, true);
    menu.Enable(51692, false);
    menu.SetText(51689, "Wits/Gas Monitor");
    EXPECT_FALSE(menu.IsChecked(61687));
    EXPECT_TRUE(menu.IsChecked(51696));
    EXPECT_TRUE(menu.IsEnabled(51715));
    // Graying also stops the command, so Activate refuses the item that was enabled in the table.
    EXPECT_FALSE(menu.Activate(51692));
    EXPECT_EQ(menu.Text(51689), "Wits/Gas Monitor");
}

TEST_F(MenuBarTest, LoadingAnotherTableReplacesTheMenu)
{
    constexpr ui::MenuEntry kOther[] = {
        ui::MenuPopup("&Help"), ui::MenuItem(52698, "&About"), ui::MenuEnd()};
    menu.Load(kOther);
    EXPECT_EQ(menu.PopupCount(), 1);
    EXPECT_FALSE(menu.Contains(51696));
    EXPECT_TRUE(menu.Activate(52698));
    EXPECT_EQ(commands, std::vector<int>{52698});
}

TEST(Accelerators, KeysSendTheirCommandIds)
{
    QMainWindow window;
    std::vector<int> commands;
    constexpr ui::AccelEntry kKeys[] = {{116, "Alt+D"}, {51690, "Ctrl+P"}};
    ui::Accelerators keys(window, kKeys, [&](int id) { commands.push_back(id); });
    // Both sides are written in Qt's portable form, so the comparison does not depend on how the
    // platform spells its modifier keys.
    const auto written = [](const QKeySequence& keys) {
        return keys.toString(QKeySequence::PortableText).toStdString();
    };
    EXPECT_EQ(keys.Keys(116), written(QKeySequence(Qt::ALT | Qt::Key_D)));
    EXPECT_EQ(keys.Keys(51690), written(QKeySequence(Qt::CTRL | Qt::Key_P)));
    EXPECT_TRUE(keys.Keys(1).empty());
    // Each table entry becomes one action on the window, two here.
    EXPECT_EQ(window.actions().size(), 2);
    EXPECT_TRUE(keys.Activate(116));
    EXPECT_FALSE(keys.Activate(1));
    // The unknown id 1 sent nothing, so only the successful call is recorded.
    EXPECT_EQ(commands, std::vector<int>{116});
}

} // namespace
