// The main menu's rebuild: recent wells, the tops jump list, repeat rebuilds and gas systems.
#include <QFontMetrics>
#include <QAction>
#include <QMenu>
#include <QString>

#include <algorithm>

#include "support/window/MenuOrder.h"
#include "support/window/WellOpeningFixture.h"
#include "common/CommandIds.h"
#include "common/MainMenuIds.h"
#include "wellfile/companions/TOPSEX.h"

namespace {

// Loads a menu without opening a well; one test opens its own. Tests set the window's state, load
// a menu resource and then rebuild, and read the result back through menu_.
class MenuRebuildTest : public WellOpeningFixture {
protected:
    MenuRebuildTest() : window(OpenWindow()) { window->LoadMenuResource(1); }

    // Every popup's entries as sorted "id text" lines, nested popups included: a rebuild may
    // remove and add an item again at the popup's end, but never doubles one.
    std::string Snapshot(const QMenu* popup) const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < menu_->ItemCount(popup); ++i) {
            const int id = menu_->ItemId(popup, i);
            // An id of -1 stands for a nested popup. Its own snapshot goes in brackets as a single
            // line, so a change deep inside still changes the parent's text.
            if (id == -1) {
                lines.push_back("[" + Snapshot(menu_->SubPopup(popup, i)) + "]");
                continue;
            }
            // The text is looked up only for positive ids; other entries are listed by number
            // alone.
            lines.push_back(std::to_string(id) + " " + (id > 0 ? menu_->Text(id) : "") + "\n");
        }
        std::sort(lines.begin(), lines.end());
        std::string all;
        for (const std::string& line : lines)
            all += line;
        return all;
    }
    // Popups are joined in their order with a bar after each, so an item that moved to another
    // popup shows up as a difference.
    std::string Snapshot() const
    {
        std::string all;
        for (int i = 0; i < menu_->PopupCount(); ++i)
            all += Snapshot(menu_->Popup(i)) + "|";
        return all;
    }

    // Unlike the snapshot this keeps the order of the entries, for tests that check where an item
    // stands. The File popup is the first one.
    std::vector<int> FileIds() const
    {
        const QMenu* file = menu_->Popup(0);
        std::vector<int> ids;
        for (int i = 0; i < menu_->ItemCount(file); ++i)
            ids.push_back(menu_->ItemId(file, i));
        return ids;
    }

    std::unique_ptr<LogWindow> window;
};

