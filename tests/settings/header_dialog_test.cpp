// The well header dialog run by the Header command: what SAVE writes where, what it leaves,
// the K.B. rule, the site-profile variants and the header-stamp box.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <QImage>

#include "common/CommandIds.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/view/LogView.h"
#include "app/view/MainFrame.h"
#include "settings/HeaderDlg.h"
#include "settings/HeaderFields.h"
#include "support/files/RefusedWrites.h"
#include "HeaderFixture.h"

namespace {

using namespace header_control;

// Drives the well header dialog through the Header command and checks the result in the header
// file, the window, the page image, the settings file and the journal. A test opens a well,
// sometimes after storing a header, and hands RunHeader a step that fills edits and presses
// buttons. SAVE writes the edits and applies them but leaves the dialog open, so a step can look
// at the edits afterwards. The stamp box is different: its option reaches the window's settings
// without SAVE.
class HeaderDialog : public HeaderFixture {
protected:
    // Runs the Header command with one scripted step: it fills and presses what it likes; the
    // dialog is closed after it.
    void RunHeader(const std::function<void(ui::Dialog&)>& step)
    {
        dialogs.Script([step](ui::Dialog& d) {
            step(d);
            // Pressing Cancel on a dialog that has already ended is avoided; for one still open it
            // lets the command return.
            if (!d.Ended())
                d.Press(ui::IDCANCEL);
        });
        window->EvCommand(kCmHeader);
    }
};

// Ties one edit to its byte offset in the stored header, so a field that moves or two swapped
// edits show up as a wrong text at that offset.
struct FieldPlace {
    int control;
    std::size_t offset;
    const char* typed;
};

// Where every edit of the dialog lands in the 1966-byte header.
constexpr FieldPlace kFieldPlaces[] = {
    {102, 0, "COMPANY TEXT"},   {103, 80, "WELL TEXT"},    {104, 160, "FIELD TEXT"},
    {105, 190, "COUNTY TEXT"},  {106, 220, "STATE TEXT"},  {107, 250, "LOCATION ONE"},
    {108, 330, "LOCATION TWO"}, {114, 410, "1/2/25"},      {112, 430, "2/3/25"},
    {113, 450, "3/4/25"},       {110, 470, "8100"},        {1101, 490, "9000"},
    {109, 510, "1250"},         {111, 540, "1268"},     {1301, 570, "API 42-123"},
    {117, 600, "LOGGER ONE"},   {1302, 680, "LOGGER TWO"}, {116, 760, "UNIT 7"},
    {115, 790, "RIG 12"},       {120, 870, "GEOLOGIST"},   {119, 890, "FILE.DVW"},
    {1280, 940, "JOB 44"},      {1287, 1854, "LOG TYPE X"}, {1281, 1890, "ENGINEER X"},
    {118, 1920, "12.5"},
};

TEST_F(HeaderDialog, SaveWritesEveryEditAtItsPlaceCutToTheFieldWithItsZero)
{
    Open(68); // the profile that shows every edit
    RunHeader([](ui::Dialog& d) {
        // Each text is different, so an edit stored in another edit's place cannot pass.
        for (const FieldPlace& place : kFieldPlaces)
            d.SetText(place.control, place.typed);
        d.Press(HeaderDlg::kSave);
    });
    // The file is exactly one header record long, with nothing before or after it.
    ASSERT_EQ(HeaderBytes().size(), sizeof(WELLHEADER));
    for (const FieldPlace& place : kFieldPlaces)
        EXPECT_EQ(StoredText(place.offset), place.typed) << "control " << place.control;

    RunHeader([](ui::Dialog& d) {
        d.SetText(kCompany, std::string(100, 'C'));
        // The field holds 11 characters and a zero, so the text is cut after "12345.67890",
        // without rounding.
        d.SetText(kOffsetElogKb, "12345.678901234");
        d.Press(HeaderDlg::kSave);
    });
    const std::string bytes = HeaderBytes();
    EXPECT_EQ(StoredText(0), std::string(79, 'C'));
    EXPECT_EQ(bytes[79], '\0');
    EXPECT_EQ(StoredText(1920), "12345.67890") << "the offset e-log KB is 12 bytes wide";
    EXPECT_EQ(bytes[1931], '\0');
}

TEST_F(HeaderDialog, TheCasingBlockAndEveryByteNoEditOwnsSurviveSaves)
{
    WELLHEADER header = SampleHeader();
    auto* raw = reinterpret_cast<unsigned char*>(&header);
    // Fills the bytes between the file number, which ends at 940 + 16 = 956, and the phone numbers
    // at 1854. The value changes from byte to byte, so a block that is shifted and not just
    // overwritten is noticed too.
    for (std::size_t i = 956; i < 1854; ++i)
        raw[i] = static_cast<unsigned char>(i * 7 + 1);
    // The offset e-log KB starts at 1920 and takes 12 bytes, so 1932 is the first byte after the
    // last edit.
    for (std::size_t i = 1932; i < sizeof(WELLHEADER); ++i)
        raw[i] = 0xA5;
    StoreHeader(header);
    const std::string before = HeaderBytes();
    Open();
    // Three saves in a row, because each one reads back what the one before wrote; a loss that
    // builds up would show here.
    for (const char* company : {"First Co", "Second Co", "Third Co"}) {
        RunHeader([company](ui::Dialog& d) {
            d.SetText(kCompany, company);
            d.Press(HeaderDlg::kSave);
        });
    }
    const std::string after = HeaderBytes();
    EXPECT_EQ(StoredText(0), "Third Co");
    // The second argument of substr is a length, hence the subtraction.
    EXPECT_EQ(after.substr(956, 1854 - 956), before.substr(956, 1854 - 956));
    EXPECT_EQ(after.substr(1932), before.substr(1932));
}

TEST_F(HeaderDialog, CloseWithoutSaveWritesNothing)
{
    StoreHeader(SampleHeader());
    const std::string before = HeaderBytes();
    Open();
    // The step presses nothing, so RunHeader cancels the dialog with the typed text still in it.
    RunHeader([](ui::Dialog& d) { d.SetText(kCompany, "Typed But Not Saved"); });
    EXPECT_EQ(HeaderBytes(), before);
    EXPECT_EQ(dialogs.Captions(), std::vector<std::string>{"DREVANO HEADER INFORMATION"});
    const std::string journal = DataJournal();
    EXPECT_NE(journal.find("View Header at  9120"), std::string::npos) << journal;
    EXPECT_NE(journal.find("Close Header at  9120"), std::string::npos) << journal;
}

TEST_F(HeaderDialog, WithoutAHeaderFileSaveCreatesIt)
{
    Open();
    // Opening the well must not create the header, or the test would not show that SAVE does.
    ASSERT_FALSE(temp_.Exists(kHeaderFile));
    RunHeader([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(kCompany), "");
        d.SetText(kCompany, "New Operator");
        d.Press(HeaderDlg::kSave);
    });
    EXPECT_EQ(StoredText(0), "New Operator");
}

