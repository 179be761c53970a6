// The file-synchronisation client's folder marker, a registry value of its own: the opening
// takes a well folder holding it for a shared folder.
#include "platform/sys/RegistryFile.h"
#include "support/window/WellOpeningFixture.h"

namespace {

class SyncMarker : public WellOpeningFixture {
protected:
    // Opens the well "w" of the folder beneath "wells/" on a rig computer under profile 23.
    bool OpensAsShared(const std::string& folder)
    {
        SetInstallation("SITE PROFILE", 23);
        (void)sys::CreateFolders(temp_.File("wells/" + folder));
        auto window = OpenWindow();
        EXPECT_EQ(window->OpenWell(MakeWell(folder + "/w", 1000, 1100)), 1);
        return window->sharedFolderMode;
    }
};

TEST_F(SyncMarker, TheDefaultMarkerNamesTheSharedFolders)
{
    EXPECT_TRUE(OpensAsShared("Dropbox/W"));
    EXPECT_FALSE(OpensAsShared("SHARE/W"));
}

TEST_F(SyncMarker, AMarkerSetInTheRegistryTakesItsPlace)
{
    ASSERT_TRUE(
        sys::RegistryFile::User().SetString("SOFTWARE\\DREVANO\\SYNC", "SYNC MARKER", "SHARE"));
    EXPECT_TRUE(OpensAsShared("SHARE/W"));
    EXPECT_FALSE(OpensAsShared("Dropbox/W"));
}

} // namespace
