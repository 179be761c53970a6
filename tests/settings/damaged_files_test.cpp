// Damaged companion and settings files met when a well opens: each is told once (a message
// naming the file and what was wrong, and a journal line), kept aside under a name that says
// so, and only then replaced by defaults or rebuilt.
#include <filesystem>

#include "common/CommandIds.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "support/files/Noise.h"
#include "support/wells/HeaderFile.h"
#include "support/window/WellOpeningFixture.h"
#include "wellfile/records/extRecord.h"

namespace {

struct Damage {
    const char* what;
    const char* extension;
    std::string (*damaged)(const std::string& written); // from the file the program wrote
    const char* fault;
};

class DamagedFiles : public WellOpeningFixture, public ::testing::WithParamInterface<Damage> {
protected:
    std::string DataJournal() const
    {
        return sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    }
};

TEST_P(DamagedFiles, AreToldOnceKeptAsideAndReplaced)
{
    const Damage& damage = GetParam();
    const std::string well = MakeWell("w", 1000, 1300);
    temp_.WriteBytes("wells/w.hdr", HeaderFileBytes("Operator"));
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(well), 1);
    ASSERT_TRUE(boxes_.Boxes().empty()) << "the files the program wrote pass their checks";
    const std::string file = WellPath(std::string("w") + damage.extension);
    const std::string bytes = damage.damaged(temp_.ReadBytes(std::string("wells/w") + damage.extension));
    temp_.WriteBytes(std::string("wells/w") + damage.extension, bytes);

    ASSERT_EQ(window->OpenWell(well), 1);

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Damaged File");
    EXPECT_TRUE(boxes_.Boxes()[0].text.starts_with(file + "\nis damaged: " + damage.fault))
        << boxes_.Boxes()[0].text;
    const std::string kept = WellPath(std::string("w-") + (damage.extension + 1) + ".damaged");
    EXPECT_NE(boxes_.Boxes()[0].text.find("It is kept as " + kept), std::string::npos);
    EXPECT_TRUE(temp_.ReadBytes("wells/" + sys::NameOf(kept)) == bytes);
    EXPECT_NE(DataJournal().find("Damaged file " + file + ": " + damage.fault), std::string::npos)
        << DataJournal();

    if (std::string(damage.extension) == ".hdr") {
        EXPECT_EQ(window->kbElevation, 0.0f) << "nothing is read from noise";
        EXPECT_EQ(window->captionText, "No Header File");
    } else if (std::string(damage.extension) == ".cfg") {
        EXPECT_EQ(temp_.ReadRecords<WELLSETTINGS>("wells/w.cfg").size(), 1u) << "the defaults";
        EXPECT_EQ(window->scaleMode, 1);
    } else {
        // Rebuilt for the well's feet (the last one is drilled later), the records the file
        // still held whole with a sound depth kept; noise keeps none of its records' depths.
        const std::vector<extRecord> rebuilt = temp_.ReadRecords<extRecord>("wells/w.dvx");
        EXPECT_GE(rebuilt.size(), 300u);
        for (std::size_t i = 0; i < rebuilt.size(); ++i)
            ASSERT_EQ(float{rebuilt[i].depth}, 1000.0f + static_cast<float>(i)) << i;
        const bool noise = std::string(damage.fault).starts_with("record ");
        const std::size_t whole = noise ? 0 : bytes.size() / sizeof(extRecord) * sizeof(extRecord);
        EXPECT_TRUE(temp_.ReadBytes("wells/w.dvx").substr(0, whole) == bytes.substr(0, whole));
    }

