/*
 * Checks where the program's folders lie and how Windows drive paths are turned into native ones.
 * A folder comes from a test override first, then from the registry file, then from a default
 * built on the XDG variables and HOME. NativePath builds on those answers for drive C and on the
 * folders mapped to other letters. The tests work under a changed environment or a SysSandbox so
 * that settings have a known starting point, and the returned folder paths end in a slash.
 */
#include "SysSandbox.h"

#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RegistryFile.h"

#include <gtest/gtest.h>

namespace {

TEST(Folders, UserFoldersFollowTheXdgVariablesAndHome)
{
    ScopedEnv home("HOME", "/home/tom");
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    // Without the variable the data folder falls back to .local/share beneath HOME.
    ScopedEnv data("XDG_DATA_HOME", nullptr);

    EXPECT_EQ(sys::FolderPath(sys::Folder::UserConfig), "/cfg/drevano/");
    EXPECT_EQ(sys::FolderPath(sys::Folder::UserData), "/home/tom/.local/share/drevano/");
    EXPECT_EQ(sys::FolderPath(sys::Folder::Documents), "/home/tom/Documents/");
}

TEST(Folders, RelativeXdgVariableIsIgnored)
{
    ScopedEnv home("HOME", "/home/tom");
    ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");

    EXPECT_EQ(sys::FolderPath(sys::Folder::UserConfig), "/home/tom/.config/drevano/");
}

TEST(Folders, DriveFoldersDefaultBeneathTheUserDataFolder)
{
    SysSandbox sandbox;
    const std::string data = sandbox.temp / "data/";

    // With nothing configured, drive C is the folder "C" beneath the user data folder, and the
    // program folder is "Drevano" inside it.
    EXPECT_EQ(sys::FolderPath(sys::Folder::Root), data + "C/");
    EXPECT_EQ(sys::FolderPath(sys::Folder::Program), data + "C/Drevano/");
    // The program folder is the root's "Drevano" folder, reached either way.
    EXPECT_EQ(sys::NativePath("C:\\Drevano\\x.txt"), sys::NativePath("C:\\") + "Drevano/x.txt");
}

TEST(Folders, DriveFoldersAreConfiguredInTheRegistryFile)
{
    SysSandbox sandbox;
    const auto registry = sys::RegistryFile::User();
    // The values count from the next lookup on, and a missing final slash is added, as for
    // "/mnt/c".
    ASSERT_TRUE(registry.SetString(sys::kFoldersKey, sys::kRootFolderValue, "/mnt/c"));
    ASSERT_TRUE(registry.SetString(sys::kFoldersKey, sys::kProgramFolderValue, "/opt/drevano/"));

    EXPECT_EQ(sys::FolderPath(sys::Folder::Root), "/mnt/c/");
    EXPECT_EQ(sys::FolderPath(sys::Folder::Program), "/opt/drevano/");
    // The program folder's own setting is matched before the drive's: the path does not become
    // /mnt/c/Drevano, while "C:\temp" follows the root.
    EXPECT_EQ(sys::NativePath("C:\\Drevano\\devmode.txt"), "/opt/drevano/devmode.txt");
    EXPECT_EQ(sys::NativePath("C:\\temp"), "/mnt/c/temp");

    // A test override still wins.
    sys::OverrideFolder(sys::Folder::Program, "/elsewhere");
    EXPECT_EQ(sys::FolderPath(sys::Folder::Program), "/elsewhere/");
}

TEST(Folders, ADriveLetterMappedToAVolumeReachesItsFolder)
{
    SysSandbox sandbox;
    const std::string data = sandbox.temp / "data/";
    // The letter is mapped in lower case and asked for in upper case below; both name the same
    // drive.
    ASSERT_TRUE(sys::MapDriveFolder('e', "/media/tom/STICK"));

    EXPECT_EQ(sys::MappedDriveFolder('E'), "/media/tom/STICK/");
    EXPECT_EQ(sys::NativePath("E:\\W\\W.zip"), "/media/tom/STICK/W/W.zip");
    EXPECT_EQ(sys::NativePath("e:\\"), "/media/tom/STICK/");
    // A letter mapped nowhere keeps its folder beneath the user data folder.
    EXPECT_EQ(sys::MappedDriveFolder('F'), "");
    EXPECT_EQ(sys::NativePath("F:\\W"), data + "F/W");
}

struct InstallCase {
    const char* stored; // nullptr: no value in the registry
    const char* installation;
    const char* data;
};

TEST(Folders, InstallationAndDataFolderFromTheRegistryValue)
{
    SysSandbox sandbox;
    sys::OverrideFolder(sys::Folder::Program, "/prog");
    sys::OverrideFolder(sys::Folder::Documents, "/docs");
    sys::OverrideFolder(sys::Folder::UserData, "/udata");

    // The stored path is made native first, so "C:\Drevano" in any case is the program folder, and
    // "D:" without a mapping lies beneath the user data folder. Data stays with the installation
    // when that is the program folder, compared without regard to case: "/PROG" counts as "/prog"
    // and keeps its spelling. Any other installation puts the data under the documents folder.
    const InstallCase cases[] = {
        {nullptr, "/prog/", "/prog/"},
        {"C:\\Drevano", "/prog/", "/prog/"},
        {"c:\\DREVANO\\", "/prog/", "/prog/"},
        {"/PROG", "/PROG/", "/PROG/"},
        {"/opt/drevano", "/opt/drevano/", "/docs/Drevano/"},
        {"D:\\Apps\\Drevano\\", "/udata/D/Apps/Drevano/", "/docs/Drevano/"},
    };
    for (const auto& c : cases) {
        const auto registry = sys::RegistryFile::User();
        // The row without a value has to come first: nothing is stored yet at that point, and
        // later rows overwrite one another's value.
        if (c.stored != nullptr) {
            ASSERT_TRUE(registry.SetString(sys::kInstallKey, sys::kInstallValue, c.stored));
        }
        EXPECT_EQ(sys::InstallationFolder(), c.installation) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(sys::DataFolder(), c.data) << (c.stored ? c.stored : "(none)");
    }
}

TEST(Folders, CurrentFolderChangesThroughCaseLookup)
{
    TempFolder temp;
    temp.Write("Data/WITS/keep.txt", "");
    // The current folder belongs to the whole process, so it is put back before the temporary
    // folder goes away and other tests run.
    const std::string before = sys::CurrentFolder();

    ASSERT_TRUE(sys::ChangeCurrentFolder(temp / "data/wits"));
    EXPECT_EQ(sys::CurrentFolder(), temp / "Data/WITS/");
    // A bare name is now looked up in the new current folder, which shows that the process really
    // moved there.
    EXPECT_TRUE(sys::Exists("keep.txt"));

    ASSERT_TRUE(sys::ChangeCurrentFolder(before));
    EXPECT_FALSE(sys::ChangeCurrentFolder(temp / "missing"));
}

} // namespace
