/*
 * Checks a settings store kept as a text file of bracketed keys with name=value lines beneath
 * them. Tests write through the store and compare both the values read back and the exact bytes on
 * disk, or put bytes on disk and see how they are read. Lookup ignores letter case, and a refused
 * write must leave the file as it was. A separate check tells a damaged file from one that is
 * merely missing or untidy.
 */
#include "SysSandbox.h"

#include "platform/sys/Folders.h"
#include "platform/sys/RegistryFile.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kInstall = "SOFTWARE\\DREVANO\\INSTDIR";
constexpr const char* kSettings = "SOFTWARE\\DREVANO\\SETTINGS";

// The folder is declared before the store because members are initialised in that order and the
// store's path is built from it.
class Registry : public ::testing::Test {
protected:
    TempFolder temp;
    sys::RegistryFile registry{temp / "registry.ini"};
};

TEST_F(Registry, StringsRoundTripWithBackslashKeysAndValuesHoldingEqualsAndBlanks)
{
    // The blanks at both ends and the equals sign are part of the value: nothing may be trimmed,
    // and only the first equals sign on a line parts name from value.
    const std::string value = " C:\\Program Files\\Drevano = main  ";
    ASSERT_TRUE(registry.SetString(kInstall, "INSTALL DIR", value));
    ASSERT_TRUE(registry.SetString(kSettings, "INSTALL DIR", "other key"));
    ASSERT_TRUE(registry.SetString(kSettings, "COMPANY CODE", "a=b=c"));

    EXPECT_EQ(registry.GetString(kInstall, "INSTALL DIR"), value);
    EXPECT_EQ(registry.GetString(kSettings, "INSTALL DIR"), "other key");
    EXPECT_EQ(registry.GetString(kSettings, "COMPANY CODE"), "a=b=c");
    // Keys stand in the order they were first written, with one empty line between them, and a
    // later value joins its existing key.
    EXPECT_EQ(temp.Read("registry.ini"), "[SOFTWARE\\DREVANO\\INSTDIR]\n"
                                         "INSTALL DIR= C:\\Program Files\\Drevano = main  \n"
                                         "\n"
                                         "[SOFTWARE\\DREVANO\\SETTINGS]\n"
                                         "INSTALL DIR=other key\n"
                                         "COMPANY CODE=a=b=c\n");
}

TEST_F(Registry, KeysAndNamesAreFoundInAnyCaseAndChangedInPlace)
{
    ASSERT_TRUE(registry.SetString(kInstall, "INSTALL DIR", "/opt/a"));
    ASSERT_TRUE(registry.SetString("software\\drevano\\instdir", "install dir", "/opt/b"));

    EXPECT_EQ(registry.GetString("Software\\Drevano\\InstDir", "Install Dir"), "/opt/b");
    // The spelling first written stays; only the value changes, with no second key or line added.
    EXPECT_EQ(temp.Read("registry.ini"), "[SOFTWARE\\DREVANO\\INSTDIR]\nINSTALL DIR=/opt/b\n");
    // The write must leave no helper file beside the registry.
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"registry.ini"});
}

TEST_F(Registry, IntegersRoundTripAndTextIsNotANumber)
{
    ASSERT_TRUE(registry.SetInt(kSettings, "SITE PROFILE", 155));
    // This is the lowest 32-bit signed value, so the sign and the full range must survive being
    // stored as text.
    ASSERT_TRUE(registry.SetInt(kSettings, "OFFSET", -2147483648LL));
    ASSERT_TRUE(registry.SetString(kSettings, "NAME", "12 wells"));
    ASSERT_TRUE(registry.SetString(kSettings, "EMPTY", ""));

    EXPECT_EQ(registry.GetInt(kSettings, "SITE PROFILE"), 155);
    EXPECT_EQ(registry.GetInt(kSettings, "OFFSET"), -2147483648LL);
    EXPECT_EQ(registry.GetString(kSettings, "SITE PROFILE"), "155");
    // The whole text must be a number: leading digits as in "12 wells" are not enough, and an
    // empty value is not zero.
    EXPECT_FALSE(registry.GetInt(kSettings, "NAME"));
    EXPECT_FALSE(registry.GetInt(kSettings, "EMPTY"));
    EXPECT_FALSE(registry.GetInt(kSettings, "MISSING"));
}

TEST_F(Registry, MissingFileKeyOrValueAnswersNothing)
{
    EXPECT_FALSE(registry.GetString(kInstall, "INSTALL DIR"));
    ASSERT_TRUE(registry.SetString(kSettings, "X", "1"));
    EXPECT_FALSE(registry.GetString(kInstall, "X"));
    EXPECT_FALSE(registry.GetString(kSettings, "Y"));
}

