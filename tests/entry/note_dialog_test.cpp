// The note dialog on a well in a temporary folder: depths, the office marker, the lock of rig
// notes, the slot, the stored note texts and the place the dialog keeps in the well's settings.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <cstring>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "entry/notes/NoteDlg.h"
#include "platform/sys/FileOps.h"
#include "support/PackedValue.h"
#include "support/files/RefusedWrites.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr std::size_t kSettingsSize = sizeof(WELLSETTINGS);
// The place is two 32-bit numbers, x and then y, so it takes the bytes from 4710 to 4717 of the
// settings file.
constexpr std::size_t kPlaceOffset = 4710;

// Copies the number in the machine's own byte order, as it lies in memory: 300 gives 2C 01 00 00
// on a little-endian machine.
std::string Int32Bytes(int32_t v)
{
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &v, 4);
    return bytes;
}

// A window with the well "well" from 2 ft to 3000 ft, its view at 1000 ft, and its own
// settings file filled with a pattern so that a change of any other byte shows.
class NoteDialogTest : public ::testing::Test {
protected:
    // The failure check is an EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow.
    NoteDialogTest()
    {
        window.dataFolder = data.Path();
        window.BeginWellFileName(folder.File("well.dvw"));
        window.startDepth = 2;
        window.currentDepth = 3000;
        // Makes the records from 2 ft to 3000 ft, one for every two feet, so the record of a depth
        // has the index (depth - 2) / 2.
        EXPECT_EQ(window.CreateDepthFile(window.dvwPath, 3000), 1);
        window.wellFileOpen = true;
        window.windowTopDepth = 1000;
        window.visibleBottomY = 700;
        folder.WriteBytes("well.cfg", std::string(kSettingsSize, '\x5A'));
    }

