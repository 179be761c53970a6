// Work killed mid-way (Archive All, Backup, Send File, LAS export, unpacking), and what the next
// start makes of what it left: no well loses a file, no temporary stays, no user's file goes.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/shell/NEWFILEPARAMS.h"
#include "platform/archive/Extract.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RunningCopiesLock.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/StandardIds.h"
#include "support/files/ChildRun.h"
#include "support/files/Noise.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/wells/WellBuilder.h"
#include "support/window/ShellFixture.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

class InterruptedWork : public ShellFixture {
protected:
    InterruptedWork()
    {
        for (const char* folder : {"gas", "wits", "chart", "sendfile", "archives", "backup"})
            (void)sys::CreateFolders(DataFile(folder));
    }

    // Writes a file of the data folder, making its folders.
    void Write(const std::string& name, std::string_view bytes) const
    {
        (void)sys::CreateFolders(sys::FolderOf(DataFile(name)));
        temp_.WriteBytes("program/" + name, bytes);
    }

    // A well of the data folder with a companion and its gas file.
    void AddWell(const std::string& base, const std::string& companion = ".hdr")
    {
        WellBuilder(1000, 1200).Write(temp_, "program/" + base);
        Write(base + companion, "companion of " + base);
        Write("gas/" + base + ".gas", "gas of " + base);
    }

    // A window after the real start-up, its working folders made.
    std::unique_ptr<LogWindow> StartedWindow()
    {
        auto window = SetUpWindow();
        window->CreateFolders();
        window->wellFolder = DataFile("");
        return window;
    }

    // The names beneath the data folder that a writer's temporary would have: hidden ones. A
    // well's lock file a killed run held is left as a crashed copy's is, and holds nothing; the
    // lock of this copy's mark is held while it runs.
    std::vector<std::string> HiddenLeft() const
    {
        const std::string ownMark = ".copy-" + sys::ThisCopyMark() + ".lock";
        std::vector<std::string> hidden;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFile(""))) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(".") && !name.ends_with(".dvw.lock") && name != ownMark)
                hidden.push_back(entry.path().string());
        }
        return hidden;
    }

    struct KillOutcomes {
        std::map<bool, int> found;     // kills after which the work was found undone, done
        std::vector<std::string> told; // what the starts after them said
    };
    // Runs the work on the window `ready` gives, killed before each of its renames in turn, until
    // it runs to its end. After each kill the program starts again: `done` answers whether it
    // finds the work done or undone (and fails the test when it finds a mix), no temporary may
    // be left, and the texts of the boxes of the caption are kept.
    KillOutcomes KilledAtEachStep(const std::function<std::unique_ptr<LogWindow>()>& ready,
                                  const std::function<void(LogWindow&)>& work,
                                  const std::string& caption, const std::function<bool()>& done)
    {
        KillOutcomes outcomes;
        for (int step = 1;; ++step) {
            SCOPED_TRACE(step);
            std::unique_ptr<LogWindow> window = ready();
            if (!window || !KilledBeforeRename(step, [&] { work(*window); }))
                return outcomes;
            window.reset();
            AgeFolder(DataFile(""));
            boxes_.Clear();
            auto next = StartedWindow();
            ++outcomes.found[done()];
            EXPECT_EQ(HiddenLeft(), std::vector<std::string>{});
            for (const auto& box : boxes_.Boxes())
                if (box.caption == caption)
                    outcomes.told.push_back(box.text);
        }
    }

    // Over the kills, the placing of the subject ("The restore of W") was told both ways:
    // rolled back, leaving what it says, and finished.
    static void ExpectToldBothWays(const std::vector<std::string>& told, const std::string& subject,
                                   const std::string& rolledBack)
    {
        const auto wasTold = [&](const std::string& text) {
            return std::count(told.begin(), told.end(), text) > 0;
        };
        EXPECT_TRUE(
            wasTold(subject + " was stopped before its files were in place: " + rolledBack));
        EXPECT_TRUE(wasTold(subject + " was stopped part-way and has now been finished."));
    }
};

