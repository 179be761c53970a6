// A registry file found damaged at start-up (emptied, cut inside a line, noise): the start
// keeps it aside before anything reads it, says so once, and runs on the defaults.
#include <string>

#include "platform/sys/RegistryFile.h"
#include "support/files/Noise.h"
#include "support/window/ShellFixture.h"

namespace {

// Both values live under this one key, so damage to the single registry file puts both at risk,
// and both must come back as defaults.
constexpr const char* kInstallationSiteKey = "SOFTWARE\\DREVANO\\SITE";

// `what` becomes the test's name suffix, so it may hold only letters and digits. `damaged` is a
// plain function pointer, so its lambdas can't capture. `fault` must match the wording in both the
// box and the log.
struct Damage {
    const char* what;
    std::string (*damaged)(const std::string& written);
    const char* fault;
};

class DamagedRegistry : public ShellFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRegistry, IsKeptAsideToldOnceAndTheStartRunsOnTheDefaults)
{
    const Damage& damage = GetParam();
    const sys::RegistryFile registry = sys::RegistryFile::User();
    ASSERT_TRUE(registry.SetInt(kInstallationSiteKey, "OFFICE INSTALLATION", 1));
    ASSERT_TRUE(registry.SetString(kInstallationSiteKey, "COMPANY CODE", "DV"));
    // This start proves the two values are read and no box appears, so what the second start shows
    // comes from the damage alone.
    ASSERT_TRUE(SetUpWindow()->officeInstallation) << "the sound file is read";
    ASSERT_TRUE(boxes_.Boxes().empty());
    const std::string bytes = damage.damaged(temp_.ReadBytes("config/registry.ini"));
    temp_.WriteBytes("config/registry.ini", bytes);

    const auto window = SetUpWindow();

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Damaged File");
    const std::string kept = temp_.File("config/registry-ini.damaged");
    EXPECT_EQ(boxes_.Boxes()[0].text,
              registry.Path() + "\nis damaged: " + damage.fault + ".\nIt is kept as " + kept +
                  ";\nthe installation's settings start again from their defaults.");
    EXPECT_TRUE(temp_.ReadBytes("config/registry-ini.damaged") == bytes);
    EXPECT_FALSE(window->officeInstallation);
    EXPECT_EQ(window->companyCode, "");
    // A missing log turns into an empty text, in which find returns npos, so the check fails
    // instead of throwing.
    EXPECT_NE(sys::ReadWholeFile(DataFile("dvdata.txt"))
                  .value_or("")
                  .find("Damaged file " + registry.Path() + ": " + damage.fault + ", kept as " +
                        kept),
              std::string::npos);

    (void)SetUpWindow();
    // The box list is never cleared here, so a count still at 1 means the third start added none.
    EXPECT_EQ(boxes_.Boxes().size(), 1u) << "told once";
}

// The cut keeps everything up to "=D", which ends the file in the middle of the company code. The
// noise is as long as the sound file, so length alone doesn't give it away.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRegistry,
    ::testing::Values(
        Damage{"Emptied", [](const std::string&) { return std::string(); }, "it is empty"},
        Damage{"CutInsideALine",
               [](const std::string& r) { return r.substr(0, r.find("=DV") + 2); },
               "its last line is cut short"},
        Damage{"Noise", [](const std::string& r) { return Noise(r.size()); },
               "it holds bytes no text holds"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
