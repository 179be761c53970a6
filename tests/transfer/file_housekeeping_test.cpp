// Deleting, listing and tidying well files by name, on real files in a temporary data folder.
#include <fcntl.h>
#include <sys/stat.h>

#include "TransferFixture.h"
#include "platform/sys/Clock.h"

namespace {

using NameList = std::vector<std::string>;

class DeleteFiles : public TransferFixture {};

TEST_F(DeleteFiles, NamesThatWouldEmptyAFolderOrTakeItsMemosAreRefused)
{
    temp.Touch({"data/test.dvw", "data/test.mem", "data/.mem", "data/notes.txt"});
    // The last argument is the force flag. It is true here, so these names are refused even when
    // memos may otherwise be deleted.
    for (const char* name : {"*", ".*", ".mem", ".MEM"})
        EXPECT_EQ(transfer.DeleteFiles({}, temp.File("data/") + name, true), 0) << name;
    // Names lists folders as well as files, which is why the fixture's own folders appear beside
    // the four untouched files.
    EXPECT_EQ(temp.Names("data"), (NameList{".mem", "archives", "backup", "chart", "notes.txt", "sendfile",
                                    "test.dvw", "test.mem", "wits"}));
}

TEST_F(DeleteFiles, APatternDeletesEveryMatchingFileInAnyCaseAndAnswersWhetherAnyMatched)
{
    temp.Touch({"data/test.mem", "data/OTHER.MEM", "data/test.dvw", "data/w.dv_"});
    // Force is false and the memos still go: the pattern form takes them without it, while the
    // path form tested below does not. OTHER.MEM shows that the pattern ignores case.
    EXPECT_EQ(transfer.DeleteFiles({}, temp.File("data/*.mem"), false), 1);
    EXPECT_EQ(transfer.DeleteFiles({}, temp.File("data/*.DV_"), false), 1);
    EXPECT_EQ(transfer.DeleteFiles({}, temp.File("data/*.mem"), false), 0)
        << "nothing left to match";
    EXPECT_EQ(temp.Names("data"), (NameList{"archives", "backup", "chart", "sendfile", "test.dvw", "wits"}));
}

TEST_F(DeleteFiles, AMemoPathIsDeletedOnlyWithForceAndReadOnlyFilesGoToo)
{
    temp.Touch({"data/test.MEM", "data/test.dvw", "data/locked.dvx"});
    // One read-only file is deleted by path and the other by pattern, so both routes have to cope
    // with the mark.
    ASSERT_TRUE(sys::MarkReadOnly(temp.File("data/test.dvw")));
    ASSERT_TRUE(sys::MarkReadOnly(temp.File("data/locked.dvx")));

    // The upper-case extension still counts as a memo, so without force the answer is 0 and the
    // file stays.
    EXPECT_EQ(transfer.DeleteFiles(temp.File("data/test.MEM"), {}, false), 0);
    EXPECT_TRUE(temp.Exists("data/test.MEM"));
    EXPECT_EQ(transfer.DeleteFiles(temp.File("data/test.MEM"), {}, true), 1);
    EXPECT_FALSE(temp.Exists("data/test.MEM"));

    EXPECT_EQ(transfer.DeleteFiles(temp.File("data/test.dvw"), {}, false), 1);
    EXPECT_EQ(transfer.DeleteFiles({}, temp.File("data/*.dvx"), false), 1);
    EXPECT_FALSE(temp.Exists("data/test.dvw"));
    EXPECT_FALSE(temp.Exists("data/locked.dvx"));
}

TEST_F(DeleteFiles, ListingKeepsTheSearchOrderAndTheWriteTimesAndStopsAtMax)
{
    temp.Touch({"data/wits/b.wit", "data/wits/A.wit", "data/wits/c.wit", "data/wits/d.txt"});
    // This folder's name matches the pattern too; it must not turn up among the files.
    ASSERT_EQ(::mkdir(temp.File("data/wits/e.wit").c_str(), 0755), 0);
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second sets the write
    // time to a known second that can be compared exactly.
    struct timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, temp.File("data/wits/b.wit").c_str(), times, 0), 0);

    std::vector<std::string> names;
    std::vector<int64_t> written;
    // The answer is one less than the number of names: three names give 2, and below two names
    // give 1. An empty list gives 0 as well, so the count has to be read from the list itself.
    EXPECT_EQ(transfer.ListMatchingFiles(names, 10, temp.File("data/wits/*.wit"), written),
              2);
    // A.wit comes before b.wit although it was created later, and the times run parallel to the
    // names: written[1] belongs to b.wit.
    EXPECT_EQ(names, (NameList{"A.wit", "b.wit", "c.wit"})) << "files only";
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[1], 1'700'000'000);
    EXPECT_EQ(written[0], sys::ModificationTime(temp.File("data/wits/A.wit")));

    // The same two lists are passed again. Each call replaces what they held, and a maximum of 2
    // keeps the first two names in search order.
    EXPECT_EQ(transfer.ListMatchingFiles(names, 2, temp.File("data/wits/*.wit"), written),
              1);
    EXPECT_EQ(names, (NameList{"A.wit", "b.wit"}));
    EXPECT_EQ(transfer.ListMatchingFiles(names, 10, temp.File("data/wits/*.cht"), written),
              0);
    EXPECT_TRUE(names.empty());
}

