// An office that only views a rig's well in a synchronised folder keeps the horizontal view's
// state file in its own data folder: it reads the rig's file until it has one of its own, and
// opening, using and closing the view, its setup and its saved views leave every file of the
// synchronised folder as it was.
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "horizontal/HorizontalStateFile.h"
#include "horizontal/HorizontalViewFixture.h"
#include "horizontal/HorzSetupDlg.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/StandardIds.h"
#include "support/PackedValue.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/companions/HTEXTEX.h"

namespace {

constexpr const char* kSharedFolder = "wells/DROPBOX/RigAlpha-1/";

class ViewingOffice : public WellOpeningFixture {
protected:
    ViewingOffice()
    {
        SetInstallation("SITE PROFILE", 23);
        SetInstallation("OFFICE INSTALLATION", 1);
        (void)sys::CreateFolders(temp_.File(kSharedFolder));
        HorizontalViewTest::HorizontalWell().Write(temp_, Shared("Alpha7"));
        window = OpenWindow();
        window->screenWidth = 1920;
        window->screenHeight = 1080;
        window->OpenWell(temp_.File(Shared("Alpha7.dvw")));
        window->rowHeight = 10;
        window->windowTop = 30;
    }

    static std::string Shared(const std::string& name) { return kSharedFolder + name; }

    // Every file of the synchronised folder with a digest of its bytes.
    std::map<std::string, std::string> SharedFiles() const
    {
        std::map<std::string, std::string> files;
        for (const sys::FoundFile& found : sys::FindFiles(temp_.File(Shared("*")))) {
            if (!found.isFolder)
                files[found.name] =
                    sys::FileDigest(temp_.File(Shared(found.name))).value_or("unreadable");
        }
        return files;
    }

    // The rig's own view of the well, as the folder's sync brings it after the opening.
    static HORZSTATE RigsState()
    {
        HORZSTATE rig{};
        horizontal_state::FillViewDefaults(rig, 0, 4);
        rig.gasScale = 8;
        rig.horizontalOffset = 40;
        return rig;
    }

    // The office's own state file, in its data folder.
    HORZSTATE OwnState() const
    {
        const std::vector<HORZSTATE> own = temp_.ReadRecords<HORZSTATE>("program/Alpha7.hor");
        EXPECT_EQ(own.size(), 1u);
        return own.empty() ? HORZSTATE{} : own.front();
    }

    HorzDlg* OpenView()
    {
        window->CmViewHorizontal();
        return window->horizontalView.get();
    }
    void CloseView()
    {
        window->CmViewHorizontal();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<LogWindow> window;
    ui::ScriptedDialogHost dialogs_;
};

TEST_F(ViewingOffice, TheViewStartsFromTheRigsStateAndKeepsItsOwnOutOfTheSharedFolder)
{
    ASSERT_TRUE(window->sharedLiveWellView);
    const HORZSTATE rig = RigsState();
    temp_.WriteRecords<HORZSTATE>(Shared("Alpha7.hor"), std::span<const HORZSTATE>(&rig, 1));
    const std::map<std::string, std::string> before = SharedFiles();

    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Value(view->settings.gasScale), 8) << "the rig's view, while the office has none";
    view->CmZoomIn();
    view->CmZoomOut();
    view->CmViewHeader();
    // SETUP: SAVE, a saved view of the office's own, chosen again, and CLOSE.
    fileDialogs_.AnswerFile("Office");
    dialogs_.Script([](ui::Dialog& d) {
        d.Press(HorzSetupDlg::kSave);
        d.Press(HorzSetupDlg::kSaveViewAs);
        static_cast<HorzSetupDlg&>(d).LoadSavedView("Office.hor");
        d.Press(ui::IDOK);
    });
    view->CmSetup();
    view->horizontalOffset = 77;
    CloseView();

    EXPECT_EQ(SharedFiles(), before) << "nothing of the office's view reaches the rig";
    const HORZSTATE own = OwnState();
    EXPECT_EQ(Value(own.gasScale), 8);
    EXPECT_EQ(Value(own.horizontalOffset), 77);
    EXPECT_TRUE(temp_.Exists("program/VIEWS/Office.hor"));

    // From now on the office's own copy is the view, whatever the rig's file says.
    view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->horizontalOffset, 77);
    CloseView();
    EXPECT_EQ(SharedFiles(), before);
}

// What the view would mend in the rig's files is the rig's to mend: a state file of another size
// is neither moved aside nor written over, and the memos are read as they are, a file shorter
// than a memo or one holding a memo twice. The office's view starts from its defaults in a copy
// of its own.
TEST_F(ViewingOffice, WhatTheViewWouldMendInTheRigsFilesIsLeftAsItIs)
{
    HTEXTEX memo{};
    memo.depth = 6500;
    std::strcpy(memo.text, "TOP OF LATERAL");
    const HTEXTEX twice[] = {memo, memo};
    const std::string memoTwice(reinterpret_cast<const char*>(twice), sizeof twice);
    for (const std::string& memos : {std::string("short"), memoTwice}) {
        SCOPED_TRACE(memos.size());
        temp_.WriteBytes(Shared("Alpha7.hor"), "short");
        temp_.WriteBytes(Shared("Alpha7.hxt"), memos);
        const std::map<std::string, std::string> before = SharedFiles();

        HorzDlg* view = OpenView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Value(view->settings.numberOfGases), 7) << "the view's defaults";
        CloseView();

        EXPECT_EQ(SharedFiles(), before);
        EXPECT_TRUE(boxes_.Boxes().empty());
        EXPECT_EQ(Value(OwnState().numberOfGases), 7);
        (void)sys::DeleteFile(DataFile("Alpha7.hor"));
    }
}

} // namespace
