#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>

#include "WitsFixture.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"

namespace {

class FileCopyThreads : public WitsFixture {
protected:
    static constexpr int kPackage = 0;
    static constexpr int kRemote = 1;

    // A staged file of the kind and its target in the folder (made when make is set).
    void Stage(int kind, const std::string& folder, bool make)
    {
        (void)sys::CreateFolders(temp.File("data/sendfile/remote"));
        staging_ = temp.File("data/sendfile/remote/test.zl8");
        ASSERT_TRUE(sys::ReplaceFile(staging_, std::string(1040, 'w')));
        if (make)
            (void)sys::CreateFolders(temp.File(folder));
        target_ = temp.File(folder + "/test.zl8");
        if (kind == kPackage) {
            acq.packageStagingPath = staging_;
            acq.packageTargetPath = target_;
        } else {
            link().remoteStagingPath = staging_;
            link().remoteTargetPath = target_;
        }
    }

    std::atomic<bool>& Done(int kind)
    {
        return kind == kPackage ? *acq.packageCopied
                                : *acq.remoteCopyDone;
    }

    // Waits for the copy to end by itself.
    void Finish(int kind) { acq.fileCopyThreads[kind == kPackage ? 0 : 1].join(); }

    std::string staging_;
    std::string target_;
};

TEST_F(FileCopyThreads, AGoodCopyRaisesTheFlagAndLeavesAWholeTarget)
{
    for (const int kind : {kPackage, kRemote}) {
        SCOPED_TRACE(kind);
        Stage(kind, kind == kPackage ? "office" : "remote", true);
        Done(kind) = false;
        ASSERT_EQ(acq.StartFileCopyThread(kind), 1);
        Finish(kind);
        EXPECT_TRUE(Done(kind).load());
        EXPECT_FALSE(sys::FileSize(staging_).has_value()) << "the staging file goes";
        EXPECT_EQ(sys::ReadWholeFile(target_).value_or(""), std::string(1040, 'w'));
        // Written aside and renamed: nothing but the target is left in its folder.
        int files = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(sys::FolderOf(target_)))
            ++files;
        EXPECT_EQ(files, 1);
    }
}

TEST_F(FileCopyThreads, AMissingTargetFolderLeavesTheFlagAndKeepsOnlyAStagedPackage)
{
    for (const int kind : {kPackage, kRemote}) {
        SCOPED_TRACE(kind);
        Stage(kind, "gone", false);
        Done(kind) = false;
        ASSERT_EQ(acq.StartFileCopyThread(kind), 1);
        Finish(kind);
        EXPECT_FALSE(Done(kind).load());
        EXPECT_EQ(sys::FileSize(staging_).has_value(), kind == kPackage)
            << "a package waits for the next one; a WITS batch goes";
        EXPECT_FALSE(sys::FileSize(target_).has_value());
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << "a failed copy shows nothing";
}

TEST_F(FileCopyThreads, TheLinksCloseEndsItsCopyAndNeverLeavesAPartOfTheTarget)
{
    Stage(kRemote, "remote", true);
    ASSERT_EQ(acq.StartFileCopyThread(kRemote), 1);
    link().Close();
    EXPECT_FALSE(acq.fileCopyThreads[1].joinable());
    const std::optional<std::uint64_t> size = sys::FileSize(target_);
    if (size) {
        EXPECT_EQ(*size, 1040u) << "a copy that ran is whole";
    }
    EXPECT_FALSE(sys::FileSize(staging_).has_value()) << "the close deletes the staging file";
}

TEST_F(FileCopyThreads, ACopyThatHangsHoldsTheCloseBackOnlyBrieflyAndFinishesAlone)
{
    Stage(kRemote, "remote", true);
    // The staging file is a pipe that this test holds open: the copy waits on it as on a hung
    // network folder, until the test writes and lets go.
    ASSERT_TRUE(sys::DeleteFile(staging_));
    ASSERT_EQ(::mkfifo(staging_.c_str(), 0600), 0);
    const int pipe = ::open(staging_.c_str(), O_RDWR);
    ASSERT_GE(pipe, 0);
    *acq.remoteCopyDone = false;
    ASSERT_EQ(acq.StartFileCopyThread(kRemote), 1);
    // The copy is under way, waiting on the pipe, before the link closes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto start = std::chrono::steady_clock::now();
    link().Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(acq.fileCopyThreads[1].joinable());
    EXPECT_FALSE(sys::FileSize(target_).has_value()) << "nothing half-written";

    const std::string samples(3000, 's');
    ASSERT_EQ(::write(pipe, samples.data(), samples.size()), static_cast<ssize_t>(samples.size()));
    ::close(pipe);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!acq.remoteCopyDone->load() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(acq.remoteCopyDone->load());
    EXPECT_EQ(sys::ReadWholeFile(target_).value_or(""), samples) << "the copy that ran is whole";
}

// Ending a copy right after it was started (the next package, the window's close) waits for it:
// a package or batch whose thread had not yet begun is still sent.
TEST_F(FileCopyThreads, ACopyEndedAsSoonAsStartedStillArrivesWhole)
{
    for (const int kind : {kPackage, kRemote}) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", attempt " << attempt);
            Stage(kind, "arrived", true);
            ASSERT_EQ(acq.StartFileCopyThread(kind), 1);
            acq.EndFileCopyThread(kind);
            ASSERT_EQ(sys::ReadWholeFile(target_).value_or(""), std::string(1040, 'w'));
            ASSERT_TRUE(sys::DeleteFile(target_));
        }
    }
}

TEST_F(FileCopyThreads, ARemoteCopyWithoutTheLinkStartsNothing)
{
    acq.witsLink.reset();
    EXPECT_EQ(acq.StartFileCopyThread(kRemote), -1);
    EXPECT_FALSE(acq.fileCopyThreads[1].joinable());
}

} // namespace