class WellFileSet : public TransferFixture {};

TEST_F(WellFileSet, DeletingTakesTheWholeSetMemosIncludedAndNothingElse)
{
    for (const char* extension : {".dvw", ".hdr", ".rpt", ".qpt", ".clr", ".hor", ".sho", ".dst",
                                  ".dvx", ".dvc", ".cfg", ".lfg", ".grdx", ".lag", ".topx", ".sch",
                                  ".tvd", ".mem", ".hxt"})
        temp.WriteBytes("well/test" + std::string(extension), "x");
    // Neither file belongs to the set: .bit is not one of its extensions, and test10 merely begins
    // with the well's name. A match on the beginning of the name would delete the wrong well.
    temp.Touch({"well/test.bit", "well/test10.dvw"});

    // The path is the well's name without an extension. True deletes the files; false, in the next
    // test, moves them.
    EXPECT_EQ(transfer.DeleteWellFileSet(temp.File("well/test"), true), 1);
    EXPECT_EQ(temp.Names("well"), (NameList{"test.bit", "test10.dvw"}));
}

TEST_F(WellFileSet, WithoutDeleteTheFilesMoveIntoTheDeletedFolder)
{
    temp.WriteBytes("well/test.dvw", "records");
    temp.Touch({"well/test.hdr"});

    // Neither the test nor the fixture makes data/DELETED, so the call has to create it before it
    // moves the files.
    EXPECT_EQ(transfer.DeleteWellFileSet(temp.File("well/test"), false), 1);
    EXPECT_EQ(temp.Names("well"), NameList{});
    EXPECT_EQ(temp.ReadBytes("data/DELETED/test.dvw"), "records");
    EXPECT_TRUE(temp.Exists("data/DELETED/test.hdr"));
}

class ClearWellFiles : public TransferFixture {
protected:
    // Each extension gets one file in the test below, so a kind that the clearing misses is left
    // behind and named in the failure.
    static constexpr const char* kWellFileKinds[] = {
        ".dvw", ".dvx", ".hdr", ".rpt", ".sho", ".dst", ".cfg", ".hor",  ".grdx", ".lfg", ".sch",
        ".las", ".dvc", ".topx", ".wit", ".cht", ".wfg", ".qpt", ".lag", ".pdf", ".jpg", ".pek",
        ".dv_", ".td_", ".fit", ".clr", ".dbc", ".mem", ".hxt", ".trg"};
};

TEST_F(ClearWellFiles, TheDataAndWellFoldersAndPathsOfNoFolderAreRefused)
{
    temp.Touch({"data/test.dvw", "well/test.dvw"});
    // The data folder is tried with and without its closing slash and the well folder in other
    // letter case. The last path names a file, which is no folder to clear.
    EXPECT_EQ(transfer.ClearWellFilesInFolder(temp.File("data/"), true), 0);
    EXPECT_EQ(transfer.ClearWellFilesInFolder(temp.File("data"), true), 0);
    EXPECT_EQ(transfer.ClearWellFilesInFolder(temp.File("WELL/"), true), 0);
    EXPECT_EQ(transfer.ClearWellFilesInFolder(temp.File("well/test.dvw"), true), 0);
    EXPECT_TRUE(temp.Exists("data/test.dvw"));
    EXPECT_TRUE(temp.Exists("well/test.dvw"));
}