// One pair of typed elevations with the text the header must hold and the number the window must
// take from it.
struct KellyBushingCase {
    const char* groundLevel;
    const char* kellyBushing;
    const char* stored;
    float elevation;
};

TEST_F(HeaderDialog, AKellyBushingBelowTheGroundIsTakenForTheHeightAboveItOrDropped)
{
    // A positive K.B. below the ground level is a height above it when under 50, and is dropped
    // from 50 on. So 49.5 over 3500 gives 3549.50, while 50 and 60 give 0.00. A K.B. above the
    // ground, such as 3600, stays as typed without added decimals, and so does a plain 0.
    constexpr KellyBushingCase kCases[] = {
        {"3500", "18", "3518.00", 3518.0f},
        {"3500", "60", "0.00", 0.0f},
        {"3500", "3600", "3600", 3600.0f},
        {"3,500 ft", "25'", "3525.00", 3525.0f},
        // Below sea level a K.B. is an elevation, whatever the G.L.: it stays as typed.
        {"", "-25", "-25", -25.0f},
        {"-10", "-25", "-25", -25.0f},
        {"3500", "-25", "-25", -25.0f},
        {"-40", "-25", "-25", -25.0f},
        // Without a G.L. a K.B. has no ground to stand on.
        {"", "25", "25", 25.0f},
        {"3500", "0", "0", 0.0f},
        {"3500", "49.5", "3549.50", 3549.5f},
        {"3500", "50", "0.00", 0.0f},
    };
    Open();
    // The cases share one window and one header file, so both edits are set every time; otherwise
    // a value from the previous case would still be there.
    for (const KellyBushingCase& c : kCases) {
        RunHeader([&c](ui::Dialog& d) {
            d.SetText(kGroundLevel, c.groundLevel);
            d.SetText(kKellyBushing, c.kellyBushing);
            d.Press(HeaderDlg::kSave);
            // Works because SAVE leaves the dialog open; the corrected elevation is put back into
            // the edit.
            EXPECT_EQ(d.GetText(kKellyBushing), c.stored) << "the edit shows what was stored";
        });
        EXPECT_EQ(StoredText(540), c.stored) << c.kellyBushing;
        EXPECT_FLOAT_EQ(window->kbElevation, c.elevation) << c.kellyBushing;
    }
}

