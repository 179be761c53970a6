// The Log Colors command on the window's colour table: what "Save" writes and rebuilds, and the
// journal line of every run.
#include "common/CommandIds.h"
#include "support/painting/ColourFixture.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/PackedValue.h"
#include "support/hosts/ui/ScriptedDialogHost.h"

namespace {

// Edits pens and fills directly in the window's colour table, saves them and checks the colour
// file, the line fill file and the grid bitmaps. A save needs two things taken before the edit:
// the line fill record that was read and the state of the grid pens. Comparing the pens with that
// earlier state decides whether the grid is built again. The last test runs the real command with
// a cancelled dialog and looks at the journal.
class LogColoursCommandTest : public ColourTest {
protected:
    LogColoursCommandTest()
    {
        window.screenWidth = 1024;
        window.screenHeight = 768;
        window.ApplyLogLayout(1, 0);
        window.InitColourTable(0);
        window.BuildGridBitmaps();
    }

    // A grid bitmap that no build makes, so a test sees whether the grid was built again.
    void MarkGrid() { window.grids.logRow = gfx::Bitmap(3, 3, 0x123456); }
    // MarkGrid leaves a bitmap 3 pixels wide, so a width equal to the log's means it was replaced.
    bool GridRebuilt() const { return window.grids.logRow.Width() == window.logWidth; }
};

TEST_F(LogColoursCommandTest, SaveWritesTheFillsAndRebuildsTheGridOnlyForGridPens)
{
    struct Case {
        int item;
        bool widthToo;
        bool rebuilds;
    };
    // Items 59 and 60 are grid pens, 44 and 62 are not. Item 60 comes twice: first with a new
    // colour, then with only a new width, since either one has to cause a rebuild.
    for (const Case c : {Case{44, false, false}, Case{59, false, true}, Case{60, false, true},
                         Case{60, true, true}, Case{62, false, false}}) {
        SCOPED_TRACE(c.item);
        // Has to be taken before the table is changed, or the save would find no difference and
        // keep the old grid.
        const GridPens before = window.GridPenState();
        LFGFILE record;
        window.ReadLineFillFile(record);
        if (c.widthToo)
            window.colourTable[c.item].width = 3;
        else
            window.colourTable[c.item].colour = 0x010101 * (c.item + 1);
        // Marked anew in each case, because a rebuild in an earlier case has removed the mark.
        MarkGrid();
        window.SaveEditedColours(record, before);
        EXPECT_EQ(GridRebuilt(), c.rebuilds);
    }
    // Item 44 was changed to 0x010101 * 45 in the first case, so this also shows that the four
    // later saves kept it.
    EXPECT_EQ(FromBytes<LFGFILE>(folder.ReadBytes("well.lfg")).fillColours[0], 0x010101u * 45);
    EXPECT_EQ(window.colourTable[44].colour, 0x010101u * 45);
    EXPECT_EQ(WellColourFile()[59].colour, 0x010101u * 60);
}

TEST_F(LogColoursCommandTest, SaveStoresTheCustomLithologySettingsInTheLineFillFile)
{
    // Item 49 goes to different places in the record: index 5 of the symbol and transparency
    // arrays, counted from item 44, but index 2 of the labels.
    COLORITEM& custom = window.colourTable[49];
    SetFixedText(custom.lithologyLabel, "TUFF");
    custom.washSymbol = 1;
    custom.lithologySymbol = 9;
    custom.textTransparent = 1;
    LFGFILE record;
    window.ReadLineFillFile(record);
    window.SaveEditedColours(record, window.GridPenState());

    const LFGFILE written = FromBytes<LFGFILE>(folder.ReadBytes("well.lfg"));
    EXPECT_EQ(FixedText(written.labels[2]), "TUFF");
    EXPECT_EQ(written.washSymbol[5], 1);
    EXPECT_EQ(Value(written.lithologySymbol[5]), 9);
    EXPECT_EQ(written.textTransparent[5], 1);
    // The save must leave the label in the table as well as write it to the file.
    EXPECT_EQ(FixedText(window.colourTable[49].lithologyLabel), "TUFF");
}

TEST_F(LogColoursCommandTest, CommandJournalsWhetherOrNotTheDialogSaved)
{
    window.wellFileOpen = true;
    // The journal line carries this depth, so the text searched for below belongs to this run.
    window.currentDepth = 5230;
    const std::string colourFile = folder.ReadBytes("well.clr");
    ui::ScriptedDialogHost dialogs;
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    window.EvCommand(kCmLogColours);
    EXPECT_EQ(dialogs.Captions(), std::vector<std::string>{"Pen Colors"});
    EXPECT_NE(data.ReadBytes("dvdata.txt").find("Edit Colors at  5230  "), std::string::npos);
    // Cancel adds the journal line but leaves the colour file byte for byte the same.
    EXPECT_EQ(folder.ReadBytes("well.clr"), colourFile);
}

} // namespace