TEST_F(ClearWellFiles, AFolderLosesEveryWellFileAndItsTextsAndDayFilesOnly)
{
    (void)sys::CreateFolders(temp.File("old"));
    for (const char* extension : kWellFileKinds)
        temp.WriteBytes("old/W" + std::string(extension), "x");
    // The first four belong to other names than W and still go, because with a whole folder the
    // extension decides. The .doc file is of no listed kind and stays.
    temp.Touch({"old/X.txt", "old/Y.wit", "old/Z.cht", "old/Q.dvc", "old/notes.doc"});

    EXPECT_EQ(transfer.ClearWellFilesInFolder(temp.File("old/"), false), 1);
    EXPECT_EQ(temp.Names("old"), NameList{"notes.doc"});
}

TEST_F(ClearWellFiles, ANamePartCleansThatWellAndItsBackupCopiesButNotAWellWhoseNameBeginsWithIt)
{
    (void)sys::CreateFolders(temp.File("old/W1"));
    (void)sys::CreateFolders(temp.File("old/backup"));
    // W1@5312-145 is a backup copy of W1, and w1.HDR differs only in case, so both belong to the
    // well. W10 shares the first two characters but is another well.
    temp.Touch({"old/W1.dvw", "old/W1@5312-145.dvw", "old/w1.HDR", "old/W10.dvw", "old/W10.hdr",
           "old/backup/W1.dvw", "old/backup/W1.mem", "old/backup/W10.dvw"});

    // A folder old/W1 exists as well, yet the path is read as the well name W1 inside old: the
    // folder stays, and W1's files go from old and from its backup folder.
    EXPECT_EQ(transfer.ClearWellFilesInFolder(temp.File("old/W1"), true), 1);
    EXPECT_EQ(temp.Names("old"), (NameList{"backup", "W1", "W10.dvw", "W10.hdr"}));
    EXPECT_EQ(temp.Names("old/backup"), NameList{"W10.dvw"});
}

TEST_F(ClearWellFiles, OtherWellsDayFilesGoUnlessOneIsAlone)
{
    (void)sys::CreateFolders(temp.File("old"));
    temp.Touch({"old/other@3-01-26.wit"});
    // The open well is test, so this file is another well's. It stays because it is the only day
    // file, although the answer is 1 all the same.
    EXPECT_EQ(transfer.DeleteOtherWellsWitsFiles(temp.File("old/")), 1);
    EXPECT_EQ(temp.Names("old"), NameList{"other@3-01-26.wit"}) << "a lone day file is kept";

    // With the open well's files beside it, the other well's file is no longer alone and goes.
    // TEST and test count as the same well.
    temp.Touch({"old/TEST@3-01-26.wit", "old/test@3-02-26.wit"});
    EXPECT_EQ(transfer.DeleteOtherWellsWitsFiles(temp.File("old/")), 1);
    EXPECT_EQ(temp.Names("old"), (NameList{"TEST@3-01-26.wit", "test@3-02-26.wit"}));

    // The installation folder is refused even though one path ends in a slash and the other does
    // not.
    installation.installationFolder = temp.File("old/");
    EXPECT_EQ(transfer.DeleteOtherWellsWitsFiles(temp.File("old")), 0);
    // Cleared first, so that the 0 below can come only from the missing well name, without which
    // no file can be told to be another well's.
    installation.installationFolder.clear();
    store.wellBaseName.clear();
    EXPECT_EQ(transfer.DeleteOtherWellsWitsFiles(temp.File("old/")), 0);
}

