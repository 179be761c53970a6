// The live wells bar in the window: made after a paint in live-wells mode from the registry's
// settings, and a chosen well opened in place of the open one.
#include <QAbstractItemView>
#include <QComboBox>
#include <QMainWindow>
#include <QToolBar>
#include <QWidget>

#include <cstring>

#include "charts/gas/ChartDlg.h"
#include "charts/wits/WitsChartDlg.h"
#include "horizontal/HorzDlg.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/sys/User.h"
#include "support/window/ComboChoice.h"
#include "support/window/WellOpeningFixture.h"
#include "support/window/WidgetSurface.h"
#include "transfer/live/DV_LIVEDLG.h"
#include "wellfile/companions/HORZSTATE.h"
#include "wellfile/records/extRecord.h"

namespace {

class LiveWellOpening : public WellOpeningFixture {
protected:
    LiveWellOpening()
    {
        SetInstallation("SITE PROFILE", 23);
        SetInstallation("OFFICE INSTALLATION", 1);
        const sys::RegistryFile registry = sys::RegistryFile::User();
        (void)registry.SetString("SOFTWARE\\DREVANO\\LIVE WELLS", "SHARED ROOT",
                                 temp_.File("wells/DROPBOX"));
        (void)registry.SetString("SOFTWARE\\DREVANO\\LIVE WELLS", "PRIVILEGED USERS",
                                 "someone else; " + sys::UserName());
        for (const char* folder : {"wells/DROPBOX/RigAlpha-1", "wells/DROPBOX/RigBravo-2"})
            (void)sys::CreateFolders(temp_.File(folder));
        alpha = MakeWell("DROPBOX/RigAlpha-1/Alpha7", 1000, 2000);
        bravo = MakeWell("DROPBOX/RigBravo-2/Bravo9", 3000, 3200);
        window = OpenWindow();
        window->OpenWell(alpha);
    }

    std::string LoginLog() const
    {
        return sys::ReadWholeFile(window->documentsFolder + "userlogin.txt").value_or("");
    }