    ~NoteDialogTest() override
    {
        // A dialog that a test left open is closed while the window it works on still exists.
        if (window.noteDialog)
            window.CloseNoteDialog();
        // No event loop runs here, so Qt would leave objects marked with deleteLater waiting.
        // Sending those events now deletes them before the window and the folders go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the dialog by the same command as the menu. The reference is good until the dialog
    // closes, so a test must not use it after Done or Escape.
    NoteDlg& Open()
    {
        window.CmAddNote();
        EXPECT_NE(window.noteDialog, nullptr);
        return static_cast<NoteDlg&>(*window.noteDialog);
    }

    static void Load(NoteDlg& dialog, int32_t depth)
    {
        dialog.SetText(NoteDlg::kDepthEdit, std::to_string(depth));
        // Setting the text alone does not change the shown record; this call does the loading.
        dialog.LoadRecord();
    }

    // Presses Save on the record loaded last. The depth is not set here, so Load has to come first
    // unless the opening depth is meant.
    static void Save(NoteDlg& dialog, const std::string& note, const std::string& slot)
    {
        dialog.SetText(NoteDlg::kNoteEdit, note);
        dialog.SetText(NoteDlg::kPositionEdit, slot);
        dialog.Press(NoteDlg::kSaveButton);
    }

    // Reads from the file at each call, so it shows what was saved and not what the dialog holds.
    // Depth 1100 has index 549.
    RECORD RecordAt(int32_t depth)
    {
        // The buffer has room for one record more than the single one asked for.
        std::vector<RECORD> records(2);
        EXPECT_EQ(window.ReadDepthRecords(records, window.dvwPath, (depth - 2) / 2, 1), 1);
        return records[0];
    }

    void WriteRecord(const RECORD& record)
    {
        const std::vector<RECORD> records{record, RECORD{}};
        // The index comes from the record's own depth, so the record must be one that was read
        // from the file. The count of 1 keeps the empty second record from being written.
        EXPECT_EQ(window.WriteDepthRecords(records, window.dvwPath, (record.depth - 2) / 2, 1), 1);
    }

    void PutNote(int32_t depth, const char* note, uint16_t slot)
    {
        // The whole record is read first, so its depth and other values survive when just the note
        // and slot are changed.
        RECORD record = RecordAt(depth);
        SetFixedText(record.note, note);
        record.notePosition = slot;
        WriteRecord(record);
    }

    static std::string NoteOf(const RECORD& record) { return std::string(FixedText(record.note)); }

    // Counts every box shown since the list was last cleared, by its exact text, so the numbers in
    // a test add up over its steps.
    int CountBoxes(const std::string& text) const
    {
        int n = 0;
        for (const auto& box : messages.Boxes())
            n += box.text == text ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order: the window goes first, while the message host and
    // both folders it uses still exist.
    TempWellFolder folder;
    TempWellFolder data;
    ui::ScriptedMessageHost messages;
    LogWindow window;
};

TEST_F(NoteDialogTest, OpensOnTheRecordTwentyFeetBelowTheViewTop)
{
    NoteDlg& dialog = Open();
    EXPECT_EQ(dialog.Caption(), "Enter Notes");
    EXPECT_EQ(dialog.GetText(NoteDlg::kDepthEdit), "1020");
    EXPECT_FALSE(dialog.IsVisible(NoteDlg::kSecondNoteEdit));
    window.CmAddNote();
    EXPECT_EQ(messages.Beeps(), 1) << "a second Add Note only beeps";
}

TEST_F(NoteDialogTest, AnOddDepthIsTheEvenDepthAbove)
{
    NoteDlg& dialog = Open();
    Load(dialog, 1101);
    // The box is corrected as well as the record, so the user sees the depth that will be saved.
    EXPECT_EQ(dialog.GetText(NoteDlg::kDepthEdit), "1100");
    EXPECT_EQ(dialog.CurrentDepth(), 1100);
    Save(dialog, "Gas", "3");
    EXPECT_EQ(NoteOf(RecordAt(1100)), "*Gas");
    EXPECT_EQ(RecordAt(1100).notePosition, 3);
}

TEST_F(NoteDialogTest, ADepthOutsideTheWellIsRefused)
{
    NoteDlg& dialog = Open();
    Load(dialog, 3100);
    ASSERT_FALSE(messages.Boxes().empty());
    EXPECT_EQ(messages.Boxes().back().text, "Depth Out Of Range 3100");
    EXPECT_EQ(messages.Boxes().back().caption, "ERROR");
    // After the refusal the box goes back to the depth of the record still shown.
    EXPECT_EQ(dialog.GetText(NoteDlg::kDepthEdit), "1020");
}

// Letters in the depth or the slot are refused naming the box and its range, never read as the
// number they start with: the text stays, the shown record stays and the file is unchanged.
TEST_F(NoteDialogTest, TextThatIsNoNumberIsRefusedNamingTheBox)
{
    struct Case {
        int box;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {NoteDlg::kDepthEdit, "1100ab", "Depth must be a whole number from 14 to 3000"},
        {NoteDlg::kDepthEdit, "abc", "Depth must be a whole number from 14 to 3000"},
        {NoteDlg::kPositionEdit, "3x", "Location must be a whole number from 0 to 30"},
    };
    const std::string before = folder.ReadBytes("well.dvw");
    NoteDlg& dialog = Open();
    for (const Case& c : cases) {
        // Starting from an empty list lets the check below ask for exactly one box per case.
        messages.Clear();
        dialog.SetText(NoteDlg::kNoteEdit, "Gas");
        dialog.SetText(c.box, c.typed);
        // A depth is checked when the record is loaded and a slot when Save is pressed, so each
        // case takes the path that reads its box.
        if (c.box == NoteDlg::kDepthEdit)
            dialog.LoadRecord();
        else
            dialog.Press(NoteDlg::kSaveButton);
        ASSERT_EQ(messages.Boxes().size(), 1u) << c.typed;
        EXPECT_EQ(messages.Boxes().front().text, c.message);
        EXPECT_EQ(messages.Boxes().front().caption, "Invalid Entry");
        EXPECT_EQ(dialog.GetText(c.box), c.typed);
        // The dialog must stay on the record it opened with, even though the box shows other text.
        EXPECT_EQ(dialog.CurrentDepth(), 1020);
        // The wrong depth is still in its box at this point. Without a good one the slot case
        // would be saved with "abc" as its depth, and the message might not be about the slot.
        dialog.SetText(NoteDlg::kDepthEdit, "1020");
    }
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

// The view starts at 1000 ft; a depth typed above it is saved to the record the dialog shows.
TEST_F(NoteDialogTest, ADepthAboveTheViewTopIsSavedToTheRecordShown)
{
    const std::string before = folder.ReadBytes("well.dvw");
    NoteDlg& dialog = Open();
    Load(dialog, 500);
    EXPECT_EQ(dialog.CurrentDepth(), 500);
    Save(dialog, "Gas", "3");

    const std::string after = folder.ReadBytes("well.dvw");
    ASSERT_EQ(after.size(), before.size());
    // Depth 500 is record 249, so its bytes start at 249 record sizes. Comparing everything before
    // and after it shows that no other record was written, such as one counted from the view's
    // top.
    const std::size_t recordStart = ((500 - 2) / 2) * sizeof(RECORD);
    EXPECT_EQ(after.substr(0, recordStart), before.substr(0, recordStart));
    EXPECT_EQ(after.substr(recordStart + sizeof(RECORD)), before.substr(recordStart + sizeof(RECORD)));
    EXPECT_EQ(NoteOf(RecordAt(500)), "*Gas");
    EXPECT_EQ(RecordAt(500).notePosition, 3);
}

// A typed note and the text the record must then hold. The name becomes part of the test's name.
struct OfficeNoteCase {
    const char* name;
    std::string typed;
    std::string stored;
};

class OfficeNoteTest : public NoteDialogTest,
                       public ::testing::WithParamInterface<OfficeNoteCase> {};

TEST_P(OfficeNoteTest, CarriesOneOfficeMarker)
{
    const OfficeNoteCase& c = GetParam();
    NoteDlg& dialog = Open();
    Load(dialog, 1100);
    Save(dialog, c.typed, "2");
    EXPECT_EQ(NoteOf(RecordAt(1100)), c.stored);
}

// The 44 typed letters become 45 characters with the marker, none of them lost. A note that
// already starts with the star gets no second one.
INSTANTIATE_TEST_SUITE_P(
    Office, OfficeNoteTest,
    ::testing::Values(OfficeNoteCase{"full", std::string(44, 'A'), "*" + std::string(44, 'A')},
                      OfficeNoteCase{"marked", "*Core point", "*Core point"},
                      OfficeNoteCase{"plain", "Core point", "*Core point"}),
    [](const ::testing::TestParamInfo<OfficeNoteCase>& info) { return info.param.name; });

TEST_F(NoteDialogTest, AnEmptyNoteClearsTheTextAndKeepsTheSlot)
{
    PutNote(1100, "*Old note", 7);
    NoteDlg& dialog = Open();
    Load(dialog, 1100);
    EXPECT_EQ(dialog.GetText(NoteDlg::kNoteEdit), "*Old note");
    EXPECT_EQ(dialog.GetText(NoteDlg::kPositionEdit), "7");
    // Slot 12 is typed but must not be stored: an empty note changes the text alone, and the 7
    // stays.
    Save(dialog, "", "12");
    EXPECT_EQ(NoteOf(RecordAt(1100)), "");
    EXPECT_EQ(RecordAt(1100).notePosition, 7);
}

// The typed text and the slot stored for it. A number outside the range does not stop the save: 31
// and -1 are stored as 0, while text that is no number is refused.
struct NoteSlotCase {
    const char* typed;
    uint16_t stored;
};

class NoteSlotTest : public NoteDialogTest, public ::testing::WithParamInterface<NoteSlotCase> {};

TEST_P(NoteSlotTest, OnlySlotsUpToThirtyAreKept)
{
    NoteDlg& dialog = Open();
    Load(dialog, 1100);
    Save(dialog, "Gas", GetParam().typed);
    // The slot is read back from the file, so a case that was refused instead of saved would show
    // only where a slot other than 0 is expected.
    EXPECT_EQ(RecordAt(1100).notePosition, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Slots, NoteSlotTest,
                         ::testing::Values(NoteSlotCase{"30", 30}, NoteSlotCase{"31", 0},
                                           NoteSlotCase{"-1", 0}, NoteSlotCase{"12", 12}));

TEST_F(NoteDialogTest, InFieldModeARigNoteIsEditedWithoutMarker)
{
    // Must be set before the dialog opens and loads; in the office the same note would be locked.
    window.acquisition.fieldMode = true;
    PutNote(1100, "Rig note", 4);
    NoteDlg& dialog = Open();
    Load(dialog, 1100);
    EXPECT_TRUE(dialog.IsEnabled(NoteDlg::kNoteEdit));
    // Neither the star nor a second copy of the text is added: in this mode the note is stored as
    // typed.
    Save(dialog, "Rig note changed", "5");
    EXPECT_EQ(NoteOf(RecordAt(1100)), "Rig note changed");
    EXPECT_EQ(RecordAt(1100).notePosition, 5);
    EXPECT_EQ(CountBoxes("Positions Used By Field"), 0);
}

TEST_F(NoteDialogTest, InTheOfficeARigNoteIsLockedUntilSave)
{
    PutNote(1100, "Rig note", 4);
    NoteDlg& dialog = Open();
    Load(dialog, 1100);
    EXPECT_FALSE(dialog.IsEnabled(NoteDlg::kNoteEdit));
    // The slot is locked together with the text, so a rig note can be neither reworded nor moved.
    EXPECT_FALSE(dialog.IsEnabled(NoteDlg::kPositionEdit));
    EXPECT_EQ(CountBoxes("Positions Used By Field"), 1);
    Load(dialog, 1102);
    Load(dialog, 1104);
    // One box for 1100 and one each for 1102 and 1104, although the last two hold no rig note.
    EXPECT_EQ(CountBoxes("Positions Used By Field"), 3) << "every load repeats it";
    Load(dialog, 1100);
    dialog.Press(NoteDlg::kSaveButton);
    EXPECT_EQ(NoteOf(RecordAt(1100)), "Rig note") << "the locked note is kept as it was";
    EXPECT_EQ(RecordAt(1100).notePosition, 4);
    Load(dialog, 1102);
    // The second load of 1100 made it four. Save ended the lock, so this load of 1102 adds no
    // fifth box and the note can be edited again.
    EXPECT_EQ(CountBoxes("Positions Used By Field"), 4);
    EXPECT_TRUE(dialog.IsEnabled(NoteDlg::kNoteEdit));
}

TEST_F(NoteDialogTest, SaveKeepsWhatDrillingWroteToTheRecordMeanwhile)
{
    NoteDlg& dialog = Open();
    Load(dialog, 1100);
    // Plays another writer: the record changes in the file after the dialog has loaded it. Save
    // must therefore put its note into the record as it is in the file now, not write back the
    // copy it loaded.
    RECORD record = RecordAt(1100);
    record.monitorDepth = 4242;
    WriteRecord(record);
    Save(dialog, "Gas", "1");
    EXPECT_EQ(NoteOf(RecordAt(1100)), "*Gas");
    EXPECT_EQ(RecordAt(1100).monitorDepth, 4242);
}

// Save while the disk refuses the write: the save error, the note and its slot kept in the
// dialog, the file as it was; Save again once the disk takes writes.
TEST_F(NoteDialogTest, ARefusedSaveKeepsTheNoteInTheDialogUntilSaveWritesIt)
{
    const std::string before = folder.ReadBytes("well.dvw");
    // The steps under refused writes report through one string, which is compared after the run.
    const std::optional<std::string> outcome = RunWithWritesRefused(folder.Path(), 200000, [&] {
        NoteDlg& dialog = Open();
        Load(dialog, 1100);
        Save(dialog, "Gas", "1");
        const auto& box = messages.Boxes().back();
        // Taken before the refusal is lifted: the message, the text and slot still in the boxes,
        // the Save button, and whether the file kept its bytes.
        const std::string seen =
            box.Headline() + "|" + box.caption + "|" + dialog.GetText(NoteDlg::kNoteEdit) + "|" +
            dialog.GetText(NoteDlg::kPositionEdit) + "|" +
            (dialog.IsEnabled(NoteDlg::kSaveButton) ? "enabled" : "disabled") + "|" +
            (folder.ReadBytes("well.dvw") == before ? "unchanged" : "changed");
        LiftWritesRefusal(folder.Path());
        // Nothing is typed again, so the note written now is the one the dialog held on to.
        dialog.Press(NoteDlg::kSaveButton);
        return seen + "|" + NoteOf(RecordAt(1100)) + "|" + dialog.GetText(NoteDlg::kNoteEdit);
    });
    ASSERT_TRUE(outcome);
    // The last field is empty because a save that succeeds clears the note box.
    EXPECT_EQ(*outcome, "save error|" + window.dvwPath + "|Gas|1|enabled|unchanged|*Gas|");
}

// ---- Stored note texts.

TEST_F(NoteDialogTest, StoreAppendsNotesOfThreeCharactersOrMore)
{
    // In field mode no star is put before the text, so "abc" is what gets stored and counted.
    window.acquisition.fieldMode = true;
    NoteDlg& dialog = Open();
    Load(dialog, 1100);
    dialog.Check(NoteDlg::kStoreCheck);
    Save(dialog, "abc", "1");
    // A stored note is its text, a space, then CR LF CR.
    EXPECT_EQ(data.ReadBytes("dvnotes.txt"), std::string("abc\x20\x0D\x0A\x0D"));
    // The box is cleared by the save, so storing has to be asked for again for the next note.
    EXPECT_FALSE(dialog.IsChecked(NoteDlg::kStoreCheck));

    Load(dialog, 1102);
    dialog.Check(NoteDlg::kStoreCheck);
    Save(dialog, "ab", "1");
    // Two characters are too few for the stored list but not for the record, which still takes the
    // note.
    EXPECT_EQ(NoteOf(RecordAt(1102)), "ab");
    EXPECT_EQ(data.ReadBytes("dvnotes.txt"), std::string("abc\x20\x0D\x0A\x0D"));
}

TEST_F(NoteDialogTest, StoredNotesAreOfferedAndPicked)
{
    data.WriteBytes("dvnotes.txt", "Trip gas \r\n\rConnection gas \r\n\r");
    NoteDlg& dialog = Open();
    ASSERT_EQ(dialog.GetCount(NoteDlg::kStoredNotes), 2);
    // The space before the line end stays part of the offered text, and so reaches the note box
    // when picked.
    EXPECT_EQ(dialog.GetString(NoteDlg::kStoredNotes, 1), "Connection gas ");
    Load(dialog, 1100);
    EXPECT_TRUE(dialog.IsEnabled(NoteDlg::kStoredNotes));
    auto* combo = qobject_cast<QComboBox*>(dialog.Control(NoteDlg::kStoredNotes));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    // Qt sends activated for a choice made by the user and not for setCurrentIndex, so the signal
    // is sent by hand.
    emit combo->activated(1);
    EXPECT_EQ(dialog.GetText(NoteDlg::kNoteEdit), "Connection gas ");
}

TEST_F(NoteDialogTest, AFailedStoreIsReported)
{
    window.acquisition.fieldMode = true;
    // A folder with the file's name makes opening it for writing fail, whatever rights the user
    // has.
    ASSERT_TRUE(sys::CreateFolders(data.File("dvnotes.txt")));
    NoteDlg& dialog = Open();
    Load(dialog, 1100);
    dialog.Check(NoteDlg::kStoreCheck);
    Save(dialog, "abc", "1");
    // The record is saved even though the stored list could not be written; the failure is shown
    // in a box of its own.
    EXPECT_EQ(NoteOf(RecordAt(1100)), "abc");
    EXPECT_EQ(CountBoxes("save error\ncannot open " + data.File("dvnotes.txt") + ": Is a directory"),
              1);
}

// ---- The dialog's place.

TEST_F(NoteDialogTest, DoneKeepsThePlaceInTheWellsOwnSettingsOnly)
{
    // Filled with another pattern than the well's settings, so a write to the wrong file or a copy
    // between the two shows.
    data.WriteBytes("default.cfg", std::string(kSettingsSize, '\x11'));
    NoteDlg& dialog = Open();
    dialog.Window()->move(300, 250);
    dialog.Press(NoteDlg::kDoneButton);
    // The dialog is gone from here on, and the reference above must not be used.
    EXPECT_EQ(window.noteDialog, nullptr);

    std::string expected(kSettingsSize, '\x5A');
    // Eight bytes may change: x 300 at 4710 and y 250 at 4714. Any other byte that differs from
    // the pattern fails the comparison.
    expected.replace(kPlaceOffset, 8, Int32Bytes(300) + Int32Bytes(250));
    EXPECT_EQ(folder.ReadBytes("well.cfg"), expected);
    EXPECT_EQ(data.ReadBytes("default.cfg"), std::string(kSettingsSize, '\x11'));
    // The window's settings in memory take the new place too, not just the file.
    EXPECT_EQ(Value(window.wellSettings.noteDialogPosition[0]), 300);
}

TEST_F(NoteDialogTest, OpensWhereItWasClosed)
{
    std::string settings(kSettingsSize, '\0');
    // Every other byte is zero, so the place found must come from these eight.
    settings.replace(kPlaceOffset, 8, Int32Bytes(400) + Int32Bytes(300));
    folder.WriteBytes("well.cfg", settings);
    NoteDlg& dialog = Open();
    EXPECT_EQ(dialog.Window()->pos().x(), 400);
    EXPECT_EQ(dialog.Window()->pos().y(), 300);
}

TEST_F(NoteDialogTest, WithoutAKeptPlaceItOpensOverTheRateTrackAtTheFoot)
{
    // A place of 0, 0 counts as none kept, so the dialog chooses its own.
    folder.WriteBytes("well.cfg", std::string(kSettingsSize, '\0'));
    NoteDlg& dialog = Open();
    EXPECT_EQ(dialog.Window()->pos().x(), window.rateTrackX);
    // The height with the window frame is taken off, so the frame's lower edge meets the foot of
    // the view.
    EXPECT_EQ(dialog.Window()->pos().y(), window.visibleBottomY - dialog.Window()->frameGeometry().height());
}

TEST_F(NoteDialogTest, EscapeClosesWithoutKeepingThePlace)
{
    NoteDlg& dialog = Open();
    dialog.Window()->move(300, 250);
    // The dialog has been moved but is left by cancel, so the settings file must keep its pattern,
    // the place included.
    dialog.Press(ui::IDCANCEL);
    EXPECT_EQ(window.noteDialog, nullptr);
    EXPECT_EQ(folder.ReadBytes("well.cfg"), std::string(kSettingsSize, '\x5A'));
}

} // namespace