TEST_F(TransferFixture, TheBackupFolderKeepsOnlyTheOpenWellsAndTheGasMonitorsFiles)
{
    EXPECT_EQ(transfer.PruneBackupFolder(), 0) << "an empty backup folder";
    // Two files belong to the open well, in either letter case, and gasmon.cfg is kept by its
    // name. Both files of the other well go, its memo included.
    temp.Touch({"data/backup/TEST@5312-145.dvw", "data/backup/test.mem", "data/backup/gasmon.cfg",
           "data/backup/other@100-1.dvw", "data/backup/other.mem"});
    EXPECT_EQ(transfer.PruneBackupFolder(), 1);
    EXPECT_EQ(temp.Names("data/backup"), (NameList{"gasmon.cfg", "test.mem", "TEST@5312-145.dvw"}));
}

class LayoutFiles : public TransferFixture {
protected:
    // The contents tell where a file came from: "own" is the data folder's copy, while "well.cfg"
    // and the like come from the well folder. The data folder lacks .topx and .hdr.
    void WriteWellLayout()
    {
        for (const char* extension : {".cfg", ".hor", ".sch", ".topx", ".lfg", ".hdr"})
            temp.WriteBytes("well/test" + std::string(extension), std::string("well") + extension);
        for (const char* extension : {".cfg", ".hor", ".sch", ".lfg"})
            temp.WriteBytes("data/test" + std::string(extension), "own");
    }
};

