// The scheme file: what a read answers and leaves on disk, the built-in schemes, a failed write.
#include "SchemeFixture.h"
#include "support/PackedValue.h"

namespace {

using SchemeFileTest = SchemeFixture;

// The function pointer takes lambdas that capture nothing, and the bytes are built when the test
// runs, not while the cases are registered. The text in what becomes the last part of the test's
// name, so it must be unique and hold no spaces.
struct DamagedFile {
    const char* what;
    std::string (*bytes)();
};

// Shrinking cuts the good file's tail, growing appends bytes of value 1. The two sizes used, 1931
// and 1933, lie one byte either side of a whole file of 1932.
std::string Resized(std::size_t size)
{
    std::string bytes = Bytes(OwnSchemes());
    bytes.resize(size, '\x01');
    return bytes;
}

// Spoils one scheme of an otherwise good set. The file keeps its full length, so the read has to
// notice the content and cannot rely on the size.
std::string WithScheme(std::size_t index, void (*damage)(SCHEME&))
{
    SchemeSet schemes = OwnSchemes();
    damage(schemes[index]);
    return Bytes(schemes);
}

void ClearName(SCHEME& scheme) { SetFixedText(scheme.name, ""); }
void ClearValidMarker(SCHEME& scheme) { scheme.switches[kSchemeValidSwitch] = 0; }

class DamagedSchemeFile : public SchemeFixture,
                          public ::testing::WithParamInterface<DamagedFile> {};

// Kept aside under a name that says so and told once, then replaced by the built-in schemes.
TEST_P(DamagedSchemeFile, IsKeptAsideToldAndReplacedByTheBuiltInSchemes)
{
    Open();
    const std::string damaged = GetParam().bytes();
    StoreSchemeBytes(damaged);
    // A scheme number other than 0, so that the 0 expected below shows a reset and not the
    // starting value.
    window->currentScheme = 1;
    // Drops whatever the opening put up, so the single box counted below belongs to the read.
    boxes_.Clear();

    const std::unique_ptr<SchemeSet> schemes = window->ReadSchemes();

    ASSERT_NE(schemes, nullptr);
    // The built-in set depends on the site profile, so the expected bytes come from this window's
    // own profile.
    const std::string defaults = Bytes(BuiltInSchemes(window->siteProfile));
    EXPECT_EQ(Bytes(*schemes), defaults);
    // Memory and disk must agree: the read writes the built-in schemes over the damaged file,
    // after the old bytes went into the copy checked below.
    EXPECT_EQ(SchemeBytes(), defaults);
    EXPECT_EQ(window->currentScheme, 0);
    EXPECT_EQ(temp_.ReadBytes("wells/w-sch.damaged"), damaged);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Damaged File");
    // Only the start of the text is compared, since what follows the colon is left open here.
    EXPECT_TRUE(boxes_.Boxes()[0].text.starts_with(WellPath("w.sch") + "\nis damaged: "))
        << boxes_.Boxes()[0].text;
    EXPECT_NE(temp_.ReadBytes("program/dvdata.txt").find("Damaged file " + WellPath("w.sch")),
              std::string::npos);

    (void)window->ReadSchemes();
    // The first read left the built-in schemes on disk, so reading again must add no second box.
    EXPECT_EQ(boxes_.Boxes().size(), 1u) << "told once";
}

// Three cases have a wrong length; the other four keep the length and blank the name or the valid
// marker of scheme 0 or 1. A blank name there counts as damage even though a good read puts
// standard names over those two.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSchemeFile,
    ::testing::Values(DamagedFile{"OneByteShort", [] { return Resized(1931); }},
                      DamagedFile{"OneByteLong", [] { return Resized(1933); }},
                      DamagedFile{"Empty", [] { return std::string(); }},
                      DamagedFile{"SecondSchemeUnnamed", [] { return WithScheme(1, ClearName); }},
                      DamagedFile{"FirstSchemeUnnamed", [] { return WithScheme(0, ClearName); }},
                      DamagedFile{"FirstSchemeUnmarked",
                                  [] { return WithScheme(0, ClearValidMarker); }},
                      DamagedFile{"SecondSchemeUnmarked",
                                  [] { return WithScheme(1, ClearValidMarker); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SchemeFileTest, AWellWithoutSchemesGetsTheBuiltInOnesOnOpening)
{
    Open();
    // Without a custom track layout yet, its loader keeps the standard tracks shown in the
    // mud-log scheme, and in the custom scheme those of the default layout the well is given.
    SchemeSet expected = BuiltInSchemes(window->siteProfile);
    // Of these switches the built-in set leaves 27 off, so that one is a real change. Switches 18
    // and 23 are not listed and keep what the profile gives them.
    for (const int s : {16, 17, 19, 20, 21, 22, 27, 33})
        expected[0].switches[s] = 1;
    for (const int s : {16, 17, 19, 20, 21, 22, 33})
        expected[1].switches[s] = 1;
    // Switch 23 is on in the built-in set and must go off here. Schemes 2 to 5 are not touched and
    // stay as built in.
    for (const int s : {18, 23, 27})
        expected[1].switches[s] = 0;
    EXPECT_EQ(SchemeBytes(), Bytes(expected));
}

TEST_F(SchemeFileTest, UsableFileComesBackWithTheStandardNamesInMemoryOnly)
{
    Open();
    SchemeSet own = OwnSchemes();
    // A switch and a threshold that differ from the other schemes' values show that the contents
    // come from the file, not from the defaults.
    own[2].switches[30] = 0;
    own[4].highlightThreshold = 2.5f;
    StoreSchemes(own);

    const std::unique_ptr<SchemeSet> schemes = window->ReadSchemes();

    ASSERT_NE(schemes, nullptr);
    // The first two schemes are renamed whatever the file calls them, while scheme 2 keeps its own
    // name.
    EXPECT_EQ(SchemeName((*schemes)[0]), "Mudlog");
    EXPECT_EQ(SchemeName((*schemes)[1]), "Custom");
    EXPECT_EQ(SchemeName((*schemes)[2]), "Own 2");
    EXPECT_EQ((*schemes)[2].switches[30], 0);
    EXPECT_EQ(Value((*schemes)[4].highlightThreshold), 2.5f);
    // The file still holds the old names: the read must not write its renaming back.
    EXPECT_EQ(SchemeBytes(), Bytes(own));
}

TEST_F(SchemeFileTest, WriteReplacesTheFileWholeAndAnswersZeroWhenItCannot)
{
    Open();
    const SchemeSet own = OwnSchemes();
    EXPECT_EQ(window->WriteSchemes(own), 1);
    EXPECT_EQ(SchemeBytes(), Bytes(own));

    // Points the window at a folder that does not exist, which makes the write fail. The failure
    // must not create the folder as a side effect.
    window->wellFolder = temp_.File("gone/");
    EXPECT_EQ(window->WriteSchemes(own), 0);
    EXPECT_FALSE(temp_.Exists("gone"));
    // The read still answers schemes to go on with.
    const std::unique_ptr<SchemeSet> schemes = window->ReadSchemes();
    ASSERT_NE(schemes, nullptr);
    EXPECT_EQ(Bytes(*schemes), Bytes(BuiltInSchemes(window->siteProfile)));
}

TEST_F(SchemeFileTest, DefaultsFollowTheWindowsSiteProfileAndResetTheSchemeNumber)
{
    // Profile 62 differs from profile 1 in switches 18, 20 and 33, so defaults built for the wrong
    // profile would show in the bytes.
    Open(62);
    window->currentScheme = 1;
    const std::unique_ptr<SchemeSet> schemes = window->DefaultSchemes();
    ASSERT_NE(schemes, nullptr);
    EXPECT_EQ(Bytes(*schemes), Bytes(BuiltInSchemes(62)));
    EXPECT_EQ(window->currentScheme, 0);
}

struct ProfileDefaults {
    uint16_t profile;
    int32_t descriptions;     // switch 18
    int32_t memoNotes;        // switch 20
    int32_t memoDescriptions; // switch 33
};

// Needs no window or files, because BuiltInSchemes works from the profile number alone.
class BuiltInSchemesByProfile : public ::testing::TestWithParam<ProfileDefaults> {};

TEST_P(BuiltInSchemesByProfile, ShowTheStandardTracksAndTheProfilesDescriptions)
{
    const ProfileDefaults& c = GetParam();
    const SchemeSet schemes = BuiltInSchemes(c.profile);
    const char* names[] = {"Mudlog", "Custom", "Custom 2", "Custom 3", "Custom 4", "Custom 5"};
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        const SCHEME& s = schemes[i];
        EXPECT_EQ(SchemeName(s), names[i]);
        for (int n = 0; n < 40; ++n) {
            // The common pattern first, then the three switches that vary by profile override it.
            // Under profile 62 switch 18 stays 1 and 20 drops to 0; under profile 1 switch 18
            // drops to 0, while 33, outside the range 16 to 23, rises to 1.
            int32_t expected = n == 0 || (n >= 16 && n <= 23) ? 1 : 0;
            if (n == 18)
                expected = c.descriptions;
            if (n == 20)
                expected = c.memoNotes;
            if (n == 33)
                expected = c.memoDescriptions;
            EXPECT_EQ(Value(s.switches[n]), expected) << "scheme " << i << " switch " << n;
        }
        EXPECT_EQ(Value(s.editorSaveMark), 0);
        EXPECT_EQ(Value(s.highlightThreshold), 0.0f);
    }
}

// Three patterns are covered: profiles 1 and 23 share one, 17 and 19 share another, and 62 has its
// own.
INSTANTIATE_TEST_SUITE_P(Profiles, BuiltInSchemesByProfile,
                         ::testing::Values(ProfileDefaults{1, 0, 1, 1},
                                           ProfileDefaults{17, 1, 1, 0},
                                           ProfileDefaults{19, 1, 1, 0},
                                           ProfileDefaults{23, 0, 1, 1},
                                           ProfileDefaults{62, 1, 0, 0}),
                         [](const auto& info) { return "Profile" + std::to_string(info.param.profile); });

} // namespace