TEST_F(InterruptedWork, ArchiveAllKilledBeforeAnArchiveIsVerifiedLeavesEveryWellWhole)
{
    auto window = StartedWindow();
    for (const char* base : {"A", "B"}) {
        AddWell(base);
        Write(std::string(base) + ".las", Noise(200000));
    }
    window->wellBaseName = "O";

    ASSERT_TRUE(KilledMidWrite(64 << 10, [&] { (void)window->transfer.ArchiveAllWells(); }));
    window.reset();
    AgeFolder(DataFile(""));
    auto next = StartedWindow();

    for (const std::string base : {"A", "B"}) {
        EXPECT_TRUE(sys::Exists(DataFile(base + ".dvw"))) << base;
        EXPECT_EQ(temp_.ReadBytes("program/gas/" + base + ".gas"), "gas of " + base);
        EXPECT_FALSE(sys::Exists(DataFile("archives/" + base + "/" + base + ".DV_")));
    }
    EXPECT_FALSE(sys::Exists(DataFile("tmpArchive")));
    EXPECT_EQ(HiddenLeft(), std::vector<std::string>{});
}

TEST_F(InterruptedWork, SendFileKilledMidZipLeavesOnlyATemporaryTheStartRemoves)
{
    auto window = StartedWindow();
    AddWell("A");
    Write("A.dvc", Noise(200000));
    window->wellBaseName = "A";
    window->dvwPath = DataFile("A.dvw");

    ASSERT_TRUE(KilledMidWrite(64 << 10, [&] { (void)window->transfer.BuildSendPackage(); }));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(DataFile("sendfile")))
        left.push_back(entry.path().filename().string());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(sys::IsTemporaryName(left[0], "A.DV_")) << left[0];

    window.reset();
    AgeFolder(DataFile(""));
    auto next = StartedWindow();
    EXPECT_TRUE(std::filesystem::is_empty(DataFile("sendfile")));
}

// An earlier run moved the gas and day files into "tmpArchive/<well>/" before zipping; killed
// there it left the well without them.
TEST_F(InterruptedWork, FilesAnEarlierArchiveRunStagedGoBackWhereTheyAreMissing)
{
    AddWell("A");
    (void)sys::DeleteFile(DataFile("gas/A.gas"));
    Write("tmpArchive/A/A.gas", "gas of A");
    Write("tmpArchive/A/A@12-01-26.wit", "staged copy");
    Write("wits/A@12-01-26.wit", "wits of A");
    Write("tmpArchive/A@12-01-26.cht", "chart of A");

    auto window = StartedWindow();

    EXPECT_EQ(temp_.ReadBytes("program/gas/A.gas"), "gas of A");
    EXPECT_EQ(temp_.ReadBytes("program/wits/A@12-01-26.wit"), "wits of A");
    EXPECT_EQ(temp_.ReadBytes("program/chart/A@12-01-26.cht"), "chart of A");
    EXPECT_FALSE(sys::Exists(DataFile("tmpArchive")));
}

// Killed inside the delete loop after the archive verified: the record file went first, the
// rest of the well is finished at the next start where the archive holds it as it is.
TEST_F(InterruptedWork, AWellPartlyDeletedAfterItsArchiveIsFinishedOrNamed)
{
    AddWell("A", ".sho");
    Write("A.topx", "tops of A");
    Write("A.hdr", "header of A");
    std::vector<std::string> files;
    for (const char* name : {"A.dvw", "A.sho", "A.topx", "A.hdr", "gas/A.gas"})
        files.push_back(DataFile(name));
    ASSERT_TRUE(sys::CreateFolders(DataFile("archives/A")));
    ASSERT_TRUE(archive::CreateArchive(DataFile("archives/A/A.DV_"), files));
    (void)sys::DeleteFile(DataFile("A.dvw"));
    Write("A.hdr", "header of A, edited since");
    Write("B.hdr", "another well's header, no archive");

    auto window = StartedWindow();

    for (const char* gone : {"A.sho", "A.topx", "gas/A.gas"})
        EXPECT_FALSE(sys::Exists(DataFile(gone))) << gone;
    EXPECT_EQ(temp_.ReadBytes("program/A.hdr"), "header of A, edited since");
    EXPECT_TRUE(sys::Exists(DataFile("B.hdr")));
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Archive All");
    EXPECT_NE(boxes_.Boxes()[0].text.find(DataFile("A.hdr")), std::string::npos);
}

