// The desktop folder as the user's folder settings name it, and what lies inside it.
#include "SysSandbox.h"

#include <gtest/gtest.h>

#include "platform/sys/Folders.h"

namespace {

struct DesktopCase {
    const char* setting; // the line of "user-dirs.dirs"; nullptr: no file
    const char* desktop;
};

// Each parameter is one setting line with the folder it must give, under a fixed HOME of
// /home/tom.
class DesktopFolder : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopFolder, FollowsTheUserDirsSetting)
{
    const DesktopCase& c = GetParam();
    TempFolder temp;
    ScopedEnv home("HOME", "/home/tom");
    ScopedEnv config("XDG_CONFIG_HOME", (temp / "cfg").c_str());
    // The setting goes between a comment line and another folder's entry, so the lookup has to
    // pick out the desktop line. With nullptr no file is written and the default beneath HOME is
    // expected.
    if (c.setting)
        temp.Write("cfg/user-dirs.dirs", std::string("# written by xdg-user-dirs-update\n") +
                                             c.setting + "\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");

    EXPECT_EQ(sys::FolderPath(sys::Folder::Desktop), c.desktop);
}

// "$HOME" is replaced by the home folder and an absolute path is taken as it is, while a relative
// one falls back to the default. The results end in a slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopFolder,
    ::testing::Values(DesktopCase{nullptr, "/home/tom/Desktop/"},
                      DesktopCase{"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"", "/home/tom/Schreibtisch/"},
                      DesktopCase{"XDG_DESKTOP_DIR=\"/data/desk\"", "/data/desk/"},
                      DesktopCase{"XDG_DESKTOP_DIR=\"relative\"", "/home/tom/Desktop/"}));

TEST(DesktopFolderPaths, OnlyPathsInsideTheFolderCount)
{
    SysSandbox sandbox;
    sys::OverrideFolder(sys::Folder::Desktop, "/home/tom/Desktop");

    // Case is ignored but folder names are compared whole: "Desktop2" begins like "Desktop" and is
    // still outside, and the folder is not inside itself.
    EXPECT_TRUE(sys::IsInsideFolder("/home/tom/Desktop/well.dvw", sys::Folder::Desktop));
    EXPECT_TRUE(sys::IsInsideFolder("/home/tom/DESKTOP/sub/well.dvw", sys::Folder::Desktop));
    EXPECT_FALSE(sys::IsInsideFolder("/wells/desktop_copy/well.dvw", sys::Folder::Desktop));
    EXPECT_FALSE(sys::IsInsideFolder("/home/tom/Desktop2/well.dvw", sys::Folder::Desktop));
    EXPECT_FALSE(sys::IsInsideFolder("/home/tom/Desktop/", sys::Folder::Desktop));
    sys::OverrideFolder(sys::Folder::Desktop, "");
}

} // namespace