TEST_F(HeaderDialog, SaveAppliesTheHeaderToTheWindow)
{
    Open();
    RunHeader([](ui::Dialog& d) {
        // Line breaks are taken out without a space in their place, which is why the result is
        // "LineBreak Oil". A lone line feed, as in the well name below, goes the same way.
        d.SetText(kCompany, "Line\r\nBreak Oil");
        d.SetText(kWell, "State 4\n-9");
        d.SetText(kOffsetElogKb, "1,210.5");
        // The foot mark ends the number, so the window gets 8600, a depth inside the open well.
        d.SetText(kStartDepth, "8600'");
        d.Press(HeaderDlg::kSave);
    });
    EXPECT_EQ(StoredText(0), "LineBreak Oil");
    EXPECT_EQ(StoredText(80), "State 4-9");
    EXPECT_EQ(window->operatorText, "LineBreak Oil");
    EXPECT_EQ(window->captionText, "State 4-9");
    EXPECT_EQ(window->windowTitle, "Drevano    State 4-9");
    EXPECT_FLOAT_EQ(window->offsetElogKb, 1210.5f);
    EXPECT_EQ(window->headerDepth, 8600);
}

// The log heading a sideways scroll shows comes from the page image: after SAVE the idle work
// composes it again, so it carries the K.B. just saved, as a window opened on the saved well does.
TEST_F(HeaderDialog, ASavedKbReachesTheHeadingOfThePageImage)
{
    // Copies the rows above logTopY pixel by pixel into a QImage, so that two headings can be
    // compared with one ==.
    const auto headingOf = [](LogWindow& w) {
        QImage band(w.pageImage.Width(), w.logTopY, QImage::Format_RGB32);
        for (int32_t y = 0; y < band.height(); ++y)
            for (int32_t x = 0; x < band.width(); ++x)
                band.setPixel(x, y, w.pageImage.Pixel(x, y));
        return band;
    };
    // Brings a window to a composed page image: the frame gets a fixed size, grab() makes the view
    // paint, and then the pending render is done by the idle work. Both windows go through the
    // same steps at the same size, otherwise their headings could differ for reasons other than
    // the K.B.
    const auto shown = [](LogWindow& w, MainFrame& frame) {
        frame.resize(700, 600);
        auto* view = frame.findChild<LogView*>();
        EXPECT_NE(view, nullptr);
        if (view)
            (void)view->grab();
        w.renderPending = true;
        EXPECT_TRUE(w.IdleAction(0));
    };
    Open();
    {
        MainFrame frame(*window);
        shown(*window, frame);
        const QImage before = headingOf(*window);
        RunHeader([](ui::Dialog& d) {
            d.SetText(kKellyBushing, "12.5");
            d.Press(HeaderDlg::kSave);
        });
        EXPECT_FLOAT_EQ(window->kbElevation, 12.5f);
        // Unlike in shown, renderPending is not set by the test here, so the request for the work
        // has to come from the save.
        EXPECT_TRUE(window->IdleAction(0)) << "the idle work composes the page image again";
        const QImage saved = headingOf(*window);
        // Without this check the comparison further down could pass with a heading that never
        // shows the K.B.
        EXPECT_NE(saved, before);

        // A second window on the same well knows the K.B. only from the files, so equal headings
        // show that the running window was brought fully up to date.
        auto reopened = OpenWindow();
        ASSERT_EQ(reopened->OpenWell(WellPath("w.dvw")), 1);
        MainFrame again(*reopened);
        shown(*reopened, again);
        EXPECT_FLOAT_EQ(reopened->kbElevation, 12.5f);
        EXPECT_EQ(saved, headingOf(*reopened));
        // Both bars are released while the two frames still exist; the frames are destroyed at the
        // closing brace just below.
        reopened->quickViewBar.reset();
        window->quickViewBar.reset();
    }
}

