// The import dialog in mud-log mode: its destination list by site profile and option, the
// stored configuration's Auto Import, and the start depth it keeps in the well settings.
#include <cstring>

#include "fixtures/ImportDialogFixture.h"
#include "las/import/ImportDestinations.h"
#include "support/PackedValue.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

using D = ImportDlg;

// One set of list options, the length the list must have and a few of its entries. Slots count
// from 1 while the list is indexed from 0, so slot 27 is checked against entry 26.
struct ListCase {
    MudlogListOptions options;
    std::size_t count;
    std::vector<std::pair<int, const char*>> names; // slot, name
};

// The profile renames entries in place, and the later flags lengthen the list. With the first two
// flags off, the third gives 157 entries, and the fourth gives 223 even when the third is off.
TEST(MudlogDestinations, NamesAndLengthFollowTheProfileAndTheOptions)
{
    // Names are compared whole, so the trailing blanks in "MS C2 " and "DIFF PRESSURE " count.
    // Under profile 0 without flags CDATA_k sits in slot 33 + k, which puts CDATA_32 in slot 65.
    // Profile 110 still has CDATA_16 in slot 49, but with the third flag that slot becomes "MS C4
    // OBM". Under profile 23 the second flag alone turns slot 27 from "SRI CH4" into "CUTTINGS
    // SIZE".
    const ListCase cases[] = {
        {{}, 65, {{1, "ROP"}, {11, "TVD"}, {15, "CUSTOM"}, {27, "CUSTOM4"}, {33, "MS THC"},
                  {34, "CDATA_1"}, {48, "CDATA_15"}, {65, "CDATA_32"}}},
        {{0, false, true, false}, 157, {{34, "MS C1"}, {35, "MS C2 "}, {65, "MS Argon"},
                                        {66, "MS H2O"}, {157, "MS_CUST5 "}}},
        {{0, false, false, true}, 223, {{66, "MS H2O"}, {158, "S1_SRA mg/g"},
                                        {223, "CUST3_XRF"}}},
        {{110, false, false, false}, 65, {{34, "VAR_NC6"}, {48, "DIFF PRESSURE "},
                                          {49, "CDATA_16"}}},
        {{110, false, true, false}, 157, {{47, "FLUOROMETRY "}, {49, "MS C4 OBM"}}},
        {{136, false, false, false}, 65, {{15, "RESERVE"}, {16, "RESERVE"}, {17, "STANDPIPE PSI"}}},
        {{23, false, false, false}, 65, {{26, "SRI CH3"}, {27, "SRI CH4"}, {28, "SRI CH5"}}},
        {{23, true, false, false}, 65, {{26, "SRI CH3"}, {27, "CUTTINGS SIZE"}}},
        {{19, false, false, false}, 65, {{26, "CUSTOM3"}, {27, "CUTTINGS SIZE"}, {28, "CUSTOM5"}}},
    };
    for (const ListCase& c : cases) {
        const std::vector<std::string_view> list = MudlogDestinations(c.options);
        // Must be an ASSERT: a shorter list would let the slot lookups below read past its end.
        ASSERT_EQ(list.size(), c.count) << c.options.siteProfile;
        for (const auto& [slot, name] : c.names)
            EXPECT_EQ(list[static_cast<std::size_t>(slot - 1)], name)
                << "profile " << c.options.siteProfile << " slot " << slot;
    }
}

