// A rig and an office, each with a data folder of its own: the update package the rig's drilling
// builds goes through the copy thread into the office's receive folder, and the office's remote
// monitor takes it at its next interval.
#include "common/TimerIds.h"
#include "platform/sys/Clock.h"
#include "support/wells/WellBuilder.h"
#include "support/window/WellOpeningFixture.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"

namespace {

class RigToOffice : public WellOpeningFixture {
protected:
    RigToOffice() : rig_(ui::MessageQueue::Delivery::Manual)
    {
        for (const char* folder : {"rig/sendfile", "inbox"})
            (void)sys::CreateFolders(temp_.File(folder));
        rig_.dataFolder = temp_.File("rig/");
        rig_.wellFolder = rig_.dataFolder;
        rig_.wellBaseName = "DEMO";
        rig_.dvwPath = rig_.dataFolder + "DEMO.dvw";
        rig_.drillingMode = true;
        REMOTEMONCFG sending;
        sending.sendInDrillingMode = 1;
        SetFixedText(sending.destinationFolder, temp_.File("inbox/"));
        temp_.WriteRecords<REMOTEMONCFG>("rig/dvdlcfg.cfg", std::span<const REMOTEMONCFG>(&sending, 1));
    }
    ~RigToOffice() override { rig_.acquisition.EndFileCopyThread(0); }

    // The rig drilled on to `depth` and sent its update package; true once it arrived.
    bool RigSends(const WellBuilder& drilled)
    {
        drilled.Write(temp_, "rig/DEMO");
        rig_.startDepth = drilled.StartDepth();
        rig_.currentDepth = drilled.CurrentDepth();
        temp_.WriteBytes("rig/DEMO.topx", "the rig's tops");
        (void)rig_.transfer.CopyWellFileToFolder(".topx", rig_.dataFolder + "sendfile/");
        if (rig_.transfer.BuildUpdatePackage(1) != 1) {
            for (const auto& box : boxes_.Boxes())
                ADD_FAILURE() << box.caption << ": " << box.text;
            return false;
        }
        // The copy thread carries the package on its own time.
        for (int wait = 0; wait < 500 && !rig_.acquisition.packageCopied->load(); ++wait)
            sys::Sleep(10);
        return sys::Exists(temp_.File("inbox/DEMO.DV_"));
    }

    // The office's program, started with its remote monitor on the inbox and the well open.
    std::unique_ptr<LogWindow> StartOffice(const WellBuilder& held)
    {
        SetInstallation("OFFICE INSTALLATION", 1);
        SetInstallation("REMOTE MONITOR", 1);
        REMOTEMONCFG receiving;
        receiving.startOnStartup = 1;
        receiving.updateInterval = 10;
        SetFixedText(receiving.receiveFolder, temp_.File("inbox/"));
        temp_.WriteRecords<REMOTEMONCFG>("program/dvdlcfg.cfg",
                                         std::span<const REMOTEMONCFG>(&receiving, 1));
        auto office = OpenWindow();
        EXPECT_EQ(office->OpenWell(held.Write(temp_, "program/DEMO")), 1);
        office->firstPaintPending = false;
        EXPECT_TRUE(office->transfer.remoteMonitorOn);
        return office;
    }

    LogWindow rig_;
};

// The rig's package holds "DEMO.501" and no record file; the office holds the well to 3000 ft.
TEST_F(RigToOffice, TheOfficeAppendsThePartialUpdatesOfTheRigsPackage)
{
    const WellBuilder drilled = WellBuilder(1000, 3100).Gas(3050, 42);
    auto office = StartOffice(WellBuilder(1000, 3000));
    const std::string held = temp_.ReadBytes("program/DEMO.dvw");
    ASSERT_TRUE(RigSends(drilled));

    office->EvTimer(kRemoteMonitorTimer);

    EXPECT_FALSE(sys::Exists(temp_.File("inbox/DEMO.DV_")));
    EXPECT_FALSE(sys::Exists(DataFile("quarantine/DEMO.DV_")));
    // The office's records down to 2998 ft stay; 3000 to 3100 ft are the rig's.
    const std::string well = temp_.ReadBytes("program/DEMO.dvw");
    const std::size_t kept = (3000 - 1000) / 2 * sizeof(RECORD);
    ASSERT_EQ(well.size(), drilled.Records().size() * sizeof(RECORD));
    EXPECT_TRUE(well.substr(0, kept) == held.substr(0, kept));
    EXPECT_TRUE(well.substr(kept) ==
                std::string(reinterpret_cast<const char*>(drilled.Records().data()) + kept,
                            well.size() - kept));
    EXPECT_EQ(office->currentDepth, 3100);
    EXPECT_FALSE(sys::Exists(DataFile("DEMO.501")));
    EXPECT_EQ(office->messageWindow, nullptr) << office->acquisition.messageText;
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// A package that carries the record file is still judged by the deeper-well rule.
TEST_F(RigToOffice, AWholeWellPackageShallowerThanTheOfficesIsRefused)
{
    auto office = StartOffice(WellBuilder(1000, 2000));
    const std::string held = temp_.ReadBytes("program/DEMO.dvw");
    ASSERT_TRUE(RigSends(WellBuilder(1000, 1600)));

    office->EvTimer(kRemoteMonitorTimer);

    EXPECT_EQ(temp_.ReadBytes("program/DEMO.dvw"), held);
    EXPECT_NE(office->acquisition.messageText.find("IS DEEPER AT (2000 FT)"), std::string::npos)
        << office->acquisition.messageText;
}

} // namespace