TEST_F(HeaderDialog, AFieldTheProfileHidesKeepsWhatTheHeaderHolds)
{
    StoreHeader(SampleHeader());
    Open(); // neither the phone numbers nor the file number are shown here
    RunHeader([](ui::Dialog& d) {
        EXPECT_FALSE(d.IsVisible(kPhoneNumbers));
        EXPECT_FALSE(d.IsVisible(kFileNumber));
        // SAVE runs with both edits hidden, and the stored texts must come through neither emptied
        // nor replaced.
        d.Press(HeaderDlg::kSave);
    });
    EXPECT_EQ(StoredText(1854), "555-0100");
    EXPECT_EQ(StoredText(940), "J-17");
}

// One control under one profile: whether it is shown and, where text is given, what it says.
struct VariantCase {
    uint16_t profile;
    int control;
    bool visible;
    const char* text; // nullptr: not checked
};

TEST_F(HeaderDialog, TheSiteProfileSelectsLabelsAndEdits)
{
    // The same control appears under several profiles. The edit at 1854 is labelled LOG TYPE under
    // 23 and its label is hidden under 1; the engineer label reads INSTRUMENT ID under 21 but
    // ENGINEER under 1.
    constexpr VariantCase kCases[] = {
        {23, HeaderDlg::kPhoneNumbersLabel, true, "LOG TYPE"},
        {23, kPhoneNumbers, true, nullptr},
        {23, kFileNumber, false, nullptr},
        {68, kFileNumber, true, nullptr},
        {68, HeaderDlg::kFileNumberLabel, true, "JOB NO."},
        {68, kPhoneNumbers, true, nullptr},
        {21, kEngineerLabel, true, "INSTRUMENT ID"},
        {1, kEngineerLabel, true, "ENGINEER"},
        {1, kEngineer, true, nullptr},
        {1, HeaderDlg::kPhoneNumbersLabel, false, nullptr},
        {1, kNarrowFormat, false, nullptr},
    };
    for (const VariantCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << " control " << c.control);
        // A fresh window for each case, as the profile is given when the well is opened.
        Open(c.profile);
        RunHeader([&c](ui::Dialog& d) {
            EXPECT_EQ(d.IsVisible(c.control), c.visible);
            if (c.text) {
                EXPECT_EQ(d.GetText(c.control), c.text);
            }
            EXPECT_TRUE(d.IsChecked(kNarrowFormat)) << "the narrow format is always asked for";
            EXPECT_FALSE(d.IsEnabled(kUniqueId));
        });
    }
}