// An item's text as the menu draws it: "&&" is one "&", a lone "&" marks the next letter and
// is not drawn.
QString AsMenuShowsIt(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // At an "&" the index steps on to the next character, which is then copied whatever it is:
        // "A && B" gives "A & B" and "S&ave" gives "Save". An "&" at the very end stops the loop
        // before it reads past the text.
        if (text[i] == QLatin1Char('&') && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

// A recent well is shown as the title bar shows its path: the system's UTF-8 letters as
// themselves, an "&" as itself rather than a shortcut mark.
TEST_F(MenuRebuildTest, RecentWellsShowTheirPathsAsTheTitleBarDoes)
{
    // The "a" after the first letter is written as \x61 because a hex escape takes in every hex
    // digit that follows it; a plain "a" there would become part of the escape.
    const char* const paths[] = {"/w/Pozo_\xc3\xb1\x61nd\xc3\xba.dvw", "/w/Smith & Sons.dvw",
                                 "/w/\xc3\x85sg\xc3\xa5rd/Br\xc3\xb8nn 7.dvw",
                                 "/w/plain.dvw"};
    for (const char* path : paths)
        window->AddRecentFile(path);
    window->SaveRecentList();
    window->RefreshMenu();

    const QMenu* file = menu_->Popup(0);
    for (std::size_t i = 0; i < std::size(paths); ++i) {
        // The list runs from the newest path to the oldest, so item 0 shows the last path added
        // and item 3 the first.
        const char* path = paths[std::size(paths) - 1 - i];
        SCOPED_TRACE(path);
        const int id = kFirstRecentId + static_cast<int>(i);
        const auto actions = file->actions();
        // Finds the action by the command id in its data and reads the text Qt itself holds, where
        // an "&" meant to be seen must stand doubled.
        const auto found = std::find_if(actions.begin(), actions.end(), [id](const QAction* a) {
            return a->data().toInt() == id;
        });
        ASSERT_NE(found, actions.end());
        EXPECT_EQ(AsMenuShowsIt((*found)->text()), QString::fromUtf8(path));
    }
}

TEST_F(MenuRebuildTest, ThreeRecentWellsEndTheFilePopupInListOrder)
{
    // Added in reverse, so that the newest, a.dvw, takes the first id and the items read a, b, c.
    for (const char* path : {"/w/c.dvw", "/w/b.dvw", "/w/a.dvw"})
        window->AddRecentFile(path);
    window->SaveRecentList();
    window->RefreshMenu();

    const std::vector<int> ids = FileIds();
    // Guards the step back by three from the end just below.
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(std::vector<int>(ids.end() - 3, ids.end()), (std::vector<int>{kFirstRecentId, kFirstRecentId + 1, kFirstRecentId + 2}));
    EXPECT_EQ(menu_->Text(kFirstRecentId), "/w/a.dvw");
    EXPECT_EQ(menu_->Text(kFirstRecentId + 2), "/w/c.dvw");
    EXPECT_FALSE(menu_->Contains(kFirstRecentId + 3));

    // The drilling menu carries no recent wells, although the list itself still has three.
    window->drillingMode = true;
    window->LoadMenuResource(3);
    window->RefreshMenu();
    EXPECT_FALSE(menu_->Contains(kFirstRecentId));
}

TEST_F(MenuRebuildTest, TheTopItemsShowTheirDepthsInOneColumn)
{
    window->startDepth = 1000;
    for (const char* name : {"Kestrel Sand", "Wilcox", "WWWWWWWW"}) {
        TOPSEX top{};
        // Computed before the push, so the depths are 1250, 1350 and 1450, all below the start
        // depth and all of four digits.
        top.depth = 1250 + 100 * static_cast<int32_t>(window->tops.size());
        SetFixedText(top.menuName, name);
        window->tops.push_back(top);
    }
    window->RebuildMenu(5);

    const QMenu* popup = menu_->PopupOf(kFirstTopId);
    ASSERT_NE(popup, nullptr);
    const QFontMetrics metrics(popup->font());
    std::vector<int> depthColumn;
    for (int i = 0; i < 3; ++i) {
        const QString text = QString::fromStdString(menu_->Text(kFirstTopId + i));
        // The first digit is taken as the start of the depth, so the names used here must not
        // contain one.
        const auto digit = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        // Measures in pixels with the popup's own font. Counting characters would not do, as eight
        // W's are wider than eight letters of "Wilcox" and its padding.
        depthColumn.push_back(metrics.horizontalAdvance(text.left(static_cast<int>(digit - text.begin()))));
    }
    EXPECT_EQ(depthColumn, std::vector<int>(3, depthColumn[0]));
}

// An item's id follows the index of its top: 18873 + i. Tops without an item leave a gap and do
// not shift the later ids, so a jump command still finds its top.
TEST_F(MenuRebuildTest, SixtyTopsGiveFiftyJumpItemsByTopIndex)
{
    window->startDepth = 1000;
    window->kbElevation = 1200;
    for (int i = 0; i < 60; ++i) {
        TOPSEX top{};
        top.depth = 1000 + 10 * i; // the first lies at the file start: no item
        SetFixedText(top.menuName, "Top " + std::to_string(i));
        // Only the second top has a TVD. Its subsea value is the elevation less the TVD: 1200 -
        // 1005.5 = 194.50. A TVD of 0 leaves both out of the text, as in "Top 3".
        top.tvd = i == 1 ? 1005.5f : 0;
        window->tops.push_back(top);
    }
    SetFixedText(window->tops[2].menuName, ""); // an empty name gets no item either
    window->RebuildMenu(5);

    EXPECT_FALSE(menu_->Contains(18873));
    EXPECT_FALSE(menu_->Contains(18875));
    EXPECT_TRUE(menu_->Contains(18922));
    // Index 50 would be the 51st top and is past the limit.
    EXPECT_FALSE(menu_->Contains(18923));
    EXPECT_EQ(menu_->Text(18874),
              "Top 1                         1010' MD    1005.50 ' TVD  (194.50  ' SS)");
    EXPECT_EQ(menu_->Text(18876), "Top 3                         1030' MD    ");
    int items = 0;
    for (int id = 18873; id <= 18922; ++id)
        items += menu_->Contains(id) ? 1 : 0;
    // The ids cover the first fifty tops; less the one at the file start and the one without a
    // name, 48 remain.
    EXPECT_EQ(items, 48);
}

TEST_F(MenuRebuildTest, RebuildingTwiceGivesTheSameMenu)
{
    window->AddRecentFile("/w/a.dvw");
    window->SaveRecentList();
    // Tops and a recent well are both present, so a rebuild that appended either list a second
    // time would change the snapshot.
    for (int i = 0; i < 3; ++i) {
        TOPSEX top{};
        top.depth = 2000 + i;
        SetFixedText(top.menuName, "T");
        window->tops.push_back(top);
    }
    for (const bool drilling : {false, true}) {
        window->drillingMode = drilling;
        window->LoadMenuResource(drilling ? 3 : 1);
        window->RefreshMenu();
        const std::string once = Snapshot();
        window->RefreshMenu();
        EXPECT_EQ(Snapshot(), once) << "drilling " << drilling;
    }
}

// Items that come and go (the TVD log with the first survey, the gas monitor with the gas
// system, the remote monitor) leave the others where they stood.
TEST_F(MenuRebuildTest, EveryMenuKeepsOneOrderThroughItsRebuilds)
{
    // The drilling flag is set to match the resource, and the gas and survey state is reset each
    // time, so each menu starts from the same conditions.
    for (const int resource : {kStandardMenuId, kOfficeMenuId, kDrillingMenuId}) {
        SCOPED_TRACE(resource);
        window->drillingMode = resource == kDrillingMenuId;
        window->surveys.deviatedWell = true;
        window->gasSystem = 0;
        window->LoadMenuResource(resource);
        // One checker sees every rebuild of a menu, so the order is followed across all of them;
        // each resource gets its own, as the menus differ.
        MenuOrderCheck order;
        const auto rebuild = [&](const std::string& when) {
            window->RefreshMenu();
            // Look returns an empty string when the order held, and otherwise a text that the
            // failure prints.
            EXPECT_EQ(order.Look(*menu_, when), "");
        };
        rebuild("after the first rebuild");
        rebuild("after a second rebuild");
        window->transfer.remoteMonitorOn = true;
        rebuild("with the remote monitor on");
        window->transfer.remoteMonitorOn = false;
        window->gasSystem = 10;
        rebuild("with the gas from WITS");
        window->gasSystem = 0;
        rebuild("with the gas monitor's gas");
        // Taking the surveys away and giving them back makes the TVD item leave and return, which
        // is where an item could end up at the wrong place.
        window->surveys.deviatedWell = false;
        rebuild("without surveys");
        window->surveys.deviatedWell = true;
        rebuild("after the first survey");
    }
}

TEST_F(MenuRebuildTest, TheViewAndOptionsItemsStandInTheirTablesOrder)
{
    window->surveys.deviatedWell = true;
    window->LoadMenuResource(kStandardMenuId);
    // Checked after every rebuild, because an item that is removed and added again could drift
    // only from the second one on.
    for (int rebuilds = 1; rebuilds <= 3; ++rebuilds) {
        SCOPED_TRACE(rebuilds);
        window->RefreshMenu();
        const QMenu* view = menu_->PopupOf(kCmViewTvdLog);
        ASSERT_NE(view, nullptr);
        std::vector<int> reports;
        for (int i = 0; i < menu_->ItemCount(view); ++i) {
            // Other entries of the popup are passed over; only the relative order of these four
            // counts.
            const int id = menu_->ItemId(view, i);
            if (id == kCmViewTvdLog || id == kCmBitRecord || id == kCmEndOfWellReport ||
                id == kCmDowntimeReport)
                reports.push_back(id);
        }
        EXPECT_EQ(reports, (std::vector<int>{kCmViewTvdLog, kCmBitRecord, kCmEndOfWellReport,
                                             kCmDowntimeReport}));
        const QMenu* options = menu_->PopupOf(kCmDrilling);
        ASSERT_NE(options, nullptr);
        const int count = menu_->ItemCount(options);
        // These two close the Options popup, in this order, so anything appended after them would
        // fail here.
        EXPECT_EQ(menu_->ItemId(options, count - 2), kCmDrilling);
        EXPECT_EQ(menu_->ItemId(options, count - 1), kCmRemoteMonitor);
    }
}

// Gas system 10 takes its gas from WITS: the gas chart and the separate gas monitor go, and the
// WITS item takes over the gas in its name.
TEST_F(MenuRebuildTest, WitsGasSystemHidesTheGasChartAndNamesTheWitsGasMonitor)
{
    window->drillingMode = true;
    window->LoadMenuResource(3);
    window->gasSystem = 0;
    window->RefreshMenu();
    EXPECT_TRUE(menu_->Contains(kCmGasChart));
    EXPECT_EQ(menu_->Text(kCmWitsMonitor), "Wits Monitor");
    EXPECT_TRUE(menu_->Contains(kCmGasMonitor));

    window->gasSystem = 10;
    window->RefreshMenu();
    EXPECT_FALSE(menu_->Contains(kCmGasChart));
    EXPECT_EQ(menu_->Text(kCmWitsMonitor), "Wits/Gas Monitor");
    EXPECT_FALSE(menu_->Contains(kCmGasMonitor));
}

TEST_F(MenuRebuildTest, DerivedWellShowsNoSurveyTvdOrImportItems)
{
    window->derivedWell = true;
    // Set to true for both halves, so that only derivedWell can account for the missing items.
    window->surveys.deviatedWell = true;
    window->drillingMode = false;
    window->LoadMenuResource(3);
    window->RefreshMenu();
    for (int id : {kCmSurveyInputs, kCmHorizontalOptions, kCmViewTvdLog, kCmImportMudlogData,
                   kCmImportRopText})
        EXPECT_FALSE(menu_->Contains(id)) << id;

    window->derivedWell = false;
    // The menu is loaded again, so the second half starts from a new one and not from the one
    // changed by the first refresh.
    window->LoadMenuResource(3);
    window->RefreshMenu();
    for (int id : {kCmSurveyInputs, kCmHorizontalOptions, kCmViewTvdLog, kCmImportMudlogData,
                   kCmImportRopText})
        EXPECT_TRUE(menu_->Contains(id)) << id;
}

TEST_F(MenuRebuildTest, OfficeMenuGainsNoImportItems)
{
    window->LoadMenuResource(2);
    window->RefreshMenu();
    EXPECT_FALSE(menu_->Contains(kCmImportMudlogData));
    EXPECT_FALSE(menu_->Contains(kCmNewFeatures));
    // An item that must be there shows that the menu was loaded; on an empty one the two checks
    // above would pass for nothing.
    EXPECT_TRUE(menu_->Contains(kCmRemoteMonitorSetup));
}

// Profiles 12 and 80 keep the Hotwire item and run its command once for a stored "on"; every
// other profile has the option on and no item.
TEST_F(MenuRebuildTest, HotwireItemFollowsTheProfileAndIsStoredInTheSettings)
{
    const std::string path = MakeWell("hot", 2, 400);
    WELLSETTINGS settings = DefaultWellSettings(0, 0);
    settings.hotwireDisplay = 1;
    WriteSettings("hot", settings);
    // The stored setting and the profile are both in place before the well is opened, as the
    // option's starting state comes from them.
    window->siteProfile = 12;
    ASSERT_EQ(window->OpenWell(path), 1);
    window->LoadMenuResource(3);
    window->RefreshMenu();
    ASSERT_TRUE(menu_->Contains(kCmHotwire));
    EXPECT_TRUE(menu_->IsChecked(kCmHotwire));
    EXPECT_TRUE(window->hotWireTotal);

    window->CmHotwire();
    EXPECT_FALSE(menu_->IsChecked(kCmHotwire));
    // Read back from the settings file, so the command must have stored the new state and not just
    // changed the check mark.
    WELLSETTINGS stored;
    ASSERT_EQ(window->LoadWellSettings(stored), 1);
    EXPECT_EQ(stored.hotwireDisplay, 0);

    // A stored "on" makes the rebuild run the toggling command. With the option off it must not
    // run, or a rebuild would switch it on.
    window->LoadMenuResource(3);
    window->RefreshMenu();
    EXPECT_FALSE(menu_->IsChecked(kCmHotwire)) << "an option that is off stays off";

    // The option was off, so the change of profile has to turn it on as well as remove the item.
    window->siteProfile = 1;
    window->RefreshMenu();
    EXPECT_FALSE(menu_->Contains(kCmHotwire));
    EXPECT_TRUE(window->hotWireTotal);
}

} // namespace
