// One copy of the program writes a well at a time: the lock beside the well, what a copy that
// finds it held may still write, and a holder that crashes or closes.
#include "ChildProcess.h"
#include "TempFolder.h"

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/User.h"
#include "platform/sys/WellLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

class WellLockTest : public ::testing::Test {
protected:
    WellLockTest()
    {
        for (const char* name : {"wells/DEMO.dvw", "wells/DEMO.cfg", "wells/DEMO2.dvw",
                                 "wells/DEMO.1.dvw", "other/DEMO.dvw"})
            temp.Write(name, "kept");
    }

    // A copy of the program in another process that opens the well and stays open. A forked
    // child shares this process's open files, so it takes the lock file as a copy started on
    // its own does, anew.
    std::string HeldByAnotherCopy(ChildProcess*& copy, const std::string& well)
    {
        copy = new ChildProcess(
            [well] {
                static sys::LockFile lock; // held until the process dies
                const sys::LockFile::Outcome taken =
                    lock.Take(sys::WellLock::LockPathOf(well), sys::ThisProcessAsHolder());
                return std::string(taken == sys::LockFile::Outcome::Taken ? "held" : "refused");
            },
            ChildProcess::After::StayAlive);
        return copy->Report();
    }

    TempFolder temp;
    const std::string well = temp / "wells/DEMO.dvw";
};

TEST_F(WellLockTest, ASecondCopyIsToldWhoHoldsTheWellAndWritesNoneOfItsFiles)
{
    ChildProcess* first = nullptr;
    ASSERT_EQ(HeldByAnotherCopy(first, well), "held");
    const std::unique_ptr<ChildProcess> owned(first);

    sys::WellLock mine;
    // Named in another letter case, as a well from a Windows machine may be.
    EXPECT_FALSE(mine.Take(temp / "wells/demo.DVW"));
    EXPECT_TRUE(mine.HeldElsewhere());
    EXPECT_EQ(mine.WellPath(), well);
    EXPECT_EQ(mine.Holder().rfind(sys::UserName() + " on ", 0), 0u) << mine.Holder();
    EXPECT_NE(mine.Holder().find(" (process "), std::string::npos) << mine.Holder();
    EXPECT_NE(mine.Holder(), sys::ThisProcessAsHolder()) << "the holder names its own process";

    // Every way of writing a file is refused for the well's files, and names the holder.
    const std::string reason = "the well is open in another copy of Drevano (" + mine.Holder() + ")";
    for (const std::string& file :
         {temp / "wells/DEMO.dvw", temp / "wells/demo.cfg", temp / "wells/DEMO.hdr",
          temp / "wells/DEMO@12-31-26.wit", temp / "wells/../wells/DEMO.sho"}) {
        SCOPED_TRACE(file);
        const sys::Result replaced = sys::ReplaceFile(file, std::string("changed"));
        EXPECT_FALSE(replaced);
        EXPECT_NE(replaced.error.find(reason), std::string::npos) << replaced.error;
        EXPECT_FALSE(sys::AppendToFile(file, std::string("more")));
        EXPECT_FALSE(sys::CopyFile(temp / "other/DEMO.dvw", file, true));
        EXPECT_FALSE(sys::DeleteFile(file));
        EXPECT_FALSE(sys::MoveFile(file, temp / "other/moved", true));
    }
    EXPECT_EQ(temp.Read("wells/DEMO.dvw"), "kept");
    EXPECT_EQ(temp.Read("wells/DEMO.cfg"), "kept");
    EXPECT_FALSE(sys::Exists(temp / "wells/DEMO.hdr"));
    // Other wells, and copies elsewhere, stay this copy's to write.
    for (const char* free : {"wells/DEMO2.dvw", "wells/DEMO.1.dvw", "wells/NORTH.dvw",
                             "other/DEMO.dvw", "wells/DEMO"})
        EXPECT_TRUE(sys::ReplaceFile(temp / free, std::string("written"))) << free;
    EXPECT_TRUE(sys::CopyFile(well, temp / "other/copy.dvw", true)) << "reading is not writing";

    // Letting go of the well opened read-only does not make it this copy's while the holder
    // runs; once it is gone, the well is free.
    mine.Release();
    EXPECT_FALSE(mine.HeldElsewhere());
    EXPECT_FALSE(sys::ReplaceFile(temp / "wells/DEMO.hdr", std::string("written")));
    first->Kill();
    EXPECT_TRUE(sys::ReplaceFile(temp / "wells/DEMO.hdr", std::string("written")));
}

