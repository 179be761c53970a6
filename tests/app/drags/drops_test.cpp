// Dragging and dropping on the log: notes, accessories, slides, formation tops and the gas block
// written into the well's files, and the feedback drawn on the window while they move.
#include <cctype>
#include <cstring>

#include "app/drags/DragFixture.h"
#include "drilling/Driller.h"
#include "support/PackedValue.h"
#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace drags_test {
namespace {

// Lets a journal search ignore case. The cast to unsigned char is needed because toupper is
// undefined for negative values other than EOF, which a plain char can hold.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Compares the whole record, so a change in a field the test does not name is caught as well.
bool SameBytes(const RECORD& a, const RECORD& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- Notes.

class NoteDrops : public DragFixture {
protected:
    static constexpr int32_t kNoteDepth = 2040;

    // A note on the record of depth, drawn in a box whose bottom lies in the record's row, taken
    // with Ctrl on its grab band. Answers the box's top.
    int32_t TakeNote(int32_t depth = kNoteDepth)
    {
        // The test must have set noteX_ before this call, as the box is placed from it.
        LogWindow& w = *window_;
        RECORD record = RecordAt(depth);
        SetFixedText(record.note, "Trip gas");
        record.notePosition = 3;
        WriteRecord(record);
        const int32_t h = w.rowHeight;
        const int32_t bottom = YForDepth(depth);
        // The hit list is filled by hand instead of by a paint, which fixes where the box and its
        // grab band lie.
        paint::PageHits::NoteBox& note = w.pageHits.noteBoxes[0];
        note.depth = depth;
        note.box = {noteX_, bottom - h, noteX_ + 80, bottom};
        // The band is the top four pixels of a box one row high; the press below, one pixel down
        // and ten in, falls inside it.
        note.grab = {noteX_, bottom - h, noteX_ + 80, bottom - h + 4};
        note.text = "Trip gas";
        note.slotIndex = 0;
        w.pageHits.noteBoxCount = 1;
        Press(noteX_ + 10, bottom - h + 1, true);
        // EXPECT and not ASSERT, because a fatal assertion may not be used in a function that
        // returns a value.
        EXPECT_TRUE(w.noteDragActive);
        return bottom - h;
    }

    // Answers the slot and hands the finer part of the position back through fine, the two numbers
    // a drop stores in the record.
    int32_t SlotAt(int32_t x, int32_t& fine) const { return window_->PositionSlotFromX(x, fine); }

    int32_t noteX_ = 0;
};

TEST_F(NoteDrops, PastTheLeftEdgeTheNoteDropsAtXTwo)
{
    auto& w = Window(2000);
    noteX_ = w.descriptionTrackX;
    const int32_t top = TakeNote();

    // No Release follows: the move past the edge itself finishes the drag and writes the note, as
    // if it had been dropped at x 2.
    Move(-5, top);

    EXPECT_FALSE(w.noteDragActive);
    int32_t fine = 0;
    const int32_t slot = SlotAt(2, fine);
    const RECORD after = RecordAt(kNoteDepth);
    EXPECT_EQ(Value(after.notePosition), slot);
    EXPECT_EQ(Value(after.topLabelValues[0]), fine);
    EXPECT_EQ(FixedText(after.note), "Trip gas");
}

TEST_F(NoteDrops, PastTheLogWidthOrAboveTheLogTopTheDragIsAbandoned)
{
    auto& w = Window(2000);
    noteX_ = w.descriptionTrackX;
    for (const bool pastWidth : {true, false}) {
        const int32_t top = TakeNote();
        // Read after TakeNote, which writes the note itself; taken earlier, the comparison would
        // fail on that write.
        const auto before = Records();
        const int invalidations = surface_.invalidations;

        if (pastWidth)
            Move(w.logWidth + 1, top);
        else
            Move(noteX_ + 10, w.logTopY);

        EXPECT_FALSE(w.noteDragActive) << pastWidth;
        // The abandoned drag has to ask for a repaint.
        EXPECT_GT(surface_.invalidations, invalidations) << pastWidth;
        const auto after = Records();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(std::memcmp(after.data(), before.data(), after.size() * sizeof(RECORD)), 0);
    }
}

TEST_F(NoteDrops, OnARecordWithANoteTheDropIsRefused)
{
    auto& w = Window(2000);
    noteX_ = w.descriptionTrackX;
    RECORD other = RecordAt(2060);
    SetFixedText(other.note, "Conn gas");
    WriteRecord(other);
    TakeNote();
    // The pointer holds the box near its top and the box is one row high, so a pointer one row
    // above the row of 2060 puts the note on 2060.
    const int32_t top = YForDepth(2060) - w.rowHeight;

    Move(noteX_ + 10, top);
    Release(noteX_ + 10, top);

    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().text, "Can not move note, note already exists at this depth");
    // Neither record may lose its note in a refused drop: the target keeps its own and the source
    // still has the one that was dragged.
    EXPECT_EQ(FixedText(RecordAt(2060).note), "Conn gas");
    EXPECT_EQ(FixedText(RecordAt(kNoteDepth).note), "Trip gas");
    EXPECT_FALSE(w.noteDragActive);
    EXPECT_NE(DataJournal().find("Note Moved failed to existing at"), std::string::npos);
}

TEST_F(NoteDrops, AtItsOwnDepthOnlyThePositionIsRewritten)
{
    auto& w = Window(2000);
    noteX_ = w.descriptionTrackX;
    const int32_t top = TakeNote();
    const auto before = Records();
    const int32_t x = w.gasTrackX + 3 * w.charWidth;

    Move(x, top);
    Release(x, top);

    int32_t fine = 0;
    const int32_t slot = SlotAt(x, fine);
    // The expected file is the old one with two fields of one record replaced. Comparing all
    // records byte for byte shows that the note was not cleared or written anywhere else.
    auto expected = before;
    RECORD& moved = expected[static_cast<std::size_t>(IndexOf(kNoteDepth))];
    moved.notePosition = static_cast<uint16_t>(slot);
    moved.topLabelValues[0] = static_cast<uint16_t>(fine);
    const auto after = Records();
    ASSERT_EQ(after.size(), expected.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        ASSERT_TRUE(SameBytes(after[i], expected[i])) << "record " << i;
    EXPECT_NE(DataJournal().find(FormatText("Note Moved to %d at", kNoteDepth)), std::string::npos);
}

TEST_F(NoteDrops, ToAnEmptyDepthTheNoteMovesAndItsOldRecordIsCleared)
{
    auto& w = Window(2000);
    noteX_ = w.descriptionTrackX;
    TakeNote();
    const int32_t top = YForDepth(2070) - w.rowHeight;

    Move(noteX_ + 10, top);
    Release(noteX_ + 10, top);

    EXPECT_EQ(FixedText(RecordAt(2070).note), "Trip gas");
    const RECORD old = RecordAt(kNoteDepth);
    // An empty first character is what makes the record free of a note; the position goes back to
    // 0 with it.
    EXPECT_EQ(old.note[0], '\0');
    EXPECT_EQ(Value(old.notePosition), 0);
}

TEST_F(NoteDrops, TheDraggedImageStandsOnTheWindowUntilTheNextPaint)
{
    auto& w = Window(2000);
    noteX_ = w.descriptionTrackX;
    // A box the page leaves white, with a mark of its own to follow the pointer.
    TakeNote();
    // The image is taken by the press, so it can be recoloured only after TakeNote.
    w.drags.boxImage.Fill(gfx::Rgb(0, 128, 0));
    const int32_t top = YForDepth(2080);
    // Rendered before the move, because a paint discards the drawings this test looks for.
    const gfx::Bitmap plain = Render();
    ASSERT_NE(plain.Pixel(noteX_ + 20, top + 2), gfx::Rgb(0, 128, 0));

    Move(noteX_ + 10, top);

    ASSERT_FALSE(Drawn().IsNull());
    // The box was taken 10 pixels in and 1 down and keeps that distance to the pointer. It now
    // starts at noteX_ and top - 1, so the probe lies 20 pixels in and 3 down, inside the image.
    EXPECT_EQ(Drawn().Pixel(noteX_ + 20, top + 2), gfx::Rgb(0, 128, 0));
    // The next move puts back what lay under the image.
    Move(noteX_ + 10, top + 5 * w.rowHeight);
    EXPECT_EQ(Drawn().Pixel(noteX_ + 20, top + 2), plain.Pixel(noteX_ + 20, top + 2));

    Render();
    EXPECT_TRUE(Drawn().IsNull());
}

// ---- Lithology accessories.

class AccessoryDrops : public DragFixture {
protected:
    void TakeAccessory(int32_t depth)
    {
        LogWindow& w = *window_;
        RECORD record = RecordAt(depth);
        // The drag finds its accessory through this record: the placed box below holds four
        // coordinates and no number, yet the drag must know it as 3.
        record.accessoryIndex = 3;
        record.accessoryOffset = 20;
        WriteRecord(record);
        const int32_t y = YForDepth(depth);
        const int32_t left = w.lithologyTrackX + 10;
        w.pageHits.placedAccessories[0] = {left, y - 5, left + 30, y + 15};
        w.pageHits.placedAccessoryCount = 1;
        // Unlike a note, an accessory is taken without Ctrl.
        Press(left + 5, y);
        EXPECT_TRUE(w.accessoryDragActive);
        EXPECT_EQ(w.drags.accessoryNumber, 3);
    }
};

TEST_F(AccessoryDrops, ElevenUnitsAndAPixelRightOfTheTrackRemovesItFromBothRecords)
{
    auto& w = Window(2000);
    TakeAccessory(2040);
    // One pixel more than the last x that still counts as inside; the next test drops exactly on
    // that limit.
    const int32_t x = w.lithologyTrackX + 11 * w.lithCellWidth + 1;
    const int32_t y = YForDepth(2080);

    Move(x, y);
    Release(x, y);

    for (const int32_t depth : {2040, 2080}) {
        const RECORD record = RecordAt(depth);
        // An index of -1 marks a record without an accessory, since 0 and above are numbers. The
        // source and the record under the pointer must both end up that way.
        EXPECT_EQ(Value(record.accessoryIndex), -1) << depth;
        EXPECT_EQ(Value(record.accessoryOffset), 0) << depth;
    }
    EXPECT_FALSE(w.accessoryDragActive);
}

TEST_F(AccessoryDrops, InsideTheTrackItMovesToTheNewRecord)
{
    auto& w = Window(2000);
    TakeAccessory(2040);
    const int32_t x = w.lithologyTrackX + 11 * w.lithCellWidth;
    const int32_t y = YForDepth(2080);

    // Released without a move before it: the drop takes its place from the release point alone.
    Release(x, y);

    EXPECT_EQ(Value(RecordAt(2080).accessoryIndex), 3);
    // The stored offset is the distance in pixels from the left edge of the lithology track to the
    // drop point.
    EXPECT_EQ(Value(RecordAt(2080).accessoryOffset), 11 * w.lithCellWidth);
    EXPECT_EQ(Value(RecordAt(2040).accessoryIndex), -1);
    EXPECT_NE(DataJournal().find("ACC Lith Moved to 2080 at"), std::string::npos);
}

// ---- Slides.

class SlideDrops : public DragFixture {
protected:
    // Read from the file on each call, so the answer is what was written and not what the window
    // holds in memory.
    std::vector<int32_t> SlidDepths()
    {
        std::vector<int32_t> depths;
        for (const RECORD& r : Records())
            if (r.slideFlag == 1)
                depths.push_back(r.depth);
        return depths;
    }

    // The end is left out, as in the slide itself: from 2014 to 2030 gives 2014, 2016 and so on up
    // to 2028, eight records two feet apart.
    static std::vector<int32_t> Span(int32_t from, int32_t to)
    {
        std::vector<int32_t> depths;
        for (int32_t d = from; d < to; d += 2)
            depths.push_back(d);
        return depths;
    }
};

TEST_F(SlideDrops, ASlideDraggedFarEndsFiftyFeetBelowItsStartAndFlipsTwentyFiveRecords)
{
    auto& w = Window(2000);
    Press(w.rateTrackX + 1, YForDepth(2011), true);
    ASSERT_TRUE(w.drags.slideActive);
    ASSERT_EQ(w.drags.slideStartDepth, 2014);
    // The pointer goes past the log's bottom, 120 ft or more below the start.
    ASSERT_GE(w.DepthFromY(w.logRect.bottom) + 2, 2014 + 50);
    Move(w.rateTrackX + 1, w.logRect.bottom + 200);

    // The assertion above makes sure the view reaches at least 50 ft below the start; otherwise
    // the edge of the log and not the 50 ft limit could be what ends the slide.
    Release(w.rateTrackX + 1, w.logRect.bottom + 200);

    // 2014 + 50 = 2064, and the end is not flagged: 2014 to 2062 in steps of 2 is 25 records.
    EXPECT_EQ(SlidDepths(), Span(2014, 2064));
    EXPECT_EQ(SlidDepths().size(), 25u);
    EXPECT_FALSE(w.drags.slideActive);

    // The same interval marked again is rotary once more.
    w.drags.slideStartDepth = 2014;
    // ToggleSlideFlags turns the flags over instead of setting them, so a second run over the same
    // interval takes the slide away. Start and end are set here so that both runs cover the same
    // records.
    w.drags.slideEndDepth = 2064;
    w.ToggleSlideFlags();
    EXPECT_TRUE(SlidDepths().empty());
}

TEST_F(SlideDrops, DraggedUpwardTheStartAndTheEndSwap)
{
    auto& w = Window(2000);
    Press(w.rateTrackX + 1, YForDepth(2061), true);
    // The press fixes 2064 as the start, but the release higher up gives 2032. The two must change
    // places, since a span whose end lies above its start would hold no records.
    ASSERT_EQ(w.drags.slideStartDepth, 2064);

    Release(w.rateTrackX + 1, YForDepth(2030));

    EXPECT_EQ(w.drags.slideStartDepth, 2032);
    EXPECT_EQ(w.drags.slideEndDepth, 2064);
    EXPECT_EQ(SlidDepths(), Span(2032, 2064));
}

TEST_F(SlideDrops, MarkingSlidesWhileDrillingStartsTheFootBeingDrilledRotary)
{
    auto& w = Window(2000);
    w.drillingMode = true;
    w.acquisition.driller = std::make_unique<Driller>();
    // Both records the driller holds start out as sliding, so a 0 afterwards can come only from
    // the call. They are cleared, not toggled along with the interval.
    w.acquisition.driller->evenRecord.slideFlag = 1;
    w.acquisition.driller->companionRecord.slideFlag = 1;
    w.drags.slideStartDepth = 2014;
    w.drags.slideEndDepth = 2030;
    w.ToggleSlideFlags();
    EXPECT_EQ(SlidDepths(), Span(2014, 2030));
    EXPECT_EQ(Value(w.acquisition.driller->evenRecord.slideFlag), 0);
    EXPECT_EQ(Value(w.acquisition.driller->companionRecord.slideFlag), 0);
}

// ---- Formation tops.

TEST_F(DragFixture, ATopDraggedDownTwoAndAHalfRowsMovesFiveFeetDeeper)
{
    auto& w = Window(2000);
    w.tops.assign(1, TOPSEX{});
    w.tops[0].depth = 2040;
    SetFixedText(w.tops[0].text, "Salt");
    ASSERT_EQ(w.SaveTops(), 1);
    const int32_t x = w.rateTrackX + 2 * w.charWidth;
    const int32_t y = YForDepth(2040);
    // The press comes before the row height is changed, so that it still meets the line where the
    // page was painted.
    Press(x, y);
    ASSERT_TRUE(w.drags.topLineActive);
    // Row height 12: two whole rows and a remainder of 6, more than a third of a row.
    w.rowHeight = 12;

    // 30 pixels are 2 rows of 12 with 6 left over. Two rows are 4 ft, and the remainder, being
    // above 12 / 3 = 4, adds one more: 2040 + 5 = 2045.
    Release(x, y + 30);

    EXPECT_FALSE(w.drags.topLineActive);
    EXPECT_EQ(Value(w.tops[0].depth), 2045);
    // The file is read back as well as the list in memory, to show that the release saved the move
    // and kept the text.
    const std::string bytes = sys::ReadWholeFile(w.TopsPath()).value_or("");
    ASSERT_GE(bytes.size(), sizeof(TOPSEX));
    TOPSEX stored{};
    std::memcpy(&stored, bytes.data(), sizeof stored);
    EXPECT_EQ(Value(stored.depth), 2045);
    EXPECT_EQ(FixedText(stored.text), "Salt");
    EXPECT_NE(DataJournal().find("Drag Top Line at"), std::string::npos);
}

TEST_F(DragFixture, TheTopLineIsDrawnInExclusiveOrAndGoesWithTheNextPaint)
{
    auto& w = Window(2000);
    w.tops.assign(1, TOPSEX{});
    w.tops[0].depth = 2040;
    const int32_t x = w.rateTrackX + 2 * w.charWidth;
    const int32_t y = YForDepth(2040);
    const int32_t to = YForDepth(2070) + 1;
    const gfx::Bitmap plain = Render();
    Press(x, y);
    ASSERT_TRUE(w.drags.topLineActive);

    Move(x, to);

    ASSERT_FALSE(Drawn().IsNull());
    const int32_t probe = w.gasTrackX + 2;
    // Drawn twice over the same pixels the line is gone again; drawn once it shows.
    EXPECT_NE(Drawn().Pixel(probe, to), plain.Pixel(probe, to));
    // The picture also changes at the height where the top stood, not just under the pointer.
    EXPECT_NE(Drawn().Pixel(probe, y), plain.Pixel(probe, y));
    // Moving on draws the old line a second time, which restores the pixels below it without a
    // repaint.
    Move(x, to + 3 * w.rowHeight);
    EXPECT_EQ(Drawn().Pixel(probe, to), plain.Pixel(probe, to));

    Render();
    EXPECT_TRUE(Drawn().IsNull());
}

TEST_F(DragFixture, ATopLineOutsideTheRowsOnlyBeeps)
{
    auto& w = Window(2000);
    w.tops.assign(1, TOPSEX{});
    w.tops[0].depth = 2040;
    Press(w.rateTrackX + 2 * w.charWidth, YForDepth(2040));
    // Counted before the call, so beeps from the setup do not matter.
    const int beeps = boxes_.Beeps();

    w.TrackTopLine(w.logTopY - 1);

    EXPECT_EQ(boxes_.Beeps(), beeps + 1);
    // The last drawn height stays as it was. Were it changed without a line being drawn, the next
    // exclusive-or pass would leave a stray line instead of wiping the old one.
    EXPECT_EQ(w.drags.topPreviousY, YForDepth(2040));
}

// ---- The gas block of site profile 55.

class GasBlockDrag : public DragFixture {
protected:
    static constexpr int32_t kRows = 10;

    // Rows 1 to 13 below the block's top depth carry gas k (and 10k + n for the components)
    // and a CO2 of 100 + k that the move leaves alone. Answers the block's top depth.
    int32_t TakeBlock()
    {
        LogWindow& w = *window_;
        // Profile and drilling mode are set before the press, which is what starts the gas block
        // drag.
        w.siteProfile = 55;
        w.drillingMode = true;
        const int32_t h = w.rowHeight;
        // The anchor is a whole multiple of the row height, more than nine rows below the log top,
        // so the block begins on a row boundary.
        const int32_t anchorY = (w.logTopY / h + 10) * h;
        Press(w.gasTrackX + 1, anchorY);
        EXPECT_TRUE(w.dragGasMode);
        Move(w.gasTrackX + 40, anchorY + 5 * h);
        EXPECT_FALSE(Drawn().IsNull());
        // The two pixels beyond ten rows do not count as another row. After the release the block
        // stays in drag mode and waits for the keys.
        Release(w.gasTrackX + 40, anchorY + kRows * h + 2);
        EXPECT_FALSE(w.gasBlockImage.IsNull());
        EXPECT_EQ(w.gasBlockRows, kRows);
        top_ = w.DepthFromY(w.drags.gasBlockTopY);
        // Rounded down to an even depth, because the records lie two feet apart on even depths.
        top_ -= top_ % 2;
        // Ten rows of the block and the three below it that a shift by three will overwrite. Every
        // value tells its row and gas: row 4 has total gas 4, C1 41, nC4 45 and CO2 104. They are
        // written after the release, so the move has to take them from the file when Return is
        // pressed.
        for (int32_t k = 1; k <= kRows + 3; ++k) {
            RECORD r = RecordAt(top_ + 2 * k);
            r.totalGas = static_cast<float>(k);
            r.c1 = 10.0f * k + 1;
            r.c2 = 10.0f * k + 2;
            r.c3 = 10.0f * k + 3;
            r.ic4 = 10.0f * k + 4;
            r.nc4 = 10.0f * k + 5;
            r.co2 = 100.0f + k;
            WriteRecord(r);
        }
        return top_;
    }

    void Key(uint32_t key) { window_->EvKeyDown(key); }

    int32_t top_ = 0;
};

TEST_F(GasBlockDrag, MovedDownThreeRowsTheBlockLandsThreeRowsDeeperAndItsTopRowsClear)
{
    auto& w = Window(2000);
    const int32_t top = TakeBlock();
    const auto before = Records();

    for (int i = 0; i < 3; ++i)
        Key(ui::VK_DOWN);
    // The arrow keys only count the shift; the records are rewritten on Return.
    EXPECT_EQ(w.gasBlockShift, 3);
    Key(ui::VK_RETURN);

    EXPECT_FALSE(w.dragGasMode);
    const auto after = Records();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        RECORD expected = before[i];
        // Row number below the top of the block. Rows 1 to 3 are left empty, rows 4 to 13 take the
        // gases from three rows above, and all others stay as they were.
        const int32_t k = (expected.depth - top) / 2;
        if (k >= 1 && k <= 3) {
            expected.totalGas = expected.c1 = expected.c2 = expected.c3 = 0;
            expected.ic4 = expected.nc4 = 0;
        } else if (k >= 4 && k <= 13) {
            // Taken from the records before the move: read from the moved ones, rows already
            // overwritten would be copied again. Three places back in the list is three rows, or 6
            // ft, shallower.
            const RECORD& from = before[i - 3];
            expected.totalGas = from.totalGas;
            expected.c1 = from.c1;
            expected.c2 = from.c2;
            expected.c3 = from.c3;
            expected.ic4 = from.ic4;
            expected.nc4 = from.nc4;
        }
        ASSERT_TRUE(SameBytes(after[i], expected)) << "depth " << expected.depth;
    }
    // top + 8 is row 4 and now holds the gas of row 1; top + 26 is row 13 and holds that of row
    // 10, the last of the block.
    EXPECT_EQ(Value(RecordAt(top + 8).totalGas), 1.0f);
    EXPECT_EQ(Value(RecordAt(top + 26).totalGas), 10.0f);
    EXPECT_NE(Upper(DataJournal()).find("CLOSE DRAG GAS AT"), std::string::npos);
}

TEST_F(GasBlockDrag, AShiftOfNothingWritesAndJournalsNothing)
{
    auto& w = Window(2000);
    TakeBlock();
    // Read after TakeBlock, which writes the gas rows itself.
    const std::string before = temp_.ReadBytes("wells/well.dvw");

    // One down and one up bring the shift back to 0. Return still ends the drag mode, but the file
    // must stay the same to the byte.
    Key(ui::VK_DOWN);
    Key(ui::VK_UP);
    Key(ui::VK_RETURN);

    EXPECT_FALSE(w.dragGasMode);
    EXPECT_EQ(temp_.ReadBytes("wells/well.dvw"), before);
    EXPECT_EQ(Upper(DataJournal()).find("CLOSE DRAG GAS"), std::string::npos);
}

TEST_F(GasBlockDrag, ABlockLowerThanARowIsRefused)
{
    auto& w = Window(2000);
    w.siteProfile = 55;
    w.drillingMode = true;
    const int32_t h = w.rowHeight;
    const int32_t anchorY = (w.logTopY / h + 10) * h;
    Press(w.gasTrackX + 1, anchorY);
    // A third of a row gives a block of no rows. The mode, the image and the drawing surface must
    // all be given up, or the keys would go on moving a block that does not exist.
    Release(w.gasTrackX + 40, anchorY + h / 3);

    EXPECT_FALSE(w.dragGasMode);
    EXPECT_TRUE(w.gasBlockImage.IsNull());
    EXPECT_FALSE(w.drags.surface.has_value());
}

} // namespace
} // namespace drags_test
