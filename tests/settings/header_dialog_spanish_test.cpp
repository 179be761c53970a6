// The Spanish header dialog of site profile 153: its transfer copy, OK and Cancel.
#include <gtest/gtest.h>

#include <string>

#include "common/CommandIds.h"
#include "settings/HeaderFields.h"
#include "support/files/RefusedWrites.h"
#include "HeaderFixture.h"

namespace {

using namespace header_control;

// Runs the Header command under profile 153 through a scripted dialog, then compares the header
// file, the window and the journal with what was typed. Each test stores a header or leaves it
// out, opens the well, and only then runs the command, because the script has to be queued before
// the command opens the dialog. OK writes the edits and applies them to the window; Cancel, or a
// write that fails, leaves both as they were.
constexpr uint16_t kSpanishProfile = 153;

class SpanishHeaderDialog : public HeaderFixture {
protected:
    // The step has to press OK or Cancel itself, since nothing here closes the dialog after it.
    void RunHeader(const std::function<void(ui::Dialog&)>& step)
    {
        dialogs.Script(step);
        window->EvCommand(kCmHeader);
    }
};

TEST_F(SpanishHeaderDialog, OkWritesTheEditsWithTheWellsOwnFileNameAndAppliesThem)
{
    StoreHeader(SampleHeader());
    Open(kSpanishProfile);
    RunHeader([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(kFileName), "w.dvw");
        EXPECT_TRUE(d.IsVisible(kEngineer));
        EXPECT_FALSE(d.IsVisible(kNarrowFormat));
        // The box is hidden under this profile but still checked, so visibility and state are
        // tested apart.
        EXPECT_TRUE(d.IsChecked(kNarrowFormat));
        d.SetText(kFileName, "OTRO.NOMBRE");
        d.SetText(kWell, "Pozo\r\n 7");
        d.SetText(kGroundLevel, "3500");
        d.SetText(kKellyBushing, "18");
        // The comma is skipped when the number is read: "3,490" gives 3490.
        d.SetText(kOffsetElogKb, "3,490");
        d.Press(ui::IDOK);
    });
    EXPECT_EQ(dialogs.Captions(), std::vector<std::string>{"DREVANO HEADER INFORMATION"});
    // The typed OTRO.NOMBRE is replaced by the name of the open well file.
    EXPECT_EQ(StoredText(890), "w.dvw");
    EXPECT_EQ(StoredText(80), "Pozo 7");
    // 18 is less than the ground level, so it counts as a height above it: 3500 + 18 = 3518.00.
    EXPECT_EQ(StoredText(540), "3518.00");
    EXPECT_EQ(StoredText(0), "Acme Drilling");
    EXPECT_FLOAT_EQ(window->kbElevation, 3518.0f);
    EXPECT_FLOAT_EQ(window->offsetElogKb, 3490.0f);
    EXPECT_EQ(window->captionText, "Pozo 7");
    EXPECT_EQ(window->operatorText, "Acme Drilling");
    const std::string journal = DataJournal();
    EXPECT_NE(journal.find("Save Header at  9120"), std::string::npos) << journal;
    EXPECT_NE(journal.find("Close Header at  9120"), std::string::npos) << journal;
}

TEST_F(SpanishHeaderDialog, CancelWritesNothing)
{
    StoreHeader(SampleHeader());
    const std::string before = HeaderBytes();
    Open(kSpanishProfile);
    RunHeader([](ui::Dialog& d) {
        d.SetText(kCompany, "Cambiada");
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(HeaderBytes(), before);
    EXPECT_EQ(window->operatorText, "Acme Drilling");
    EXPECT_EQ(DataJournal().find("Save Header"), std::string::npos);
}

TEST_F(SpanishHeaderDialog, AFieldFilledToItsLastByteComesBackWithItsZero)
{
    WELLHEADER header = SampleHeader();
    std::memset(header.company, 'X', sizeof(header.company)); // no zero in the field at all
    std::memset(header.geologist, 'G', sizeof(header.geologist));
    StoreHeader(header);
    Open(kSpanishProfile);
    RunHeader([](ui::Dialog& d) { d.Press(ui::IDOK); });
    const std::string bytes = HeaderBytes();
    // Company has 80 bytes and the last one is given to the zero, so 79 of the 80 X's remain;
    // geologist keeps 19 of 20 in the same way.
    EXPECT_EQ(StoredText(0), std::string(79, 'X'));
    EXPECT_EQ(StoredText(870), std::string(19, 'G'));
    EXPECT_EQ(StoredText(80), "Federal 1-22") << "the next field is its own";
}

TEST_F(SpanishHeaderDialog, OutsideDrillingTheStampBoxGoesAndTheOptionIsOff)
{
    LogWindow& w = Open(kSpanishProfile);
    // Starts at 1 so that the 0 checked at the end has to come from the command, even though the
    // dialog is cancelled.
    w.openedSettings.headerStampOption = 1;
    RunHeader([](ui::Dialog& d) {
        EXPECT_FALSE(d.IsVisible(kStampOption));
        EXPECT_FALSE(d.IsVisible(kStampLabel));
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(w.openedSettings.headerStampOption, 0);
}

TEST_F(SpanishHeaderDialog, AnOkTheFolderRefusesKeepsTheDialogOpenWithWhatWasTyped)
{
    StoreHeader(SampleHeader());
    LogWindow& w = Open(kSpanishProfile);
    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp_.File("wells"), 1000, [&] {
            std::string seen;
            RunHeader([&](ui::Dialog& d) {
                d.SetText(kCompany, "Nueva");
                d.Press(ui::IDOK);
                // Read before Cancel is pressed, while the dialog can still show whether OK ended
                // it and whether the typed company survived.
                seen = (d.Ended() ? "closed|" : "open|") + d.GetText(kCompany);
                d.Press(ui::IDCANCEL);
            });
            return seen + "|" + w.operatorText;
        });
    ASSERT_TRUE(outcome);
    // Dialog still open, typed text kept, and the window still on the stored operator.
    EXPECT_EQ(*outcome, "open|Nueva|Acme Drilling");
}

} // namespace
