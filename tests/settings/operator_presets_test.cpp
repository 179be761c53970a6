// The operator presets and logos the header's company selects from the installation's tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/CommandIds.h"
#include "settings/HeaderDlg.h"
#include "settings/HeaderFields.h"
#include "HeaderFixture.h"

namespace {

using namespace header_control;

// Covers the way from a header's company to an operator's logo and presets. SelectOperator is
// first tested alone on a table built in memory; the other tests put rows into the preset store,
// open a well and save a company through the header dialog. The choice is made again whenever a
// header is loaded or saved, and must then drop what the former operator had set. Further tests
// cover the logo slots, the header's start depth and the header format kept in the record file.
TEST(SelectOperator, TheLastMatchingRowHasTheLogoAndEachMatchItsPreset)
{
    OperatorPresetTable table;
    table.rows = {
        {"ACME", "", OperatorPreset::StampHeader, 3},
        {"ACME WEST", "", std::nullopt, 7},
        {"", "", OperatorPreset::FootMarks, 9},       // an empty keyword never matches
        {"ZETA", "SMITH", OperatorPreset::FootMarks, 11},
        {"ACME", "", OperatorPreset::HeaderFormat, 12}, // kept for profiles 110 and 2
    };
    // Rows are counted from 0 here, so only the fifth one is limited to those profiles.
    table.firstLimitedRow = 4;
    struct Case {
        const char* company;
        const char* geologist;
        uint16_t profile;
        int32_t logo;
        bool stamp, footMarks, headerFormat;
    };
    // "Acme West Energy" matches the first two rows: the logo is 7 from the later one, while the
    // stamp preset of the first stays on. Under profile 110 "acme east" also matches the fifth row
    // and gets logo 12 with both presets. The ZETA row is reached through the geologist in one
    // case and through profile 106 alone in the last.
    constexpr Case kCases[] = {
        {"Acme West Energy", "", 1, 7, true, false, false},
        {"acme east", "", 1, 3, true, false, false},
        {"acme east", "", 110, 12, true, false, true},
        {"Other Oil", "", 2, 0, false, false, false},
        {"Other Oil", "J. Smith", 1, 11, false, true, false},
        {"Other Oil", "", 106, 11, false, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.company << " / " << c.geologist << " / " << c.profile);
        const OperatorSelection s = SelectOperator(table, c.company, c.geologist, c.profile);
        EXPECT_EQ(s.logoIndex, c.logo);
        EXPECT_EQ(s.presets[static_cast<std::size_t>(OperatorPreset::StampHeader)], c.stamp);
        EXPECT_EQ(s.presets[static_cast<std::size_t>(OperatorPreset::FootMarks)], c.footMarks);
        EXPECT_EQ(s.presets[static_cast<std::size_t>(OperatorPreset::HeaderFormat)],
                  c.headerFormat);
    }
}

// Adds preset rows, a save of one company and a look at the stored header format to the header
// fixture. Presets have to be set before the call that is to use them.
class OperatorPresets : public HeaderFixture {
protected:
    // Two operators of the installation, the later one more particular, each with a logo.
    static void TwoOperators()
    {
        SetPresetValue("ROW 1", "Acme");
        SetPresetValue("ROW 1 LOGO", "2");
        SetPresetValue("ROW 2", "Acme West");
        SetPresetValue("ROW 2 LOGO", "5");
        SetPresetValue("ROW 2 PRESET", "STAMP HEADER");
        SetPresetValue("LOGO 5", "acme-west.bmp");
        SetPresetValue("LOGO 5 WIDTH", "90");
        SetPresetValue("LOGO 5 RATIO", "2.5");
    }

    // Cancel follows SAVE because SAVE leaves the dialog open. The command runs on the fixture's
    // current window, the one opened last.
    void SaveCompany(const char* company)
    {
        dialogs.Script([company](ui::Dialog& d) {
            d.SetText(kCompany, company);
            d.Press(HeaderDlg::kSave);
            d.Press(ui::IDCANCEL);
        });
        window->EvCommand(kCmHeader);
    }