TEST_F(WellLockTest, ACrashedHolderLeavesTheWellFreeAndAClosedOneLeavesNoLockFile)
{
    ChildProcess* first = nullptr;
    ASSERT_EQ(HeldByAnotherCopy(first, well), "held");
    first->Kill(); // no chance to clean up, as in a crash
    delete first;
    ASSERT_TRUE(sys::Exists(sys::WellLock::LockPathOf(well))) << "the file outlives the crash";

    sys::WellLock mine;
    EXPECT_TRUE(mine.Take(well)) << "only the lock counts, not the file left behind";
    EXPECT_FALSE(mine.HeldElsewhere());
    EXPECT_TRUE(sys::ReplaceFile(temp / "wells/DEMO.cfg", std::string("mine")));

    ChildProcess* second = nullptr;
    EXPECT_EQ(HeldByAnotherCopy(second, well), "refused");
    delete second;

    mine.Release();
    EXPECT_FALSE(sys::Exists(sys::WellLock::LockPathOf(well)));
    ChildProcess* third = nullptr;
    EXPECT_EQ(HeldByAnotherCopy(third, well), "held");
    delete third;
}

TEST_F(WellLockTest, TheWindowsOfOneProcessShareItsLockAndTheLastLetsGo)
{
    sys::WellLock first;
    sys::WellLock second;
    ASSERT_TRUE(first.Take(well));
    EXPECT_TRUE(second.Take(well));
    first.Release();
    ChildProcess* other = nullptr;
    EXPECT_EQ(HeldByAnotherCopy(other, well), "refused") << "the second window still holds it";
    delete other;

    // Opening another well lets go of the one before.
    EXPECT_TRUE(second.Take(temp / "wells/DEMO2.dvw"));
    EXPECT_EQ(HeldByAnotherCopy(other, well), "held");
    delete other;
}

// A copy on another well, which never opened this one, still writes none of its files: archives,
// packages and new wells reach a well's files without opening it.
TEST_F(WellLockTest, AWellAnotherCopyHoldsIsWrittenByNoCopyEvenOneThatNeverOpenedIt)
{
    temp.Write("wells/DEMO@12-31-26.wit", "kept");
    ChildProcess* first = nullptr;
    ASSERT_EQ(HeldByAnotherCopy(first, well), "held");
    std::unique_ptr<ChildProcess> owned(first);
    sys::WellLock mine;
    ASSERT_TRUE(mine.Take(temp / "wells/DEMO2.dvw"));

    const std::string holder = "the well is open in another copy of Drevano (" +
                               sys::UserName() + " on ";
    const auto writes = [&](const std::string& file) {
        return std::vector<std::pair<const char*, sys::Result>>{
            {"replace", sys::ReplaceFile(file, std::string("changed"))},
            {"append", sys::AppendToFile(file, std::string("more"))},
            {"copy over", sys::CopyFile(temp / "other/DEMO.dvw", file, true)},
            {"move away", sys::MoveFile(file, temp / "other/moved", true)},
            {"move in", sys::MoveFile(temp / "other/DEMO.dvw", file, true)},
            {"delete", sys::DeleteFile(file)},
            {"clear read-only", sys::ClearReadOnly(file)},
            {"mark read-only", sys::MarkReadOnly(file)}};
    };
    for (const std::string& file : {temp / "wells/DEMO.dvw", temp / "wells/DEMO.cfg",
                                    temp / "wells/demo.CFG", temp / "wells/DEMO@12-31-26.wit"}) {
        for (const auto& [what, result] : writes(file)) {
            SCOPED_TRACE(file + ": " + what);
            EXPECT_FALSE(result);
            EXPECT_NE(result.error.find(holder), std::string::npos) << result.error;
        }
    }
    EXPECT_EQ(temp.Read("wells/DEMO.dvw"), "kept");
    EXPECT_EQ(temp.Read("wells/DEMO.cfg"), "kept");
    EXPECT_EQ(temp.Read("other/DEMO.dvw"), "kept");
    // This copy's own well and the namesakes beside the held one are written.
    for (const char* free : {"wells/DEMO2.dvw", "wells/DEMO2.cfg", "wells/DEMO.1.dvw", "wells/DEMO"})
        EXPECT_TRUE(sys::ReplaceFile(temp / free, std::string("written"))) << free;

    // A crashed holder holds nothing.
    owned.reset();
    EXPECT_TRUE(sys::ReplaceFile(temp / "wells/DEMO.cfg", std::string("written")));
}

