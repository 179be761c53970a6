// The pen colours dialog run by the Log Colors command on a well opened for real: the list of
// entries, and the controls that change the selected entry of the window's colour table.
#include "SchemeFixture.h"
#include "common/CommandIds.h"
#include "paint/layout/ColourDefaults.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "settings/PenColorDlg.h"
#include "support/window/ComboChoice.h"
#include "support/PackedValue.h"

namespace {

using PD = PenColorDlg;

class PenColoursTest : public SchemeFixture {
protected:
    void SetUp() override { Open(); }

    // The Log Colors command, the user doing `step` in the dialog.
    void EditColours(ui::ScriptedDialogHost::Step step)
    {
        // The script has to be in place before the command, because the dialog is opened from
        // inside EvCommand and its step must be waiting there. No steps left afterwards proves
        // that the dialog did open; without that check the expectations inside a step could be
        // skipped unnoticed.
        dialogs_.Script(std::move(step));
        window->EvCommand(kCmLogColours);
        EXPECT_EQ(dialogs_.StepsLeft(), 0u);
    }

    COLORITEM& Item(std::size_t index) { return window->colourTable[index]; }
    std::string ColourFile() const { return temp_.ReadBytes("wells/w.clr"); }

    ui::ScriptedDialogHost dialogs_;
};

TEST_F(PenColoursTest, ListsTheEntriesBeforeTheFirstSpareOneInCapitals)
{
    // Entry 5 is an ordinary one in lower case, entry 30 becomes the first spare one and entry 40
    // lies beyond it. The list therefore holds entries 0 to 29, which is the count of 30 expected
    // below.
    SetFixedText(Item(5).name, " c5 lower ");
    SetFixedText(Item(30).name, " spare ");
    SetFixedText(Item(40).name, " after ");

    EditColours([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Pen Colors");
        EXPECT_EQ(d.GetCount(PD::kLine), 30);
        EXPECT_EQ(d.GetString(PD::kLine, 5), " C5 LOWER ");
        EXPECT_EQ(d.GetSelIndex(PD::kLine), 0);
        EXPECT_EQ(d.GetCount(PD::kLithSymbol), 17);
        EXPECT_EQ(d.GetString(PD::kLithSymbol, 12), "COARSE SS");
        d.Press(ui::IDCANCEL);
    });

    // The names are capitalised in the table itself, and Cancel does not bring the old ones back.
    // The pass reaches the spare entry 30 as well and stops there, so entry 40 keeps its small
    // letters.
    EXPECT_EQ(FixedText(Item(5).name), " C5 LOWER ");
    EXPECT_EQ(FixedText(Item(30).name), " SPARE ");
    EXPECT_EQ(FixedText(Item(40).name), " after ");
}

// The controls an entry brings up, and what choosing it does to its text flags.
struct EntryCase {
    int entry;
    bool rectangleShown;
    bool transparentShown;
    bool lithologyShown;
    // The test sets the rectangle flag to 0 and the transparency flag to 1 beforehand, so 1 and 0
    // here mean that choosing the entry changed them, and 0 and 1 that it left them alone.
    uint8_t rectangleAfter;
    uint8_t transparentAfter;
};

class ChosenEntry : public PenColoursTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ChosenEntry, ShowsItsOwnOptions)
{
    const EntryCase c = GetParam();
    Item(c.entry).rectangleAroundText = 0;
    Item(c.entry).textTransparent = 1;

    EditColours([&](ui::Dialog& d) {
        ChooseComboEntry(d, PD::kLine, c.entry);
        EXPECT_EQ(d.IsVisible(PD::kRectangle), c.rectangleShown);
        EXPECT_EQ(d.IsVisible(PD::kTransparent), c.transparentShown);
        EXPECT_EQ(d.IsVisible(PD::kLithLabel), c.lithologyShown);
        EXPECT_EQ(d.IsVisible(PD::kLithSymbol), c.lithologyShown);
        if (c.transparentShown) {
            EXPECT_TRUE(d.IsChecked(PD::kTransparent));
        }
        d.Press(ui::IDCANCEL);
    });