// The Backup command killed before each of its renames in turn (the copies written aside, the
// set described, moved into place): the next start leaves "backup/" holding the last set or
// the new one whole, never a mix of both, and Restore takes it.
TEST_F(InterruptedWork, ABackupKilledAtAnyStepLeavesOneWholeSetThatRestoreTakes)
{
    using FileSet = std::map<std::string, std::string>;
    const auto backupFiles = [&] {
        FileSet files;
        for (const std::string& name : sys::ListMatchingNames(DataFile("backup/*")))
            files[name] = temp_.ReadBytes("program/backup/" + name);
        return files;
    };
    const auto putBackupFiles = [&](const FileSet& files) {
        std::filesystem::remove_all(DataFile("backup"));
        (void)sys::CreateFolders(DataFile("backup"));
        for (const auto& [name, bytes] : files)
            Write("backup/" + name, bytes);
    };
    // The well as the last backup saw it, or drilled on 4 ft with every companion edited.
    const auto writeWell = [&](const std::string& version) {
        WellBuilder(1000, version == "last" ? 1100 : 1104).Write(temp_, "program/W");
        for (const char* extension : {".hdr", ".mem", ".hxt", ".topx", ".sho", ".rpt", ".dst",
                                      ".bit", ".lag", ".qpt"})
            Write(std::string("W") + extension, version + " " + extension);
        WELLSETTINGS settings;
        SetFixedText(settings.backupDrive, "C:\\");
        Write("W.cfg", std::string_view(reinterpret_cast<const char*>(&settings), sizeof settings));
    };
    ui::ScriptedDialogHost dialogs;
    const auto openWell = [&] {
        auto window = StartedWindow();
        EXPECT_EQ(window->OpenWell(DataFile("W.dvw")), 1);
        dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
        return window;
    };
    writeWell("last");
    ASSERT_EQ(openWell()->transfer.BackupWell(false), 1);
    const FileSet lastSet = backupFiles();
    writeWell("new");
    ASSERT_EQ(openWell()->transfer.BackupWell(false), 1);
    const FileSet newSet = backupFiles();
    ASSERT_GT(newSet.size(), 10u);
    ASSERT_TRUE(newSet.at("W.dvw") != lastSet.at("W.dvw"));

    std::map<bool, int> outcomes; // kills that left the last set, the new one
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE(step);
        putBackupFiles(lastSet);
        writeWell("new");
        if (!KilledBeforeRename(step, [&, window = std::shared_ptr(openWell())] {
                (void)window->transfer.BackupWell(false);
            }))
            break;
        AgeFolder(DataFile(""));
        auto next = StartedWindow();
        const FileSet found = backupFiles();
        EXPECT_TRUE(found == lastSet || found == newSet) << "a mixed set";
        ++outcomes[found == newSet];
        EXPECT_EQ(HiddenLeft(), std::vector<std::string>{});

        ASSERT_EQ(next->OpenWell(DataFile("W.dvw")), 1);
        boxes_.Clear();
        fileDialogs_.AnswerFile(DataFile("backup/W.dvw"));
        next->CmRestore();
        for (const auto& box : boxes_.Boxes())
            EXPECT_NE(box.caption, "Restore Failed") << box.text;
        EXPECT_EQ(sys::FileSize(DataFile("W.dvw")), found.at("W.dvw").size());
    }
    EXPECT_GT(outcomes[false], static_cast<int>(newSet.size())) << "a kill before each copy";
    EXPECT_GT(outcomes[true], static_cast<int>(newSet.size())) << "and before each placing step";
}

