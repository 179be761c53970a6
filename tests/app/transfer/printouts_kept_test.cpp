// Printouts the program told the user it wrote into the send folder stay there through every
// command that packs the well; only Send File, whose message names them, takes them ou
#include <functional>

#include "WindowPackageFixture.h"
#include "app/shell/NewFileDlg.h"
#include "platform/ui/StandardIds.h"
#include "transfer/backup/BackupDlg.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

class PrintoutsKept : public WindowPackageFixture {
protected:
    PrintoutsKept()
    {
        MakeWell(1000, 3000);
        temp.Touch({"data/W.hdr", "data/Other.dvw"});
        (void)sys::CreateFolders(temp.File("stick"));
        (void)sys::MapDriveFolder('E', temp.File("stick"));
        WELLSETTINGS settings;
        SetFixedText(settings.backupDrive, "E:\\");
        temp.WriteBytes("data/W.cfg", BytesOf(settings));
        PutPrintouts();
    }

    // The printouts as the print commands leave them, each holding its own name.
    void PutPrintouts() const
    {
        for (const char* printout : kPrintouts)
            temp.WriteBytes(std::string("data/sendfile/") + printout, printout);
    }

    // The Backup dialog left as it comes, Compress as asked.
    void PressBackup(bool compress)
    {
        window.siteProfile = compress ? 2 : 0; // the profile that offers Compress
        dialogs.Script([compress](ui::Dialog& d) {
            d.Check(BackupDlg::kCompress, compress);
            d.Press(ui::IDOK);
        });
    }

    static constexpr const char* kPrintouts[] = {"W@3000-5inch.pdf", "W-morning.pdf"};
};

TEST_F(PrintoutsKept, EveryCommandThatPacksTheWellLeavesThePrintoutsInTheSendFolder)
{
    struct Case {
        const char* command;
        std::function<void()> run;
        const char* packed; // the package that carries a copy of them
    };
    const Case cases[] = {
        {"Backup to a removable drive",
         [this] {
             PressBackup(false);
             ASSERT_EQ(window.transfer.BackupWell(false), 1);
         },
         "stick/W.DV_"},
        {"compressed Backup to a removable drive",
         [this] {
             PressBackup(true);
             ASSERT_EQ(window.transfer.BackupWell(false), 1);
         },
         "stick/W.DV_"},
        {"Archive All",
         [this] {
             boxes.Answer(ui::IDOK);
             window.transfer.CmArchiveAll();
         },
         "data/sendfile/W.TD_"},
        {"File New keeping a copy",
         [this] {
             dialogs.Script([](ui::Dialog& d) {
                 d.SetText(NewFileDlg::kNameEdit, "Next");
                 d.SetText(NewFileDlg::kDepthEdit, "60");
                 d.Check(NewFileDlg::kKeepCopyCheck, true);
                 d.Press(ui::IDOK);
             });
             window.CmFileNew();
             ASSERT_TRUE(temp.Exists("data/Next.dvw"));
         },
         "data/archives/W/W.td_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        PutPrintouts();
        c.run();
        for (const char* printout : kPrintouts)
            EXPECT_EQ(temp.ReadBytes(std::string("data/sendfile/") + printout), printout)
                << printout;
        ASSERT_TRUE(temp.Exists(c.packed));
        const std::vector<std::string> entries = ZipEntries(temp.File(c.packed));
        for (const char* printout : kPrintouts)
            EXPECT_NE(std::find(entries.begin(), entries.end(), printout), entries.end())
                << printout << " packed as a copy";
    }
}

// Send File's message names the printouts it packed, and only then are they cleared.
TEST_F(PrintoutsKept, SendFileTakesThePrintoutsItNames)
{
    window.drillingMode = false;
    window.transfer.CmSendFile();

    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_NE(boxes.Boxes().back().text.find("Printouts in W.DV_: W-morning.pdf W@3000-5inch.pdf"),
              std::string::npos)
        << boxes.Boxes().back().text;
    for (const char* printout : kPrintouts)
        EXPECT_FALSE(temp.Exists(std::string("data/sendfile/") + printout)) << printout;
}

} // namespace