TEST_F(ImportDialogTest, TheMudlogModeListsTheWellsChannelsAndHidesTheCurveFileControls)
{
    installation.siteProfile = 23;
    installation.xrf = true;
    std::vector<std::string> destinations;
    // The script is queued first and plays while Run has the dialog open, so what it captures by
    // reference can be checked once Run has returned.
    dialogs.Script([&](ui::Dialog& d) {
        destinations = Lines(d, D::kDestinationList);
        for (const int id : {D::kImportAsTvd, D::kReplaceCheck, D::kBrowse, D::kDensityNote,
                             D::kAutoImport, D::kLoadLasD, D::kLoadLasA, D::kResendXrf})
            EXPECT_FALSE(d.IsVisible(id)) << id;
        EXPECT_TRUE(d.IsVisible(D::kStoreConfiguration));
        EXPECT_FALSE(d.IsEnabled(D::kDestinationPath));
        EXPECT_FALSE(d.IsEnabled(D::kKbEdit));
        EXPECT_EQ(d.GetText(D::kKbEdit), "");
        Pair(d, 1, 160); // an XRF item
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Mudlog, kThreeCurves), ui::IDOK);
    EXPECT_EQ(dialogs.Captions().back(), "IMPORT LAS LOG DATA");
    ASSERT_EQ(destinations.size(), 223u);
    EXPECT_EQ(destinations[26], "SRI CH4");
    EXPECT_EQ(mudlogMap.columns[161], 2);
    EXPECT_TRUE(las.importOptions.importXrf);
    // The KB box is empty and locked in this mode, and the elevation handed on is zero.
    EXPECT_EQ(header.kbElevation, 0);
}

// The well "A12" with its settings file, an import settings file and an XRF file in place.
class StoredConfigurationTest : public ImportDialogTest {
protected:
    // The start depth is put in both the settings file and the store's own copy, so a test can
    // tell which of the two was read or updated. The XRF file is empty: for these tests it is
    // enough that it exists.
    StoredConfigurationTest()
    {
        settings.lastImportStartDepth = 2400;
        // A second field the dialog has no reason to change; it shows that saving a new start
        // depth keeps the rest of the record.
        settings.hotwireDisplay = 1;
        WriteSettings();
        data.WriteBytes("A12.ifg", std::string(sizeof(IMPORTCFG), '\0'));
        store.xrfPath = folder.File("A12.xrf");
        folder.WriteBytes("A12.xrf", "");
        store.wellSettings = settings;
    }

    void WriteSettings() const
    {
        folder.WriteBytes("A12.cfg", std::string(reinterpret_cast<const char*>(&settings),
                                                 sizeof settings));
    }

    // Reads the settings back from disk, not from the store. The size check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value, and the copy is therefore limited
    // to the bytes really read.
    WELLSETTINGS StoredSettings() const
    {
        WELLSETTINGS stored;
        const std::string bytes = folder.ReadBytes("A12.cfg");
        EXPECT_EQ(bytes.size(), sizeof stored);
        std::memcpy(&stored, bytes.data(), std::min(bytes.size(), sizeof stored));
        return stored;
    }

    WELLSETTINGS settings;
};

// The kept 2400 is offered instead of the LAS file's own start of 1500. The typed 3000 must then
// reach three places: the header for this import, the settings file, and the store's copy.
TEST_F(StoredConfigurationTest, TheImportStartsWhereTheLastOneWasKeptAndKeepsItsOwn)
{
    std::string from;
    bool autoImportShown = false;
    dialogs.Script([&](ui::Dialog& d) {
        from = d.GetText(D::kFromEdit);
        autoImportShown = d.IsVisible(D::kAutoImport) && d.IsEnabled(D::kAutoImport);
        d.SetText(D::kFromEdit, "3000");
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Mudlog, kThreeCurves), ui::IDOK);
    EXPECT_EQ(from, "2400");
    EXPECT_TRUE(autoImportShown);
    EXPECT_EQ(header.startDepth, 3000);
    const WELLSETTINGS stored = StoredSettings();
    EXPECT_EQ(Value(stored.lastImportStartDepth), 3000);
    EXPECT_EQ(Value(stored.hotwireDisplay), 1);
    EXPECT_EQ(Value(store.wellSettings.lastImportStartDepth), 3000);
}