TEST_F(HeaderDialog, TheStampBoxFollowsDrillingModeAndTheProfile)
{
    // The option before and after the command, with the state of the box in between.
    struct StampCase {
        uint16_t profile;
        bool drilling;
        uint8_t optionBefore;
        bool visible, checked, enabled;
        uint8_t optionAfter;
    };
    // Outside drilling the box is hidden and a set option is cleared: 1 becomes 0. While drilling
    // the box shows the option, except under profile 37, where it is checked and disabled and 0
    // becomes 1. The step presses nothing, so these changes come without SAVE.
    constexpr StampCase kCases[] = {
        {1, false, 1, false, false, true, 0},
        {1, true, 1, true, true, true, 1},
        {1, true, 0, true, false, true, 0},
        {37, true, 0, true, true, false, 1},
    };
    for (const StampCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << " drilling " << c.drilling);
        LogWindow& w = Open(c.profile);
        w.drillingMode = c.drilling;
        w.openedSettings.headerStampOption = c.optionBefore;
        RunHeader([&c](ui::Dialog& d) {
            EXPECT_EQ(d.IsVisible(kStampOption), c.visible);
            EXPECT_EQ(d.IsVisible(kStampLabel), c.visible);
            EXPECT_EQ(d.IsChecked(kStampOption), c.checked);
            EXPECT_EQ(d.IsEnabled(kStampOption), c.enabled);
        });
        EXPECT_EQ(w.openedSettings.headerStampOption, c.optionAfter);
    }
}

TEST_F(HeaderDialog, TheStampOptionFollowsTheBoxIntoTheSettingsTheWindowStores)
{
    LogWindow& w = Open();
    w.drillingMode = true;
    for (const uint8_t wanted : {uint8_t{1}, uint8_t{0}}) {
        // Starts from the opposite value, so that a single press on the box leads to the wanted
        // one.
        w.openedSettings.headerStampOption = wanted ? 0 : 1;
        RunHeader([](ui::Dialog& d) { d.Press(kStampOption); });
        EXPECT_EQ(w.openedSettings.headerStampOption, wanted);
        // The command changes the settings in memory; this call is what puts them into the first
        // record of w.cfg, read back below.
        w.SaveWindowSettings();
        EXPECT_EQ(temp_.ReadRecords<WELLSETTINGS>("wells/w.cfg").at(0).headerStampOption,
                  wanted);
    }
}

TEST_F(HeaderDialog, AnEditorHoldingTheWindowGetsABeepAndNoDialog)
{
    LogWindow& w = Open();
    // Stands for another editor being open on the window. No script is queued, since no dialog may
    // appear.
    w.entryDialogOpen = true;
    w.EvCommand(kCmHeader);
    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_TRUE(dialogs.Captions().empty());
}

TEST_F(HeaderDialog, ASaveTheFolderRefusesLeavesTheWindowAsTheFileSaysAndTheDialogOpen)
{
    StoreHeader(SampleHeader());
    // The typed company matches this row, so applying the edits in spite of the failed write would
    // change the logo index from 0 to 4.
    SetPresetValue("ROW 1", "NEW OPERATOR");
    SetPresetValue("ROW 1 LOGO", "4");
    LogWindow& w = Open();
    const float kbBefore = w.kbElevation;
    constexpr std::int64_t kSmallerThanTheHeader = 1000;
    // The limit of 1000 bytes is below the header's 1966, so the write cannot complete. The
    // results come back as one string and are compared outside the call.
    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp_.File("wells"), kSmallerThanTheHeader, [&] {
            bool stayedOpen = false;
            RunHeader([&](ui::Dialog& d) {
                d.SetText(kCompany, "New Operator");
                d.SetText(kKellyBushing, "4000");
                d.Press(HeaderDlg::kSave);
                // Taken inside the step, because RunHeader cancels the dialog as soon as the step
                // returns.
                stayedOpen = !d.Ended() && d.GetText(kCompany) == "New Operator";
            });
            // Five parts in order: dialog state, operator, 1 if the K.B. is unchanged, logo index,
            // and the number of message boxes. The expected "open|Acme Drilling|1|0|1" therefore
            // means nothing was applied and one message was shown.
            return std::string(stayedOpen ? "open" : "closed") + "|" + w.operatorText + "|" +
                   std::to_string(w.kbElevation == kbBefore) + "|" +
                   std::to_string(w.operatorLogoIndex) + "|" +
                   std::to_string(boxes_.Boxes().size());
        });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "open|Acme Drilling|1|0|1");
    EXPECT_EQ(StoredText(0), "Acme Drilling");
}

} // namespace