    EXPECT_EQ(Item(c.entry).rectangleAroundText, c.rectangleAfter);
    EXPECT_EQ(Item(c.entry).textTransparent, c.transparentAfter);
}

// Entry 8 offers neither box and has both flags forced, the rectangle from 0 to 1 and transparency
// from 1 to 0. Entry 11 offers only the transparency box, and entry 47 is the one here that brings
// up the lithology controls.
INSTANTIATE_TEST_SUITE_P(Entries, ChosenEntry,
                         ::testing::Values(EntryCase{8, false, false, false, 1, 0},
                                           EntryCase{9, true, true, false, 0, 1},
                                           EntryCase{11, false, true, false, 0, 1},
                                           EntryCase{13, true, true, false, 0, 1},
                                           EntryCase{47, false, false, true, 0, 1}),
                         [](const auto& info) {
                             return "Entry" + std::to_string(info.param.entry);
                         });

// A radio clicked and the value it stores.
struct RadioCase {
    int radio;
    bool style;
    int32_t stored;
};

class ClickedRadio : public PenColoursTest, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(ClickedRadio, StoresItsCode)
{
    const RadioCase c = GetParam();
    // The entry starts on another value than the one the radio stores: style 2 before Solid and 0
    // before Dashed, width 1 before Heavy and 9 before the other two. A click that stored nothing
    // would therefore fail.
    Item(2).style = c.radio == PD::kSolid ? 2 : 0;
    Item(2).width = c.radio == PD::kHeavy ? 1 : 9;

    EditColours([&](ui::Dialog& d) {
        ChooseComboEntry(d, PD::kLine, 2);
        d.Press(c.radio);
        d.Press(ui::IDCANCEL);
    });