// A lock that cannot be taken does not leave the well to whichever copy opens it: it is only
// read here, and the refusals say why. A lock file nobody can open may be held: no copy writes
// the well, even one that never opened it.
TEST_F(WellLockTest, ALockThatCannotBeTakenLeavesTheWellReadOnlyAndSaysWhy)
{
    const std::string lockPath = sys::WellLock::LockPathOf(well);
    struct Case {
        const char* name;
        std::function<bool()> block;
        bool unopenable;
    };
    const Case cases[] = {
        {"a folder where the lock file goes", [&] { return bool(sys::CreateFolders(lockPath)); },
         false},
        {"a lock file that cannot be opened (a link to itself)",
         [&] { return ::symlink(lockPath.c_str(), lockPath.c_str()) == 0; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.block());
        {
            sys::WellLock lock;
            EXPECT_FALSE(lock.Take(well));
            EXPECT_TRUE(lock.HeldElsewhere());
            EXPECT_TRUE(lock.LockFailed());
            EXPECT_NE(lock.LockError().find(lockPath), std::string::npos) << lock.LockError();
            EXPECT_EQ(lock.HeldElsewhereText().rfind(well + "\ncould not be locked", 0), 0u)
                << lock.HeldElsewhereText();
            const sys::Result refused =
                sys::ReplaceFile(temp / "wells/DEMO.cfg", std::string("changed"));
            EXPECT_FALSE(refused);
            EXPECT_NE(refused.error.find("lock"), std::string::npos) << refused.error;
            EXPECT_EQ(temp.Read("wells/DEMO.cfg"), "kept");
            lock.Release();
            EXPECT_FALSE(lock.LockFailed());
        }
        const sys::Result unopened = sys::ReplaceFile(temp / "wells/DEMO.cfg", std::string("w"));
        EXPECT_EQ(bool(unopened), !c.unopenable) << unopened.error;
        std::filesystem::remove_all(lockPath);
        ASSERT_TRUE(sys::ReplaceFile(temp / "wells/DEMO.cfg", std::string("kept")));
    }
}

// A well only viewed here takes no lock: the copy that writes it (the rig, into the share it
// synchronises) takes it and writes on, while every write of this copy to the well is refused.
TEST_F(WellLockTest, AViewedWellTakesNoLockAndIsWrittenOnlyElsewhere)
{
    sys::WellLock view;
    view.View(well);

    EXPECT_TRUE(view.Viewed());
    EXPECT_TRUE(view.HeldElsewhere());
    EXPECT_FALSE(sys::Exists(sys::WellLock::LockPathOf(well)));
    EXPECT_EQ(view.HeldElsewhereText(), well + "\nis only viewed in this copy of Drevano");
    ChildProcess* writer = nullptr;
    EXPECT_EQ(HeldByAnotherCopy(writer, well), "held") << "the writing copy is never refused";
    const std::unique_ptr<ChildProcess> owned(writer);
    const sys::Result refused = sys::ReplaceFile(temp / "wells/DEMO.cfg", std::string("changed"));
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("only viewed in this copy"), std::string::npos) << refused.error;
    EXPECT_EQ(temp.Read("wells/DEMO.cfg"), "kept");

    view.Release();
    EXPECT_FALSE(view.Viewed());
    writer->Kill();
    EXPECT_TRUE(sys::ReplaceFile(temp / "wells/DEMO.cfg", std::string("written")));
}

// A well folder this user may read but not write into (a share mounted so): the lock cannot be
// made there, and the copy is told it is for want of permission. Root writes anywhere, so the
// copy runs as the unprivileged user when the tests run as root.
TEST_F(WellLockTest, ALockRefusedForWantOfPermissionSaysSo)
{
    ASSERT_EQ(::chmod(temp.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod((temp / "wells").c_str(), 0555), 0);
    ChildProcess reader(
        [&] {
            constexpr uid_t kNobody = 65534;
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                return std::string("cannot leave root");
            sys::WellLock lock;
            const bool taken = lock.Take(well);
            return std::string(taken ? "taken" : lock.LockError());
        },
        ChildProcess::After::Exit);
    const std::string error = reader.Report();
    ::chmod((temp / "wells").c_str(), 0755);

    EXPECT_EQ(error, "cannot make " + sys::WellLock::LockPathOf(well) + ": Permission denied");
}

// Nothing is made for a well that is not there: no folder, no lock file.
TEST_F(WellLockTest, AWellWhoseFolderIsNotThereIsNobodysAndMakesNothing)
{
    temp.Write("blocked", "a file where the well's folder should be");
    for (const char* missing : {"NOPE/MISSING.dvw", "NOPE/DEEPER/MISSING.dvw", "blocked/DEMO.dvw"}) {
        SCOPED_TRACE(missing);
        sys::WellLock lock;
        EXPECT_TRUE(lock.Take(temp / missing));
        EXPECT_FALSE(lock.HeldElsewhere());
        EXPECT_FALSE(lock.LockFailed());
    }
    EXPECT_FALSE(sys::Exists(temp / "NOPE"));
}

} // namespace