    std::string alpha;
    std::string bravo;
    std::unique_ptr<LogWindow> window;
};

TEST_F(LiveWellOpening, AChosenWellOpensAfterTheViewAndChartsOfTheWellLeftClose)
{
    ASSERT_TRUE(window->sharedLiveWellView);
    EXPECT_TRUE(window->transfer.remoteWellView) << "the rig's well is only viewed here";
    ASSERT_FALSE(window->liveWellsBar);
    window->RunAfterPaint();
    ASSERT_TRUE(window->liveWellsBar);
    DV_LIVEDLG& bar = *window->liveWellsBar;
    ASSERT_EQ(bar.GetCount(DV_LIVEDLG::kWellList), 2);
    EXPECT_EQ(bar.GetString(DV_LIVEDLG::kWellList, 0).substr(0, 7), "Alpha7 ");
    EXPECT_EQ(bar.GetSelIndex(DV_LIVEDLG::kWellList), 0) << "the open well";
    window->RunAfterPaint();
    EXPECT_EQ(window->liveWellsBar.get(), &bar) << "one bar for the window's life";

    window->horizontalView =
        std::make_unique<HorzDlg>(*window, window->PageGeometry(), HorzDlg::kResourceId, 0);
    window->horizontalView->horizontalOffset = 77;
    window->charts.gasChart = std::make_unique<ChartDlg>(window->charts, 49);
    window->charts.witsChart = std::make_unique<WitsChartDlg>(window->charts, 52);

    ChooseComboEntry(bar, DV_LIVEDLG::kWellList, 1);

    EXPECT_EQ(window->dvwPath, bravo);
    EXPECT_EQ(window->currentDepth, 3200);
    EXPECT_FALSE(window->horizontalView);
    EXPECT_FALSE(window->charts.gasChart);
    EXPECT_FALSE(window->charts.witsChart);
    // The view is stored in the office's own copy, out of the synchronised folder.
    EXPECT_FALSE(temp_.Exists("wells/DROPBOX/RigAlpha-1/Alpha7.hor"));
    const std::string state =
        sys::ReadWholeFile(sys::JoinPath(window->dataFolder, "Alpha7.hor")).value_or("");
    ASSERT_EQ(state.size(), sizeof(HORZSTATE));
    int32_t offset = 0;
    std::memcpy(&offset, state.data() + offsetof(HORZSTATE, horizontalOffset), 4);
    EXPECT_EQ(offset, 77);
    const std::string log = LoginLog();
    const std::size_t closed = log.find(" closed " + alpha);
    const std::size_t opened = log.find(" opened " + bravo);
    ASSERT_NE(closed, std::string::npos) << log;
    ASSERT_NE(opened, std::string::npos) << log;
    EXPECT_LT(closed, opened);
    EXPECT_TRUE(window->windowTitle.starts_with("Drevano    ")) << window->windowTitle;
    const std::size_t updated = window->windowTitle.find("  Last Updated  ");
    ASSERT_NE(updated, std::string::npos) << window->windowTitle;
    EXPECT_GT(window->windowTitle.size(), updated + 18) << "the file's time follows";
    EXPECT_EQ(window->witsFolder, window->wellFolder);
}

// In the main window the bar has a strip of its own above the log: the heading's file line and
// legends below it stay in view.
TEST_F(LiveWellOpening, TheBarStandsAboveTheLogWithItsListInsideTheWindow)
{
    QMainWindow frame;
    auto* view = new WidgetSurface;
    frame.setCentralWidget(&view->widget);
    frame.resize(700, 600);
    frame.show();
    window->surface = view;
    window->RunAfterPaint();
    ASSERT_TRUE(window->liveWellsBar);
    QWidget* bar = window->liveWellsBar->Window();
    ASSERT_TRUE(bar->isVisible());
    const QRect placed(bar->mapTo(&frame, QPoint(0, 0)), bar->size());
    const QRect log(view->widget.mapTo(&frame, QPoint(0, 0)), view->widget.size());
    EXPECT_LE(placed.bottom(), log.top()) << "above the log, over none of its heading";
    EXPECT_GE(placed.left(), 0);
    EXPECT_LE(placed.right(), frame.width() - 1) << "within the window";
    auto* list = qobject_cast<QComboBox*>(window->liveWellsBar->Control(DV_LIVEDLG::kWellList));
    ASSERT_NE(list, nullptr);
    EXPECT_LE(placed.left() + list->view()->maximumWidth(), frame.width())
        << "the drop-down stays inside the window";
    window->liveWellsBar = nullptr;
    EXPECT_EQ(frame.findChild<QToolBar*>(), nullptr) << "a closed bar leaves no empty strip";
    window->surface = nullptr;
    frame.takeCentralWidget();
    delete view;
}

// An office that only views a shared well keeps how it shows the well (colours, line and fill,
// schemes, custom track layout) in its own data folder: the synchronised folder carries nothing
// of it back to the rig.
TEST_F(LiveWellOpening, AViewingOfficeKeepsItsOwnViewFilesOutOfTheSharedFolder)
{
    ASSERT_TRUE(window->sharedLiveWellView);
    window->RunAfterPaint();
    const std::string shared = sys::FolderOf(alpha);
    for (const char* extension : {".clr", ".grdx", ".lfg", ".sch"})
        EXPECT_FALSE(sys::Exists(sys::JoinPath(shared, std::string("Alpha7") + extension)))
            << extension;
    // The opening makes the colours, line and fill and schemes a well without them needs.
    for (const char* extension : {".clr", ".lfg", ".sch"})
        EXPECT_TRUE(sys::Exists(sys::JoinPath(window->dataFolder, std::string("Alpha7") + extension)))
            << extension;
}

// The rig writes its shared well while an office follows it: the office's first opening reads the
// well as it finds it, even a record file and extended record file a repair would change, and
// writes nothing into the synchronised folder that would travel back to the rig.
TEST_F(LiveWellOpening, TheFirstOpeningInAnOfficeWritesNothingOfTheRigsWell)
{
    (void)sys::CreateFolders(temp_.File("wells/DROPBOX/RigCharlie-3"));
    const std::string charlie = MakeWell("DROPBOX/RigCharlie-3/Charlie3", 1000, 1200);
    // The extended records stop short of the depth file, as while the rig writes them.
    std::vector<extRecord> ext(50);
    for (std::size_t i = 0; i < ext.size(); ++i)
        ext[i].depth = static_cast<float>(1000 + 2 * i);
    temp_.WriteRecords<extRecord>("wells/DROPBOX/RigCharlie-3/Charlie3.dvx", ext);
    const std::string dvw = temp_.ReadBytes("wells/DROPBOX/RigCharlie-3/Charlie3.dvw");
    const std::string dvx = temp_.ReadBytes("wells/DROPBOX/RigCharlie-3/Charlie3.dvx");

    const std::unique_ptr<LogWindow> office = OpenWindow();
    ASSERT_EQ(office->OpenWell(charlie), 1);

    EXPECT_TRUE(office->sharedLiveWellView);
    EXPECT_EQ(office->currentDepth, 1200);
    EXPECT_TRUE(temp_.ReadBytes("wells/DROPBOX/RigCharlie-3/Charlie3.dvw") == dvw);
    EXPECT_TRUE(temp_.ReadBytes("wells/DROPBOX/RigCharlie-3/Charlie3.dvx") == dvx);
    // Nor does it make the extended record file a well of the rig has not written yet.
    EXPECT_FALSE(sys::Exists(sys::JoinPath(sys::FolderOf(alpha), "Alpha7.dvx")));
}

TEST_F(LiveWellOpening, AVanishedWellIsReportedAndTheOpenWellStays)
{
    window->RunAfterPaint();
    ASSERT_TRUE(window->liveWellsBar);
    ASSERT_TRUE(sys::DeleteFile(bravo));
    const std::string logBefore = LoginLog();

    ChooseComboEntry(*window->liveWellsBar, DV_LIVEDLG::kWellList, 1);

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, bravo);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "File error in Open");
    EXPECT_EQ(window->dvwPath, alpha);
    EXPECT_EQ(LoginLog(), logBefore) << "the open well was not left";
}

TEST_F(LiveWellOpening, AFileThatIsNoWellGivesTheWellLeftBack)
{
    window->RunAfterPaint();
    ASSERT_TRUE(window->liveWellsBar);
    temp_.WriteBytes("wells/DROPBOX/RigBravo-2/Bravo9.dvw", std::string(1000, 'x'));

    ChooseComboEntry(*window->liveWellsBar, DV_LIVEDLG::kWellList, 1);

    EXPECT_EQ(window->dvwPath, alpha);
    EXPECT_EQ(window->currentDepth, 2000);
    EXPECT_TRUE(window->wellFileOpen);
}

} // namespace