    EXPECT_EQ(c.style ? Value(Item(2).style) : Value(Item(2).width), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Radios, ClickedRadio,
                         ::testing::Values(RadioCase{PD::kSolid, true, 0},
                                           RadioCase{PD::kDashed, true, 2},
                                           RadioCase{PD::kThin, false, 1},
                                           RadioCase{PD::kMedium, false, 2},
                                           RadioCase{PD::kHeavy, false, 3}),
                         [](const auto& info) {
                             return "Radio" + std::to_string(info.param.radio);
                         });

TEST_F(PenColoursTest, AnOddStyleShowsAsDashedAndStaysUntilARadioIsClicked)
{
    // Style 1 is neither the 0 of Solid nor the 2 of Dashed, and width 7 is beyond the 3 of Heavy.
    // The dialog shows Dashed and Heavy for them but must not write those codes back just by being
    // opened.
    Item(0).style = 1;
    Item(0).width = 7;
    EditColours([](ui::Dialog& d) {
        EXPECT_TRUE(d.IsChecked(PD::kDashed));
        EXPECT_FALSE(d.IsChecked(PD::kSolid));
        EXPECT_TRUE(d.IsChecked(PD::kHeavy));
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(Value(Item(0).style), 1);
    EXPECT_EQ(Value(Item(0).width), 7);
}

// The colour chooser's answer, and the colour and text the entry ends with.
struct ColourCase {
    const char* name;
    std::optional<uint32_t> answer;
    uint32_t colour;
    const char* text;
};

class ChosenColour : public PenColoursTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ChosenColour, LandsInTheEntryAndItsText)
{
    Item(4).colour = 0x0A0B0C;
    fileDialogs_.AnswerColour(GetParam().answer);

    EditColours([](ui::Dialog& d) {
        ChooseComboEntry(d, PD::kLine, 4);
        // Emptying the text first shows that the dialog writes it again after the chooser closes,
        // with an answer or without one.
        d.SetText(PD::kColourText, "");
        d.Press(PD::kChooseColour);
        EXPECT_EQ(d.GetText(PD::kColourText), GetParam().text);
        d.Press(ui::IDCANCEL);
    });

    EXPECT_EQ(Value(Item(4).colour), GetParam().colour);
    EXPECT_EQ(fileDialogs_.ColourRequests(), std::vector<uint32_t>{0x0A0B0C});
}

// The lowest byte is red: 0x332211 reads as red 0x11 = 17, green 0x22 = 34 and blue 0x33 = 51.
// With no answer the entry keeps 0x0A0B0C, which is 12, 11 and 10.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChosenColour,
    ::testing::Values(ColourCase{"Chosen", 0x332211u, 0x332211u, "RD=17  GN=34 BL=51"},
                      ColourCase{"Cancelled", std::nullopt, 0x0A0B0Cu, "RD=12  GN=11 BL=10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PenColoursTest, CustomLithologyTakesItsLabelSymbolAndWashFlag)
{
    COLORITEM& lith = Item(47);
    SetFixedText(lith.lithologyLabel, "OLD");
    lith.lithologySymbol = 3;
    lith.washSymbol = 0;
    lith.rectangleAroundText = 1;

    EditColours([](ui::Dialog& d) {
        ChooseComboEntry(d, PD::kLine, 47);
        EXPECT_EQ(d.GetText(PD::kLithLabel), "OLD");
        EXPECT_EQ(d.GetSelIndex(PD::kLithSymbol), 3);
        d.SetText(PD::kLithLabel, "VOLCANIC ASH AND TUFF");
        d.Leave(PD::kLithLabel);
        ChooseComboEntry(d, PD::kLithSymbol, 9);
        d.Press(PD::kWashSymbol);
        d.Press(ui::IDCANCEL);
    });

    // The typed text has 21 characters and the label keeps the first 20, so the last F is lost.
    EXPECT_EQ(FixedText(lith.lithologyLabel), "VOLCANIC ASH AND TUF");
    EXPECT_EQ(Value(lith.lithologySymbol), 9);
    EXPECT_EQ(lith.washSymbol, 1);
    // Entry 47 has no rectangle option, so choosing it clears the flag that was 1 before.
    EXPECT_EQ(lith.rectangleAroundText, 0);
}

TEST_F(PenColoursTest, SetToDefaultRestoresTheBuiltInTable)
{
    Item(3).colour = 0x010203;
    Item(3).width = 3;
    SetFixedText(Item(20).name, " MINE ");

    EditColours([](ui::Dialog& d) {
        d.Press(PD::kSetToDefault);
        d.Press(ui::IDCANCEL);
    });

    // Cancel follows the button, so the defaults must already be in the live table when the dialog
    // ends.
    EXPECT_EQ(Value(Item(3).colour), Value(DefaultColourItem(3).colour));
    EXPECT_EQ(Value(Item(3).width), Value(DefaultColourItem(3).width));
    EXPECT_EQ(FixedText(Item(20).name), DefaultItemName(20));
}

// The dialog's end: Save writes the edited table, Cancel keeps it in memory only.
class DialogEnd : public PenColoursTest, public ::testing::WithParamInterface<int> {};

TEST_P(DialogEnd, KeepsTheEditInMemoryAndWritesItOnlyOnSave)
{
    const std::string before = ColourFile();
    Item(2).style = 0;

    EditColours([](ui::Dialog& d) {
        ChooseComboEntry(d, PD::kLine, 2);
        d.Press(PD::kDashed);
        d.Press(GetParam());
    });

    // The radio writes straight into the window's table, so both buttons leave style 2 there.
    EXPECT_EQ(Value(Item(2).style), 2);
    if (GetParam() == ui::IDOK) {
        const std::vector<COLORITEM> written = temp_.ReadRecords<COLORITEM>("wells/w.clr");
        // The file is the whole table of 68 records, not only the edited entry.
        ASSERT_EQ(written.size(), 68u);
        EXPECT_EQ(Value(written[2].style), 2);
    } else {
        EXPECT_EQ(ColourFile(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, DialogEnd, ::testing::Values(ui::IDOK, ui::IDCANCEL),
                         [](const auto& info) {
                             return info.param == ui::IDOK ? "Save" : "Cancel";
                         });

} // namespace