TEST_F(Registry, UnstorableNamesAndValuesAreRefusedAndTheFileKept)
{
    ASSERT_TRUE(registry.SetString(kSettings, "X", "1"));
    const std::string before = temp.Read("registry.ini");

    // Stored as they are, these would read back as something else: "A=B" with "1" gives the line
    // "A=B=1", which is name A with value "B=1", and "[A]" with "]" gives "[A]=]", which begins
    // and ends like a key line. A line break would split a value or key in two.
    EXPECT_FALSE(registry.SetString(kSettings, "A=B", "1"));
    EXPECT_FALSE(registry.SetString(kSettings, "[A]", "]"));
    EXPECT_FALSE(registry.SetString(kSettings, "", "1"));
    EXPECT_FALSE(registry.SetString(kSettings, "X", "two\nlines"));
    EXPECT_FALSE(registry.SetString("KEY\nBROKEN", "X", "1"));
    EXPECT_EQ(temp.Read("registry.ini"), before);
}

TEST_F(Registry, HandEditedFileIsRead)
{
    // Lines ending in a carriage return, a comment and a line without an equals sign do not stop
    // the reading. Blanks around the name are trimmed, and a value above the first key belongs to
    // none.
    temp.Write("registry.ini", "; edited by hand\r\n"
                               "ORPHAN=before any key\r\n"
                               "[SOFTWARE\\DREVANO\\INSTDIR]\r\n"
                               "  INSTALL DIR =/srv/drevano\r\n"
                               "not a value line\r\n");
    EXPECT_EQ(registry.GetString(kInstall, "INSTALL DIR"), "/srv/drevano");
    EXPECT_FALSE(registry.GetString(kInstall, "ORPHAN"));
}

// The file the program wrote, one edited by hand, and one missing are sound; an emptied file,
// one cut inside a line, and bytes no text holds are damage.
TEST_F(Registry, DamageIsToldFromWhatTheProgramOrAHandWrote)
{
    EXPECT_EQ(registry.Fault(), "") << "missing";
    // The accented letters make sure that bytes beyond ASCII do not count as damage.
    ASSERT_TRUE(registry.SetString(kInstall, "INSTALL DIR", "/opt/Pozo ñandú"));
    ASSERT_TRUE(registry.SetInt(kSettings, "SITE PROFILE", 136));
    const std::string written = temp.Read("registry.ini");
    struct Case {
        const char* what;
        std::string bytes;
        const char* fault;
    };
    // The file ends in a line break, which is how a cut is noticed: without its last 3 bytes "SITE
    // PROFILE=136" becomes "SITE PROFILE=1", still a valid line with a wrong number. The first 10
    // bytes are "[SOFTWARE\\", a key never closed. The zero byte needs the explicit length 9,
    // since a plain literal would end there. Tabs and carriage returns are allowed, unlike other
    // control bytes.
    const Case cases[] = {
        {"as written", written, ""},
        {"by hand", "; edited by hand\r\n[A]\r\n\tX = 1\r\nnot a value line\r\n\r\n", ""},
        {"one line break", "\n", ""},
        {"emptied", "", "it is empty"},
        {"cut inside a line", written.substr(0, written.size() - 3), "its last line is cut short"},
        {"cut inside a key", written.substr(0, 10), "its last line is cut short"},
        {"a zero byte", std::string("[A]\nX=1\0\n", 9), "it holds bytes no text holds"},
        {"a delete", "[A]\nX=\x7f\n", "it holds bytes no text holds"},
        {"an escape", "[A]\nX=\x1b[0m\n", "it holds bytes no text holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        temp.Write("registry.ini", c.bytes);
        EXPECT_EQ(registry.Fault(), c.fault);
    }
}

TEST(RegistryUser, LivesInTheUserConfigurationFolderWhichIsCreatedOnWrite)
{
    SysSandbox sandbox;
    const auto registry = sys::RegistryFile::User();
    EXPECT_EQ(registry.Path(), sandbox.temp / "config/registry.ini");

    // The write makes the folder as well as the file, so a first start needs no preparation.
    ASSERT_TRUE(registry.SetInt("SOFTWARE\\DREVANO\\INSTALLATION", "DEVELOPER", 1));
    EXPECT_EQ(sandbox.temp.Read("config/registry.ini"), "[SOFTWARE\\DREVANO\\INSTALLATION]\nDEVELOPER=1\n");
}

} // namespace