TEST_F(LayoutFiles, IndexZeroRenewsTheLineFileAndCopiesOnlyWhatTheDataFolderLacks)
{
    WriteWellLayout();
    // The old line file is read-only, which must neither stop its renewal nor pass to the new
    // copy; the mode check at the end proves the second part.
    ASSERT_TRUE(sys::MarkReadOnly(temp.File("data/test.lfg")));

    EXPECT_EQ(transfer.CopyLayoutFilesToDataDir(0), 1);
    for (const char* kept : {"data/test.cfg", "data/test.hor", "data/test.sch"})
        EXPECT_EQ(temp.ReadBytes(kept), "own") << kept;
    EXPECT_EQ(temp.ReadBytes("data/test.lfg"), "well.lfg");
    EXPECT_EQ(temp.ReadBytes("data/test.topx"), "well.topx");
    EXPECT_FALSE(temp.Exists("data/test.hdr")) << "the header is not among the first eight";
    struct stat st {};
    ASSERT_EQ(::stat(temp.File("data/test.lfg").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u) << "the copy is left writable";
}

TEST_F(LayoutFiles, AnIndexTakesItsOneFileAndAWellInTheDataFolderNone)
{
    WriteWellLayout();
    // Index 9 picks the header alone, so .topx stays missing although the data folder lacks it
    // too.
    EXPECT_EQ(transfer.CopyLayoutFilesToDataDir(9), 1);
    EXPECT_EQ(temp.ReadBytes("data/test.hdr"), "well.hdr");
    EXPECT_FALSE(temp.Exists("data/test.topx"));

    // With the well in the data folder, source and target would be the same files, so nothing is
    // copied and the answer is 0.
    store.wellFolder = temp.File("data");
    EXPECT_EQ(transfer.CopyLayoutFilesToDataDir(0), 0);
}

TEST_F(TransferFixture, DowntimeNotesOfTheOpenWellAreCopied)
{
    (void)sys::CreateFolders(temp.File("archive"));
    // Well name and DT mark are both matched in any case. The two files below each fail one half:
    // another well's note, and a text of the open well without the mark.
    temp.WriteBytes("data/TEST-dt@3-01-26.txt", "down");
    temp.Touch({"data/other-DT@3-01-26.txt", "data/test.txt"});
    EXPECT_EQ(transfer.CopyDowntimeNotes(temp.File("archive/")), 1);
    EXPECT_EQ(temp.Names("archive"), NameList{"TEST-dt@3-01-26.txt"});
    EXPECT_EQ(temp.ReadBytes("archive/TEST-dt@3-01-26.txt"), "down");
}

class TransferFolders : public TransferFixture {
protected:
    // Two remote folders are in play: data/remote and the share that the installation sends to.
    TransferFolders()
    {
        (void)sys::CreateFolders(temp.File("data/remote"));
        (void)sys::CreateFolders(temp.File("share"));
        installation.shareSendFolder = temp.File("share/");
    }
};

TEST_F(TransferFolders, WithTheRemoteFoldersEveryPackageAndWellFileGoesAndOtherFilesStay)
{
    // Each folder also gets a file that must survive: W.doc in both remote folders and gasmon.cfg
    // in the backup folder.
    temp.Touch({"data/x.mdm", "data/remote/W.dvw", "data/remote/W.zl9", "data/remote/W.doc",
           "share/W.dvw", "share/W.jpg", "share/W.sch", "share/W.doc", "data/backup/W.dvw",
           "data/backup/W@100-1.dvx", "data/backup/W.mem", "data/backup/gasmon.cfg"});
    // The names .pdf and .txt have no part before the dot and must be cleared like the rest.
    for (const char* name : {"W.dv_", "W.sl_", "W.zip", ".pdf", ".txt", "W.rpt", "W.001", "W.501",
                             "W.hdr", "W.las", "W.jpg", "W.dvc", "W.cfg", "W.mem", "W.log",
                             "notes.doc"})
        temp.WriteBytes("data/sendfile/" + std::string(name), "x");

    EXPECT_EQ(transfer.ClearTransferFolders(true), 1);
    EXPECT_FALSE(temp.Exists("data/x.mdm"));
    EXPECT_EQ(temp.Names("data/remote"), NameList{"W.doc"});
    EXPECT_EQ(temp.Names("share"), NameList{"W.doc"});
    EXPECT_EQ(temp.Names("data/backup"), NameList{"gasmon.cfg"});
    EXPECT_EQ(temp.Names("data/sendfile"), NameList{"notes.doc"});
}

// One file alone in the send folder, the two switches that may protect it, and whether it is still
// there afterwards.
struct SendFolderCase {
    const char* file;
    bool backupPackage;
    uint16_t profile;
    bool kept;
};

class SendFolderSwitches : public TransferFolders,
                           public ::testing::WithParamInterface<SendFolderCase> {};

TEST_P(SendFolderSwitches, DecideWhatAPackageStillNeeds)
{
    const SendFolderCase& c = GetParam();
    temp.Touch({"data/remote/W.dvw"});
    temp.WriteBytes("data/sendfile/" + std::string(c.file), "x");
    transfer.buildingBackupPackage = c.backupPackage;
    SetSiteProfile(c.profile);

    // The answer is 1 whether the file was kept or deleted, so only the file's presence tells the
    // cases apart.
    EXPECT_EQ(transfer.ClearTransferFolders(false), 1);
    EXPECT_EQ(temp.Exists("data/sendfile/" + std::string(c.file)), c.kept);
    EXPECT_TRUE(temp.Exists("data/remote/W.dvw")) << "the remote folders only with alsoRemote";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SendFolderSwitches,
    ::testing::Values(SendFolderCase{"W.rpt", false, 1, false},
                      SendFolderCase{"W.rpt", false, 2, true},
                      SendFolderCase{"W.sho", false, 1, false},
                      SendFolderCase{"W.dst", false, 2, false},
                      SendFolderCase{"W.001", false, 2, true},
                      SendFolderCase{"W.001", false, 1, false},
                      SendFolderCase{"W.las", false, 1, true},
                      SendFolderCase{"W.jpg", true, 1, true},
                      SendFolderCase{"W.jpg", false, 1, false},
                      SendFolderCase{"W.502", true, 2, false},
                      SendFolderCase{"W.dv_", false, 1, true}));

TEST_F(TransferFolders, WithoutASendFolderNothingThereIsTouchedAndTheAnswerIs0)
{
    ASSERT_TRUE(sys::RemoveFolder(temp.File("data/sendfile")));
    temp.Touch({"data/remote/W.dvw"});
    // Profile 37 keeps the remote folders even though the call asks for them to be cleared.
    SetSiteProfile(37);
    EXPECT_EQ(transfer.ClearTransferFolders(true), 0);
    EXPECT_TRUE(temp.Exists("data/remote/W.dvw")) << "this installation keeps its remote folders";
}

} // namespace
