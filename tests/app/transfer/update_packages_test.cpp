// Update packages: the last feet as "W.501" (or the whole "W.dvw"), zipped, verified and carried
// to the office by the copy thread.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "WindowPackageFixture.h"
#include "drilling/Driller.h"
#include "drilling/mode/DrillingServices.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"
#include "wellfile/records/FixedText.h"

namespace {

// A build cuts the last records of the well W into a partial file, zips it into a staging folder
// and leaves the copying to a thread. The tests therefore call EndFileCopyThread before they look
// at the office folder or at whether the staged package is still there.
class UpdatePackages : public WindowPackageFixture {
protected:
    UpdatePackages() { (void)sys::CreateFolders(temp.File("office")); }

    // dvdlcfg.cfg naming the destination folder (a Windows-style path ending in "\").
    void SetDestination(const std::string& folder) const
    {
        // The folder is stored as given. Callers add the closing separator themselves; nothing
        // here supplies it.
        REMOTEMONCFG settings;
        SetFixedText(settings.destinationFolder, folder);
        temp.WriteBytes("data/dvdlcfg.cfg", BytesOf(settings));
    }

    std::string Package() const { return temp.File("data/sendfile/remote/W.DV_"); }
};

TEST_F(UpdatePackages, TheLastFeetOrTheWholeShortWellGoVerifiedToTheOffice)
{
    struct Case {
        int32_t start, current;
        uint16_t profile;
        const char* partial;
        int32_t from;
        const char* arrived;
    };
    // The first well is 2500 feet long and sends its last 100, from 3400 to 3500; the second has
    // only 600 feet and goes whole. Under profile 2 the package arrives as W.dl_ and not as W.DV_.
    for (const Case& c : {Case{1000, 3500, 0, "W.501", 3400, "office/W.DV_"},
                          Case{1000, 1600, 2, "W.dvw", 1000, "office/W.dl_"}}) {
        SCOPED_TRACE(c.partial);
        MakeWell(c.start, c.current);
        window.siteProfile = c.profile;
        SetDestination(temp.File("office") + "/");
        ASSERT_EQ(window.transfer.BuildUpdatePackage(1), 1);
        const std::string partial = temp.ReadBytes(std::string("data/sendfile/") + c.partial);
        // One record of 416 bytes covers two feet and both ends count: (3500 - 3400) / 2 + 1 = 51
        // records, or 21216 bytes. The whole short well has 301.
        EXPECT_EQ(partial.size(), static_cast<std::size_t>((c.current - c.from) / 2 + 1) * 416);
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of binary bytes.
        EXPECT_TRUE(partial == RecordBytes(c.from, c.current));

        // The copy runs on its own thread, so the arrived file can be checked only after this
        // call.
        window.acquisition.EndFileCopyThread(0);
        ASSERT_TRUE(temp.Exists(c.arrived));
        EXPECT_TRUE(PassesUnzipTest(temp.File(c.arrived)));
        EXPECT_EQ(ZipEntries(temp.File(c.arrived)), std::vector<std::string>{c.partial});
        EXPECT_FALSE(sys::FileSize(Package())) << "the staged package goes once copied";
        (void)sys::DeleteFile(temp.File(c.arrived));
    }
    EXPECT_NE(temp.ReadBytes("data/download.txt").find("Update file created"), std::string::npos);
}

TEST_F(UpdatePackages, APackageTheDestinationRefusesStaysStagedAndIsLoggedAtTheNext)
{
    MakeWell(1000, 3500);
    (void)sys::CreateFolders(temp.File("office/W.DV_")); // a folder where the package goes
    SetDestination(temp.File("office") + "/");
    ASSERT_EQ(window.transfer.BuildUpdatePackage(1), 1);
    window.acquisition.EndFileCopyThread(0);
    // A refused copy must not cost the package: it stays staged and is still a sound zip.
    ASSERT_TRUE(sys::FileSize(Package()));
    EXPECT_TRUE(PassesUnzipTest(Package()));

    // Two more feet make a newer package. The folder still blocks the destination, so this copy
    // cannot arrive either.
    window.currentDepth = 3502;
    ASSERT_EQ(window.transfer.BuildUpdatePackage(1), 1);
    window.acquisition.EndFileCopyThread(0);
    EXPECT_NE(temp.ReadBytes("data/download.txt").find("W.DV_ copy failed to"), std::string::npos);
    EXPECT_TRUE(sys::FileSize(Package())) << "the newer package waits in its place";
}

TEST_F(UpdatePackages, EachPackageCarriesAtLeastTheFeetBetweenPackages)
{
    MakeWell(1000, 3500);
    SetDestination(temp.File("office") + "/");
    window.acquisition.driller = std::make_unique<Driller>();
    window.acquisition.driller->packageFeetToSend = 50;
    window.acquisition.driller->updatePackageIntervalFt = 80;
    ASSERT_EQ(window.transfer.BuildUpdatePackage(1), 1);
    // Of the 50 feet to send and the 80 between packages the larger counts, so the file starts at
    // 3500 - 80 = 3420. With 50 alone, 30 feet would be in no package.
    EXPECT_TRUE(temp.ReadBytes("data/sendfile/W.501") == RecordBytes(3420, 3500));
}

TEST_F(UpdatePackages, AMissingRecordFileIsToldAndBuildsNothing)
{
    // No well is written in this test; the depth is set, but there is no record file to read.
    window.currentDepth = 3500;
    EXPECT_EQ(window.transfer.BuildUpdatePackage(1), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "File not Found  3");
    EXPECT_FALSE(sys::FileSize(Package()));
}

// The partial record file cannot be written (a folder stands in its place): no package without
// its records goes, and the failure is told and logged.
TEST_F(UpdatePackages, APartialFileThatCannotBeWrittenSendsNothing)
{
    MakeWell(1000, 3500);
    SetDestination(temp.File("office") + "/");
    (void)sys::CreateFolders(temp.File("data/sendfile/W.501"));

    EXPECT_EQ(window.transfer.BuildUpdatePackage(1), 0);

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Update file failed");
    EXPECT_NE(boxes.Boxes()[0].text.find("W.501"), std::string::npos);
    // Ends any copy first, so that a package sent by mistake would already be in the office when
    // the next lines look.
    window.acquisition.EndFileCopyThread(0);
    EXPECT_FALSE(sys::FileSize(Package()));
    EXPECT_FALSE(temp.Exists("office/W.DV_"));
    const std::string log = temp.ReadBytes("data/download.txt");
    EXPECT_NE(log.find("Update file failed"), std::string::npos);
    // The log must not report success for the same build.
    EXPECT_EQ(log.find("Update file created"), std::string::npos);
}

// The packages the drilling intervals build, through the drilling services' own call: a missing
// send folder is made; one that cannot be made (a file stands in its place) is told once, naming
// the file and the system's reason, for however many intervals fail, and told again only after
// a package went.
TEST_F(UpdatePackages, TheIntervalsMakeTheSendFolderAndTellAFailureOnceWithItsReason)
{
    // The records reach 3700, beyond each depth drilled to below, so none of the failures comes
    // from missing records.
    MakeWell(1000, 3700);
    SetDestination(temp.File("office") + "/");
    const auto drillTo = [&](int32_t depth) {
        window.currentDepth = depth;
        window.acquisition.services->BuildUpdatePackage(window.acquisition);
    };
    // Counts by caption, so boxes about other matters do not disturb the result.
    const auto failures = [&] {
        return std::count_if(boxes.Boxes().begin(), boxes.Boxes().end(),
                             [](const auto& box) { return box.caption == "Update file failed"; });
    };
    // remove_all returns how many entries it removed; more than 0 proves the folder was there and
    // is now gone.
    ASSERT_GT(std::filesystem::remove_all(temp.File("data/sendfile")), 0u);

    drillTo(3510);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(sys::IsFolder(temp.File("data/sendfile"))) << "the folder was made";
    EXPECT_NE(temp.ReadBytes("data/download.txt").find("Update file created"), std::string::npos);

    std::filesystem::remove_all(temp.File("data/sendfile"));
    // With a plain file at this path nothing can be created beneath it, and the system's reason
    // for that is "Not a directory".
    temp.WriteBytes("data/sendfile", "a file where the folder goes");
    // Three intervals fail in a row, yet only one box may appear.
    for (int32_t depth : {3520, 3530, 3540})
        drillTo(depth);
    ASSERT_EQ(failures(), 1) << "told once";
    const std::string told = boxes.Boxes().back().text;
    EXPECT_NE(told.find(temp.File("data/sendfile")), std::string::npos) << told;
    EXPECT_NE(told.find("Not a directory"), std::string::npos) << told;
    const std::string log = temp.ReadBytes("data/download.txt");
    EXPECT_NE(log.find("Not a directory"), std::string::npos) << log;

    (void)sys::DeleteFile(temp.File("data/sendfile"));
    // The obstacle is gone, so this package succeeds. That adds no box, but it lets the next
    // failure be told again.
    drillTo(3550);
    EXPECT_EQ(failures(), 1) << "the package went";
    std::filesystem::remove_all(temp.File("data/sendfile"));
    temp.WriteBytes("data/sendfile", "in the way again");
    drillTo(3560);
    EXPECT_EQ(failures(), 2) << "a new failure after a package went is told";
}

TEST_F(UpdatePackages, TheFileTransferProgramStartsUnderItsProfilesWhenConfigured)
{
    MakeWell(1000, 3500);
    const std::string script = temp.File("transfer.sh");
    // In the script $0 is its own path, so running it leaves transfer.sh.ran beside it as proof of
    // the start.
    temp.WriteBytes("transfer.sh", "#!/bin/sh\ntouch \"$0.ran\"\n");
    // The system starts a script directly only when its execute permission is set.
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    (void)sys::RegistryFile::User().SetString(sys::kCommandsKey, "FILE TRANSFER", script);
    SetDestination(temp.File("office") + "/");

    window.siteProfile = 5;
    ASSERT_EQ(window.transfer.BuildUpdatePackage(1), 1);
    window.siteProfile = 31;
    ASSERT_EQ(window.transfer.BuildUpdatePackage(1), 1);
    // The script runs as a separate process, so the test polls for its mark: up to 500 waits of 10
    // ms, about five seconds, ending as soon as the file appears.
    for (int wait = 0; wait < 500 && !temp.Exists("transfer.sh.ran"); ++wait)
        sys::Sleep(10);
    EXPECT_TRUE(temp.Exists("transfer.sh.ran"));
    (void)sys::DeleteFile(temp.File("transfer.sh.ran"));

    (void)sys::RegistryFile::User().SetString(sys::kCommandsKey, "FILE TRANSFER", "");
    EXPECT_EQ(window.transfer.StartFileTransferProgram(), 0) << "none configured starts nothing";
}

} // namespace