// Restore killed before each of its renames in turn (its journal begun, each file staged beside
// the well's, the commit, each put in place, the reopening): the next start leaves the well
// wholly as it was or wholly as the backup, never a mix, and says which.
TEST_F(InterruptedWork, ARestoreKilledAtAnyStepLeavesTheWellWholeOneWayOrTheOther)
{
    using FileSet = std::map<std::string, std::string>;
    const auto wellFiles = [&] {
        FileSet files;
        for (const char* name : {"W.dvw", "W.dvx", "W.mem", "W.hxt", "W.topx"})
            files[name] = temp_.ReadBytes(std::string("program/") + name);
        return files;
    };
    const auto putWellFiles = [&](const FileSet& files) {
        for (const auto& [name, bytes] : files)
            Write(name, bytes);
    };
    // Each opening as the rig's: the records repaired and written back once.
    const auto openWell = [&] {
        auto window = StartedWindow();
        EXPECT_EQ(window->OpenWell(DataFile("W.dvw")), 1);
        return window;
    };
    const auto writeWell = [&](const std::string& version) {
        WellBuilder(1000, version == "backup" ? 1100 : 1104).Write(temp_, "program/W");
        for (const char* extension : {".mem", ".hxt", ".topx"})
            Write(std::string("W") + extension, version + " " + extension);
        (void)openWell();
    };
    writeWell("backup");
    {
        sys::FakeClock clock({2026, 3, 4, 5, 14, 5, 0, 0});
        auto window = openWell();
        window->drillingMode = true;
        ASSERT_EQ(window->transfer.AutoBackupWellFiles("Auto", false), 1);
    }
    const std::string copy = DataFile("backup/W@1100-1405.dvw");
    const FileSet backup = wellFiles();
    writeWell("edited");
    const FileSet edited = wellFiles();
    ASSERT_TRUE(edited.at("W.dvw") != backup.at("W.dvw"));

    KillOutcomes outcomes = KilledAtEachStep(
        [&] {
            putWellFiles(edited);
            return openWell();
        },
        [&](LogWindow& window) {
            fileDialogs_.AnswerFile(copy);
            window.CmRestore();
        },
        "Restore",
        [&] {
            const FileSet found = wellFiles();
            EXPECT_TRUE(found == edited || found == backup) << "a mixed well";
            return found == backup;
        });
    EXPECT_TRUE(wellFiles() == backup) << "the restore that ran to its end";
    // Five files: a kill before each was staged, and before each was put in place.
    EXPECT_GE(outcomes.found[false], 5);
    EXPECT_GE(outcomes.found[true], 5);
    ExpectToldBothWays(outcomes.told, "The restore of W", "the well is as it was.");
}

