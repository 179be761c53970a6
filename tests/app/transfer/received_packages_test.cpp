// Received packages from an independent zip writer, unpacked into a real data folder.
#include <string>
#include <vector>

#include "WindowPackageFixture.h"
#include "support/wells/ReceivedPackages.h"
#include "wellfile/records/FormatText.h"

namespace {

using Entry = PackageEntry;
using Package = ReceivedPackage;

// Packages are written into the receive folder and handed to UnzipArchive one at a time, against a
// local well built by the package fixture.
class ReceivedPackagesTest : public WindowPackageFixture {
protected:
    ReceivedPackagesTest()
    {
        (void)sys::CreateFolders(temp.File("data/receive"));
        (void)sys::CreateFolders(temp.File("entries"));
        window.transfer.receiveFolder = temp.File("data/receive/");
    }

    // The packages, written into the receive folder; the path of the first.
    std::string MakePackages(const std::vector<Package>& packages)
    {
        EXPECT_EQ(WriteReceivedPackages(temp, "data/receive", packages), 0);
        // The list must not be empty, since front() of an empty vector is undefined.
        return temp.File("data/receive/" + packages.front().name);
    }
};

// The local well ends at 3000 ft; packages ending at 2000, 3000 and 3100 ft cover the shallower,
// equal and deeper case.
TEST_F(ReceivedPackagesTest, AReceivedWellReplacesTheLocalOneOnlyWhenAtLeastAsDeep)
{
    window.drillingMode = false;
    MakeWell(1000, 3000);
    const std::string local = temp.ReadBytes("data/W.dvw");
    for (const char* folder : {"2000", "3000", "3100"})
        (void)sys::CreateFolders(temp.File("data/receive/") + folder);
    // All three packages carry the same name, so each needs a folder of its own.
    MakePackages({{"2000/W.dv_", {{"W.dvw", WellFileBytes(1000, 2000)}, {"W.hdr", "new"}}},
                  {"3000/W.dv_", {{"W.dvw", WellFileBytes(1000, 3000)}}},
                  {"3100/W.dv_", {{"W.dvw", WellFileBytes(1000, 3100)}}}});

    // The result is 1 for the refused package too, so the refusal shows only in the files, the
    // journal and the message.
    EXPECT_EQ(window.transfer.UnzipArchive(temp.File("data/receive/2000/W.dv_")), 1);
    EXPECT_EQ(temp.ReadBytes("data/W.dvw"), local);
    // The package is refused as a whole: its header is not unpacked beside the deeper local well.
    EXPECT_FALSE(temp.Exists("data/W.hdr"));
    EXPECT_NE(Journal().find("Open DV_ File Failed, current file"), std::string::npos) << Journal();
    EXPECT_NE(window.acquisition.messageText.find("IS DEEPER AT (3000 FT) THAN THE DV_ FILE"),
              std::string::npos)
        << window.acquisition.messageText;
    EXPECT_TRUE(window.messageWindow);

    // Equal depth is enough to replace the well. The order matters: after 3100 ft the package of
    // 3000 ft would be refused.
    for (int32_t end : {3000, 3100}) {
        EXPECT_EQ(window.transfer.UnzipArchive(temp.File(FormatText("data/receive/%d/W.dv_", end))),
                  1);
        EXPECT_EQ(temp.ReadBytes("data/W.dvw"), WellFileBytes(1000, end)) << end;
    }
    EXPECT_NE(Journal().find("Open DV_ file success, DV_ file"), std::string::npos);
}

} // namespace