    // The four bytes of record 0 at +264, where the record file keeps the header format.
    std::string HeaderFormatBytes() const { return temp_.ReadBytes("wells/w.dvw").substr(264, 4); }
};

TEST_F(OperatorPresets, ACompanyWithBothKeywordsGetsTheLaterRowsLogoWhenSavedAndWhenOpened)
{
    TwoOperators();
    LogWindow& w = Open();
    // There is no header yet, so no row can match and the index is 0.
    EXPECT_EQ(w.operatorLogoIndex, 0);
    SaveCompany("Acme West Energy");
    // Both keywords are found in the name; the later row wins with logo 5 over logo 2.
    EXPECT_EQ(w.operatorLogoIndex, 5);
    EXPECT_TRUE(w.OperatorPresetOn(OperatorPreset::StampHeader));
    const OperatorLogo& slot = w.operatorLogos[5];
    EXPECT_EQ(slot.imageFile, "acme-west.bmp");
    EXPECT_EQ(slot.width, 65) << "a width factor past its range is held at its end";
    EXPECT_EQ(slot.height, 2) << "a missing height factor takes the lowest";
    EXPECT_FLOAT_EQ(slot.sizeRatio, 2.5f);

    // The next opening of the well reads the logo from the header it finds.
    LogWindow& reopened = Open();
    EXPECT_EQ(reopened.operatorLogoIndex, 5);
    EXPECT_EQ(reopened.operatorLogos[5].imageFile, "acme-west.bmp");

    // No row matches now: the index and the preset are cleared, but the image loaded into slot 5
    // stays.
    SaveCompany("Other Oil");
    EXPECT_EQ(reopened.operatorLogoIndex, 0);
    EXPECT_FALSE(reopened.OperatorPresetOn(OperatorPreset::StampHeader));
    EXPECT_EQ(reopened.operatorLogos[5].imageFile, "acme-west.bmp") << "a slot is only filled";
}

TEST_F(OperatorPresets, AWellWithoutAHeaderKeepsNoOperatorOfTheWellBefore)
{
    TwoOperators();
    WELLHEADER header = SampleHeader();
    SetFixedText(header.company, "Acme West");
    StoreHeader(header);
    LogWindow& w = Open();
    // Makes sure there is an operator to lose; otherwise the zeros below would prove nothing.
    ASSERT_EQ(w.operatorLogoIndex, 5);
    ASSERT_TRUE(sys::DeleteFile(temp_.File(kHeaderFile)));
    WELLHEADER none;
    // Returns 0 for the missing file and still resets the operator, so a well without a header
    // does not show the logo of the one before.
    EXPECT_EQ(w.LoadWellHeader(none), 0);
    EXPECT_EQ(w.operatorLogoIndex, 0);
    EXPECT_FALSE(w.OperatorPresetOn(OperatorPreset::StampHeader));
}

TEST_F(OperatorPresets, TheStampPresetFixesTheStampBoxWhileDrilling)
{
    TwoOperators();
    WELLHEADER header = SampleHeader();
    SetFixedText(header.company, "ACME WEST");
    StoreHeader(header);
    LogWindow& w = Open();
    w.drillingMode = true;
    // Off beforehand, so the 1 at the end comes from the preset and not from an earlier choice;
    // the dialog is cancelled, so no SAVE is involved.
    w.openedSettings.headerStampOption = 0;
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_TRUE(d.IsChecked(kStampOption));
        EXPECT_FALSE(d.IsEnabled(kStampOption));
        d.Press(ui::IDCANCEL);
    });
    w.EvCommand(kCmHeader);
    EXPECT_EQ(w.openedSettings.headerStampOption, 1);
}

TEST_F(OperatorPresets, GetOperatorLogoFillsOnlyIndexesOneToTwenty)
{
    SetPresetValue("LOGO 20", "last.jpg");
    SetPresetValue("LOGO 20 WIDTH", "30");
    SetPresetValue("LOGO 20 HEIGHT", "4");
    LogWindow& w = Open();
    // The stored factors are multiplied by these units: 30 * 3 = 90 for the width and 4 * 10 = 40
    // for the height.
    w.logoWidthUnit = 3;
    w.logoHeightUnit = 10;
    OperatorLogo logo;
    // Values no preset holds, to show that a refused index leaves the record as it was.
    logo.imageFile = "kept.bmp";
    logo.printedValue = 77;
    for (const int32_t index : {0, 21, -1}) {
        EXPECT_EQ(w.GetOperatorLogo(logo, index), 0) << index;
        EXPECT_EQ(logo.imageFile, "kept.bmp");
        EXPECT_EQ(logo.printedValue, 77);
    }
    EXPECT_EQ(w.GetOperatorLogo(logo, 20), 1);
    EXPECT_EQ(logo.imageFile, "last.jpg");
    EXPECT_EQ(logo.width, 90);
    EXPECT_EQ(logo.height, 40);
    // A filled slot starts afresh: the 77 set above is gone.
    EXPECT_EQ(logo.printedValue, 0);
    // No ratio is set for logo 20, so this is the default.
    EXPECT_FLOAT_EQ(logo.sizeRatio, 1.5f);
}