// Opening a package killed before each of its renames in turn (its files unpacked aside, the
// journal begun, each file staged beside the well's, the commit, each put in place): the next
// start leaves the well wholly as it was or wholly as the package, never a mix, and says which.
TEST_F(InterruptedWork, APackageOpeningKilledAtAnyStepLeavesTheWellWholeOneWayOrTheOther)
{
    using FileSet = std::map<std::string, std::string>;
    const std::vector<std::string> names = {"W.dvw", "W.sho", "W.hdr", "W.mem", "W.las",
                                            "notes.txt"};
    const auto filesIn = [&](const std::string& folder) {
        FileSet files;
        for (const std::string& name : names)
            files[name] = temp_.Exists(folder + name) ? temp_.ReadBytes(folder + name) : "none";
        return files;
    };
    const auto putWellFiles = [&](const FileSet& files) {
        for (const auto& [name, bytes] : files) {
            if (bytes == "none")
                (void)sys::DeleteFile(DataFile(name));
            else
                Write(name, bytes);
        }
    };
    // The well as it is, and a package of it drilled on, every companion changed, with notes
    // the well has none of.
    WellBuilder(1000, 1100).Write(temp_, "program/W");
    for (const char* extension : {".sho", ".hdr", ".mem"})
        Write(std::string("W") + extension, std::string("old ") + extension);
    const FileSet old = filesIn("program/");
    (void)sys::CreateFolders(temp_.File("package"));
    WellBuilder(1000, 1200).Write(temp_, "package/W");
    std::vector<std::string> members;
    for (const std::string& name : names) {
        if (name != "W.dvw")
            temp_.WriteBytes("package/" + name, "package's " + name);
        members.push_back(temp_.File("package/" + name));
    }
    const FileSet package = filesIn("package/");
    const std::string archive = temp_.File("W.dv_");
    ASSERT_TRUE(archive::CreateArchive(archive, members));

    KillOutcomes outcomes = KilledAtEachStep(
        [&] {
            putWellFiles(old);
            return StartedWindow();
        },
        [&](LogWindow& window) {
            boxes_.Answer(ui::IDYES); // "Replace them?"
            (void)window.UnpackWellArchive(archive, "W");
        },
        "Unpack Archive",
        [&] {
            const FileSet found = filesIn("program/");
            EXPECT_TRUE(found == old || found == package) << "a mixed well";
            return found == package;
        });
    EXPECT_TRUE(filesIn("program/") == package) << "the opening that ran to its end";
    // Six files: a kill before each was staged, and before each was put in place.
    EXPECT_GE(outcomes.found[false], 6);
    EXPECT_GE(outcomes.found[true], 6);
    ExpectToldBothWays(outcomes.told, "The unpacking of a package of W", "the well is as it was.");
}

// File > New killed before each of its renames in turn, from its first file made to the
// previous well archived: the next start finds the new well with every file it starts with or
// with none of them, and says so when it found the making cut short.
TEST_F(InterruptedWork, ANewWellKilledAtAnyStepIsWholeOrNotThere)
{
    const std::vector<std::string> newFiles = {"NEW.dvw", "NEW.cfg", "NEW.grdx", "NEW.sch",
                                               "NEW.clr"};
    const auto newWellFilesThere = [&] {
        std::size_t there = 0;
        for (const std::string& name : newFiles)
            there += sys::Exists(DataFile(name)) ? 1 : 0;
        return there;
    };
    const auto writePreviousWell = [&] {
        std::filesystem::remove_all(DataFile("archives"));
        for (const std::string& name : newFiles)
            (void)sys::DeleteFile(DataFile(name));
        WellBuilder(1000, 1100).Write(temp_, "program/W");
        WELLSETTINGS settings;
        SetFixedText(settings.backupDrive, "C:\\");
        Write("W.cfg", std::string_view(reinterpret_cast<const char*>(&settings), sizeof settings));
        for (const char* extension : {".grdx", ".sch", ".clr"})
            Write(std::string("W") + extension, std::string("layout ") + extension);
    };
    const NEWFILEPARAMS params{DataFile("NEW.dvw"), 1000, 1, 1, false, false};

    KillOutcomes outcomes = KilledAtEachStep(
        [&] {
            writePreviousWell();
            auto window = StartedWindow();
            EXPECT_EQ(window->OpenWell(DataFile("W.dvw")), 1);
            return window;
        },
        [&](LogWindow& window) {
            WELLSETTINGS templ;
            (void)window.LoadWellSettings(templ);
            (void)window.ArchiveAndCreateWellFile(params, templ);
        },
        "New Well",
        [&] {
            const std::size_t there = newWellFilesThere();
            EXPECT_TRUE(there == 0 || there == newFiles.size()) << there << " of its files";
            return there == newFiles.size();
        });
    EXPECT_EQ(newWellFilesThere(), newFiles.size()) << "the File > New that ran to its end";
    EXPECT_GE(outcomes.found[false], 5) << "a kill before each file was made aside";
    EXPECT_GE(outcomes.found[true], 5) << "and before each was put in place, and after";
    ExpectToldBothWays(outcomes.told, "The making of the new well NEW", "nothing of it was made.");
}