// A kept start counts only if it lies past the file's 1500 and the well has an XRF file. The first
// round breaks the first condition with 1200; the second restores 2400 but points at an XRF file
// that does not exist.
TEST_F(StoredConfigurationTest, AnEarlierKeptStartOrOneWithoutXrfFileLeavesTheFilesStart)
{
    for (const bool xrfFile : {true, false}) {
        settings.lastImportStartDepth = xrfFile ? 1200 : 2400;
        // This changes the file alone. The store's copy still holds the 2400 from the constructor,
        // so a dialog that trusted the copy would show 2400 in the first round.
        WriteSettings();
        if (!xrfFile)
            store.xrfPath = folder.File("none.xrf");
        std::string from;
        dialogs.Script([&](ui::Dialog& d) {
            from = d.GetText(D::kFromEdit);
            d.Press(ui::IDCANCEL);
        });
        ASSERT_EQ(Run(Mode::Mudlog, kThreeCurves), ui::IDCANCEL);
        EXPECT_EQ(from, "1500") << xrfFile;
    }
}

// The button ends the dialog with IDOK by itself, with no pair made and no press of Import. The
// file's start of 2600 lies past the kept 2400, so it stands and becomes the new kept start.
TEST_F(StoredConfigurationTest, AutoImportClosesWithTheStoredConfiguration)
{
    header.startDepth = 2600;
    dialogs.Script([](ui::Dialog& d) { d.Press(D::kAutoImport); });
    ASSERT_EQ(Run(Mode::Mudlog, kThreeCurves), ui::IDOK);
    EXPECT_TRUE(las.importOptions.useStoredConfiguration);
    EXPECT_TRUE(las.importOptions.importXrf);
    EXPECT_EQ(header.startDepth, 2600);
    EXPECT_EQ(Value(StoredSettings().lastImportStartDepth), 2600);
}

// Once a pair has been added by hand, the stored configuration no longer applies. Pressing Auto
// Import must then have no effect, so the dialog is still open and needs the normal Import press
// to close.
TEST_F(StoredConfigurationTest, TheFirstAddTakesAutoImportAway)
{
    dialogs.Script([](ui::Dialog& d) {
        Pair(d, 1, 0);
        d.Press(D::kAutoImport);
        EXPECT_FALSE(d.Ended());
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Mudlog, kThreeCurves), ui::IDOK);
    EXPECT_FALSE(las.importOptions.useStoredConfiguration);
}

// No "A12.ifg" exists here. The typed 3000 must not be saved, so the settings file is compared
// byte for byte with what was written, still holding 2400.
TEST_F(ImportDialogTest, WithoutImportSettingsTheWellSettingsAreLeftAlone)
{
    WELLSETTINGS settings;
    settings.lastImportStartDepth = 2400;
    folder.WriteBytes("A12.cfg", std::string(reinterpret_cast<const char*>(&settings),
                                             sizeof settings));
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_FALSE(d.IsVisible(D::kAutoImport));
        d.SetText(D::kFromEdit, "3000");
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Mudlog, kThreeCurves), ui::IDOK);
    EXPECT_EQ(folder.ReadBytes("A12.cfg"),
              std::string(reinterpret_cast<const char*>(&settings), sizeof settings));
}

// The mud-log import writes into the well's records: an end below the well's last record is
// refused with the range named, and the user may correct it.
TEST_F(ImportDialogTest, AMudlogEndBelowTheWellIsRefusedWithTheWellsRange)
{
    // The refused press leaves the dialog open, so the same script can correct the value and press
    // again. 7000 is past the 6000 named in the message; 5000 is within it.
    dialogs.Script([&](ui::Dialog& d) {
        d.SetText(D::kToEdit, "7000");
        d.Press(ui::IDOK);
        // Inside a script, ASSERT leaves the lambda and not the test, so the checks after Run
        // still take place.
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].text, "To must be a number from 0 to 6000");
        d.SetText(D::kToEdit, "5000");
        d.Press(ui::IDOK);
    });
    ASSERT_EQ(Run(Mode::Mudlog, kThreeCurves), ui::IDOK);
    EXPECT_EQ(header.stopDepth, 5000);
}

} // namespace