TEST_F(OperatorPresets, TheHeaderStartDepthLiesBetweenFiftyFeetBelowTheFileStartAndTheWellsEnd)
{
    LogWindow& w = Open(); // 8000 to 9120 ft
    struct Case {
        const char* startDepth;
        int32_t headerDepth;
    };
    // With the file starting at 8000, the first accepted depth is 8050: 8049 gives 0 and 8050 is
    // kept, foot mark or not. At the other end 9120 is kept and 9122 gives 0. An empty text also
    // gives 0.
    for (const Case c : {Case{"7980", 0}, Case{"8049", 0}, Case{"8050'", 8050},
                         Case{"9120", 9120}, Case{"9122", 0}, Case{"", 0}}) {
        WELLHEADER header = SampleHeader();
        SetFixedText(header.startDepth, c.startDepth);
        // Neither a valid depth nor 0, so a call that left the member alone would fail in each
        // case.
        w.headerDepth = -1;
        w.ApplyOperatorPresets(header);
        EXPECT_EQ(w.headerDepth, c.headerDepth) << c.startDepth;
    }
}

TEST_F(OperatorPresets, AHeaderFormatChangeWhileDrillingGoesIntoTheRecordFileAndAsksForARestart)
{
    SetPresetValue("ROW 1", "ACME");
    SetPresetValue("ROW 1 PRESET", "HEADER FORMAT");
    // Limits the rows from the first one on to profiles 110 and 2; the well is opened under 110,
    // so the row counts.
    SetPresetValue("ROWS FOR PROFILES 110 AND 2 FROM", "1");
    LogWindow& w = Open(110);
    w.drillingMode = true;
    // Drops messages from opening the well, so that the counts below belong to the saves.
    boxes_.Clear();
    ASSERT_EQ(HeaderFormatBytes(), std::string(4, '\0'));

    SaveCompany("Acme Oil");
    // The number 1 stored with its lowest byte first. The length 4 is given because the text
    // contains zeros, at which a plain string would end.
    EXPECT_EQ(HeaderFormatBytes(), std::string("\x01\0\0\0", 4));
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_NE(boxes_.Boxes()[0].text.find("Restart"), std::string::npos);

    SaveCompany("Acme Gas"); // no change: no write, no message
    EXPECT_EQ(boxes_.Boxes().size(), 1u);

    // Losing the preset is a change too: the format goes back to 0 and a second message appears.
    SaveCompany("Other Oil");
    EXPECT_EQ(HeaderFormatBytes(), std::string(4, '\0'));
    EXPECT_EQ(boxes_.Boxes().size(), 2u);

    // The company matches again, but without drilling mode neither the record nor the message
    // count may change.
    w.drillingMode = false;
    SaveCompany("Acme Oil");
    EXPECT_EQ(HeaderFormatBytes(), std::string(4, '\0')) << "outside drilling mode";
    EXPECT_EQ(boxes_.Boxes().size(), 2u);
}

TEST_F(OperatorPresets, TheRowsForProfiles110And2DoNothingElsewhere)
{
    SetPresetValue("ROW 1", "ACME");
    SetPresetValue("ROW 1 PRESET", "HEADER FORMAT");
    SetPresetValue("ROW 1 LOGO", "4");
    SetPresetValue("ROWS FOR PROFILES 110 AND 2 FROM", "1");
    // Profile 1 is outside the limited rows' profiles, so the matching company gets neither the
    // header format nor logo 4.
    LogWindow& w = Open(1);
    // Drilling mode is on, so the profile is the only thing that can keep the format from being
    // written.
    w.drillingMode = true;
    boxes_.Clear();
    SaveCompany("Acme Oil");
    EXPECT_EQ(HeaderFormatBytes(), std::string(4, '\0'));
    EXPECT_EQ(w.operatorLogoIndex, 0);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

} // namespace