    ASSERT_EQ(window->OpenWell(well), 1);
    EXPECT_EQ(boxes_.Boxes().size(), 1u) << "told once: its place holds the replacement";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(
        Damage{"HeaderOfNoise", ".hdr", [](const std::string& h) { return Noise(h.size()); },
               "the text of COMPANY: holds control characters"},
        Damage{"OlderHeaderOfNoise", ".hdr", [](const std::string&) { return Noise(1370); },
               "the text of COMPANY: holds control characters"},
        Damage{"HeaderCut", ".hdr", [](const std::string& h) { return h.substr(0, 1000); },
               "it holds 1000 bytes, not the 1966 of a header"},
        Damage{"SettingsOfNoise", ".cfg", [](const std::string& s) { return Noise(s.size()); },
               "the text of the curve file name holds control characters"},
        Damage{"SettingsNumbersOfNoise", ".cfg",
               [](const std::string& s) { return Noise(128) + s.substr(128); },
               "the scale mode holds "},
        Damage{"SettingsCut", ".cfg", [](const std::string& s) { return s.substr(0, 100); },
               "it holds 100 bytes, not the 5269 of a settings record"},
        Damage{"ExtendedRecordsCutToAThird", ".dvx",
               [](const std::string& x) { return x.substr(0, 100 * sizeof(extRecord) + 74); },
               "it holds 22274 bytes, no whole number of 222-byte records"},
        Damage{"ExtendedRecordsCutAtARecordBoundary", ".dvx",
               [](const std::string& x) { return x.substr(0, 100 * sizeof(extRecord)); },
               "it holds 100 records where the well's 301 ft want 300"},
        Damage{"ExtendedRecordsOfNoise", ".dvx",
               [](const std::string& x) { return Noise(x.size()); },
               "record 1 holds the depth "},
        Damage{"ExtendedRecordsEmptied", ".dvx", [](const std::string&) { return std::string(); },
               "it holds no record"}),
    [](const auto& info) { return std::string(info.param.what); });

// While drilling the journal writes its lines in capitals; the path of a damaged file stays as it
// is named on the disk, so the line leads to the file.
TEST_F(DamagedFiles, TheDrillingJournalNamesTheFileAsItIsNamed)
{
    // Drilling runs on wells in the program's data folder.
    (void)sys::MoveFile(MakeWell("Pozo Norte", 1000, 1300), DataFile("Pozo Norte.dvw"));
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(DataFile("Pozo Norte.dvw")), 1);
    WELLSETTINGS settings = temp_.ReadRecords<WELLSETTINGS>("program/Pozo Norte.cfg").at(0);
    settings.drillingModeOn = 1;
    temp_.WriteRecords<WELLSETTINGS>("program/Pozo Norte.cfg",
                                     std::span<const WELLSETTINGS>(&settings, 1));
    window.reset();
    window = OpenWindow();
    ASSERT_EQ(window->OpenWell(DataFile("Pozo Norte.dvw")), 1);
    ASSERT_TRUE(window->drillingMode);
    temp_.WriteBytes("program/Pozo Norte.cfg", Noise(sizeof(WELLSETTINGS)));

    window->EvCommand(kCmHotwire);

    const std::string file = DataFile("Pozo Norte.cfg");
    EXPECT_NE(DataJournal().find("DAMAGED FILE " + file + ": THE TEXT OF THE CURVE FILE NAME "
                                 "HOLDS CONTROL CHARACTERS, KEPT AS " +
                                 DataFile("Pozo Norte-cfg.damaged") + " "),
              std::string::npos)
        << DataJournal();
}

// Wells the program wrote pass every check: the demo well shipped with it and the sample well
// it makes open without a word about their files.
TEST_F(DamagedFiles, NoneIsFoundInTheWellsTheProgramWrote)
{
    namespace fs = std::filesystem;
    const fs::path demo = fs::path(__FILE__).parent_path().parent_path().parent_path() /
                          "samples" / "demo";
    for (const auto& entry : fs::directory_iterator(demo))
        fs::copy_file(entry.path(), WellPath(entry.path().filename().string()));
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(WellPath("DEMO.dvw")), 1);
    ASSERT_EQ(window->MakeSampleWell(WellPath("DV_DEMO.dvw"), 5000), 1);
    ASSERT_EQ(window->OpenWell(WellPath("DV_DEMO.dvw")), 1);

    for (const auto& box : boxes_.Boxes())
        EXPECT_NE(box.caption, "Damaged File") << box.text;
    EXPECT_FALSE(sys::Exists(WellPath("*.damaged")));
}

} // namespace