// A set being placed on a drive may be anyone's: a description naming files beyond its folder
// moves nothing there.
TEST_F(InterruptedWork, ASetBeingPlacedMovesNothingBeyondItsFolder)
{
    Write("W.dvw", "the well");
    Write("backup/W.dvw", "the last backup");
    Write("backup/.W.set-placing/W.set", "Drevano backup set\n../W.dvw\t8\tdigest\n");

    auto window = StartedWindow();

    EXPECT_EQ(temp_.ReadBytes("program/W.dvw"), "the well");
    EXPECT_EQ(temp_.ReadBytes("program/backup/W.dvw"), "the last backup");
}

// The journal of a restore and a set being placed each name their well, whose folder may have
// gone since (a drive taken out): the start looks for the copy that holds it and makes no folder.
TEST_F(InterruptedWork, AWellWhoseFolderIsGoneGetsNoFolderMadeByTheStart)
{
    const std::string gone = temp_.File("gone");
    Write(".W.restore", "Drevano restore\nplacing\n" + gone + "/W.dvw\n" + gone +
                            "/.W.dvw.restored\t" + gone + "/W.dvw\n");
    Write("backup/.W.set-placing/W.set", "Drevano backup set\nW.dvw\t3\tdigest\n");
    Write("backup/.W.set-placing/W.dvw", "new");
    Write("backup/.W.set-placing/.well", gone + "/deeper/W.dvw");

    auto window = StartedWindow();

    EXPECT_FALSE(sys::Exists(gone));
    EXPECT_FALSE(temp_.Exists("program/.W.restore"));
    EXPECT_EQ(temp_.ReadBytes("program/backup/W.dvw"), "new");
    EXPECT_FALSE(temp_.Exists("program/backup/.W.set-placing"));
}

// What each writer leaves when killed: the atomic writer's files, the zip writer's (Send File,
// Archive All, compressed backups), the backup set's and the unpacking's folders.
TEST_F(InterruptedWork, TheStartRemovesTheProgramsOwnTemporariesAndNothingElse)
{
    const std::vector<std::string> abandoned = {
        "mudloglas/.DEMO.las~Ab12Cd",   "backup/.DEMO.dvw~Xy34Zw",  "sendfile/.DEMO.DV_~Qw12Er",
        "archives/W/.W.DV_~Rt56Yu",     "backup/.DEMO~Pq78St/DEMO.dvw", ".unpack~Zx90Cv/files/W.dvw",
        ".tmpArchive~Mn12Bv/W.td_",     "chart/.W@12-01-26.cht~Aa11Bb", ".recent.lst~Cc22Dd"};
    const std::vector<std::string> kept = {
        "mudloglas/DEMO.las~Ab12Cd",    "mudloglas/.DEMO.las~short", "mudloglas/DEMO.las",
        "DROPBOX/remote1/.W.dvw~Ab12Cd", "mywork/.W.dvw~Ab12Cd"};
    for (const std::string& name : abandoned)
        Write(name, "left by a killed write");
    for (const std::string& name : kept)
        Write(name, "the user's");
    AgeFolder(DataFile(""));
    Write("backup/.DEMO.dvw~Young1", "a write of this run, under way");

    auto window = StartedWindow();

    for (const std::string& name : abandoned)
        EXPECT_FALSE(sys::Exists(DataFile(name))) << name;
    for (const char* folder : {".unpack~Zx90Cv", ".tmpArchive~Mn12Bv", "backup/.DEMO~Pq78St"})
        EXPECT_FALSE(sys::Exists(DataFile(folder))) << folder;
    for (const std::string& name : kept)
        EXPECT_EQ(temp_.ReadBytes("program/" + name), "the user's") << name;
    EXPECT_TRUE(sys::Exists(DataFile("backup/.DEMO.dvw~Young1")));
}

} // namespace
