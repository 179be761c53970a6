// New Well File and Plug Back: the dialog's checks and the files the two creators leave.
#include "WellFileCommandsFixture.h"

#include <QLineEdit>
#include <cstddef>
#include <cstring>

#include "app/shell/NewFileDlg.h"
#include "app/shell/NewWellFiles.h"
#include "wellfile/records/CURVERECORD.h"
#include "drilling/Driller.h"
#include "wellfile/companions/DVMEMO.h"
#include "platform/sys/FileSearch.h"
#include "wellfile/companions/REPORT.h"
#include "wellfile/companions/REPORTEX.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "support/PackedValue.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/settings/WELLHEADER.h"
#include "support/wells/HeaderFile.h"

namespace {

using D = NewFileDlg;

// Copies the bytes out because file offsets needn't be aligned for T; offset 405, for one, is odd.
// Nothing checks the bounds: offset + sizeof(T) must not pass the end of bytes, which is why
// callers check the size first or use offsets inside a known struct.
template <class T>
T At(const std::string& bytes, std::size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Types a name and a depth into the dialog and presses Create.
ui::ScriptedDialogHost::Step Create(std::string name, std::string depth)
{
    // The step runs later, when a command opens the dialog, so it holds its own copies of both
    // texts; references would dangle once Create returns.
    return [name, depth](ui::Dialog& d) {
        d.SetText(D::kNameEdit, name);
        d.SetText(D::kDepthEdit, depth);
        d.Press(ui::IDOK);
    };
}

void Cancel(ui::Dialog& d) { d.Press(ui::IDCANCEL); }

// Types text (UTF-8) into an edit as the user does, letters outside the code page and all.
void Type(ui::Dialog& d, int id, const std::string& text)
{
    // The cast gives null for any control that isn't a line edit, so id must name one.
    qobject_cast<QLineEdit*>(d.Control(id))->setText(QString::fromUtf8(text));
}

using NewWell = WellFileCommandsFixture;

// `typed` is the text as entered; first and last are the depths of the record file's first and
// last records.
struct StartCase {
    const char* typed;
    int32_t first;
    int32_t last;
};

class NewWellDepths : public WellFileCommandsFixture,
                      public ::testing::WithParamInterface<StartCase> {};

TEST_P(NewWellDepths, TheRecordFileRunsFromFiftyFeetAboveTheStart)
{
    const StartCase& c = GetParam();
    auto window = WindowWith(MakeWell("previous", 1000, 1100));
    dialogs_.Script(Create("fresh well", c.typed));

    window->CmFileNew();

    const auto records = temp_.ReadRecords<RECORD>("program/fresh_well.dvw");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().depth, c.first);
    EXPECT_EQ(records.back().depth, c.last);
    // Records lie 2 ft apart with both ends included: 10 to 60 makes 50 / 2 + 1 = 26.
    EXPECT_EQ(records.size(), static_cast<std::size_t>((c.last - c.first) / 2 + 1));
    EXPECT_EQ(window->dvwPath, DataFile("fresh_well.dvw"));
}

// Typing 12 gives the same file as 60, so a start too shallow for the fifty feet above it is moved
// down to 60. 1003 is odd and ends at 1002; with the first record at 950 that makes 52 / 2 + 1 =
// 27 records.
INSTANTIATE_TEST_SUITE_P(Cases, NewWellDepths,
                         ::testing::Values(StartCase{"60", 10, 60}, StartCase{"12", 10, 60},
                                           StartCase{"1003", 950, 1002}));

// The bytes the new well's record file is written with, before any opening repairs it.
TEST(NewWellRecords, AreBlankRecordsWithTheChosenScales)
{
    // The start depth is 60 and the chosen scales are 2 and 3; they come back at offsets 98 and
    // 100 of each blank record.
    const NEWFILEPARAMS params{"/wells/fresh.dvw", 60, 2, 3, false, false};
    const NewWellTraits traits{1, 0, false, 0x00FF00, 3, 14, 2026};
    const std::vector<RECORD> records = BuildNewWellRecords(params, WELLSETTINGS{}, traits);
    ASSERT_EQ(records.size(), 26u);
    const auto bytes = std::as_bytes(std::span<const RECORD>(records));
    // The records are viewed as one run of bytes, so the offsets below are positions in the file
    // and a shifted field shows up even when the code reading it shifts too.
    const std::string dvw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Field checks use record 1 because record 0 carries the size mark and the date in places
    // where an ordinary record holds other values, such as 0.01 at offset 12.
    const std::size_t second = sizeof(RECORD);

    EXPECT_EQ(At<int32_t>(dvw, 0), 10);
    // Record 25 is the last of the 26: 10 + 25 * 2 = 60.
    EXPECT_EQ(At<int32_t>(dvw, 25 * second), 60);
    EXPECT_EQ(At<float>(dvw, 12), 416.0F) << "record 0 marks the record size";
    EXPECT_EQ(At<uint16_t>(dvw, 22), 3);
    EXPECT_EQ(At<uint16_t>(dvw, 24), 14);
    EXPECT_EQ(At<uint16_t>(dvw, 26), 2026);
    for (std::size_t offset : {4, 8, 12})
        EXPECT_EQ(At<float>(dvw, second + offset), 0.01F) << offset;
    // Read as a C string, so the text must end in a zero byte inside its field.
    EXPECT_EQ(std::string(dvw.data() + second + 108), "100bl");
    EXPECT_EQ(At<int32_t>(dvw, second + 264), -1) << "no shale sample";
    EXPECT_EQ(At<int32_t>(dvw, second + 218), -1) << "no accessory";
    for (std::size_t offset : {68, 72, 76, 80, 84, 88, 92, 332})
        EXPECT_EQ(At<float>(dvw, second + offset), 100.0F) << offset;
    EXPECT_EQ(At<uint16_t>(dvw, second + 98), 2);
    EXPECT_EQ(At<uint16_t>(dvw, second + 100), 3);
    EXPECT_EQ(At<uint16_t>(dvw, second + 260), 1);
    EXPECT_EQ(At<uint16_t>(dvw, second + 262), 1);
    EXPECT_EQ(At<uint32_t>(dvw, second + 405), 0x00FF00u) << "the window's HD/CA colour";
}

TEST(NewWellRecords, ProfilesSeventeenAndOneThirtySixHalveTheTotalGasFactor)
{
    const NEWFILEPARAMS params{"/wells/fresh.dvw", 60, 1, 1, false, false};
    WELLSETTINGS templ;
    // Only the profile is given, and the other traits keep their defaults. Profile 17 brings the
    // factor from 100 to 50 as long as the template's gas system is left at its default.
    EXPECT_EQ(BuildNewWellRecords(params, templ, {17}).back().totalGasTestFactor, 50.0F);
    templ.gasSystem = 10; // WITS sets its own factors
    EXPECT_EQ(BuildNewWellRecords(params, templ, {17}).back().totalGasTestFactor, 100.0F);
    EXPECT_EQ(BuildNewWellRecords(params, WELLSETTINGS{}, {1}).back().totalGasTestFactor, 100.0F);
}

// One call of ApplyNewWellSettings and the 32-bit values expected afterwards at given byte offsets
// of the settings.
struct SettingsCase {
    NewWellKind kind;
    uint16_t profile;
    std::vector<std::pair<std::size_t, int32_t>> ints; // offset, value after the change
};

class NewWellSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(NewWellSettings, ClearWhatBelongsToThePreviousWell)
{
    const SettingsCase& c = GetParam();
    WELLSETTINGS settings;
    // Every byte starts as 0x55, so a field that was set to zero can be told from one that was
    // never touched; a default-built struct could already hold the zeros. The cast to void* marks
    // the overwrite of a class object as intended.
    std::memset(static_cast<void*>(&settings), 0x55, sizeof settings);

    ApplyNewWellSettings(settings, c.kind, c.profile, false);

    std::string bytes(reinterpret_cast<const char*>(&settings), sizeof settings);
    for (const auto& [offset, value] : c.ints)
        EXPECT_EQ(At<int32_t>(bytes, offset), value) << "offset " << offset;
    // Both ends are included, 3222 bytes in all, and the range must be zero for a plug-back as
    // well as for a new well. ASSERT stops at the first bad byte instead of reporting thousands.
    for (std::size_t offset = 120; offset <= 3341; ++offset)
        ASSERT_EQ(bytes[offset], 0) << "curve and offset-well bytes, offset " << offset;
}

// Four fill bytes of 0x55 read as one int32_t.
constexpr int32_t kUntouched = 0x55555555;

// The two new wells differ by profile: offset 3382 gets 3 under profile 12 but 4 under profile 1,
// and offset 5013 holds the profile itself. The plug-back clears offsets 66 and 3378 but leaves 0,
// 4548 and 5013 as they were, since it carries on an existing well.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewWellSettings,
    ::testing::Values(
        SettingsCase{NewWellKind::NewWell, 12,
                     {{0, 1}, {66, 0}, {4548, 0}, {5013, 12}, {3382, 3}, {3947, 1}, {86, 0}}},
        SettingsCase{NewWellKind::NewWell, 1, {{0, 1}, {3382, 4}, {3947, 0}, {5013, 1}}},
        SettingsCase{NewWellKind::PlugBack, 12,
                     {{0, kUntouched}, {66, 0}, {3378, 0}, {4548, kUntouched},
                      {5013, kUntouched}}}));

TEST_F(NewWell, TheSettingsAreThoseOfAFreshWell)
{
    auto window = WindowWith(MakeWell("previous", 1000, 1100));
    dialogs_.Script(Create("fresh", "60"));

    window->CmFileNew();

    EXPECT_TRUE(temp_.Exists("program/fresh.dvx"));
    EXPECT_EQ(temp_.ReadRecords<RECORD>("program/fresh.dvw").size(), 26u);
    const std::string cfg = temp_.ReadBytes("program/fresh.cfg");
    // An exact size also makes the offsets read below valid.
    ASSERT_EQ(cfg.size(), sizeof(WELLSETTINGS));
    EXPECT_EQ(At<int32_t>(cfg, 4548), 0);
    EXPECT_EQ(At<int32_t>(cfg, 5013), window->siteProfile);
    EXPECT_EQ(std::string(cfg.data() + 3645), "C:\\");
}

TEST_F(NewWell, ThePreviousWellIsMovedIntoItsArchiveFolder)
{
    const std::string previous = MakeWell("previous", 1000, 1100);
    temp_.WriteBytes("wells/previous.hdr", HeaderFileBytes("header"));
    auto window = WindowWith(previous);
    std::string notice;
    // The notice is read before Create presses OK, while the dialog is still open. Create builds a
    // step, and the second pair of parentheses runs it at once on the same dialog.
    dialogs_.Script([&notice](ui::Dialog& d) {
        notice = d.GetText(D::kArchiveNotice);
        Create("fresh", "60")(d);
    });

    window->CmFileNew();

    EXPECT_EQ(notice, "THE CURRENT FILE, previous.dvw\nWILL BE ARCHIVED IN THE\n" +
                          DataFile("archives/previous") + " FOLDER\n");
    // The well must be gone from its own folder yet present twice elsewhere: in its archive folder
    // together with its header, and in DELETED.
    EXPECT_FALSE(sys::Exists(previous));
    EXPECT_TRUE(sys::Exists(DataFile("archives/previous/previous.dvw")));
    EXPECT_EQ(temp_.ReadBytes("program/archives/previous/previous.hdr"), HeaderFileBytes("header"));
    EXPECT_TRUE(sys::Exists(DataFile("DELETED/previous.dvw")));
}

TEST_F(NewWell, ANewWellThatCannotBeWrittenLeavesThePreviousWellOpenAndInPlace)
{
    const std::string previous = MakeWell("previous", 1000, 1100);
    auto window = WindowWith(previous);
    // The folder doesn't exist, so the record file can't be created there. The call goes past the
    // dialog, straight to the step that archives and creates.
    NEWFILEPARAMS params{temp_.File("no-such-folder/fresh.dvw"), 60, 1, 1, false, false};
    WELLSETTINGS templ;

    // 0 reports failure. A caller may then go on with the previous well, because it is still open,
    // still in its folder and not in the archive.
    EXPECT_EQ(window->ArchiveAndCreateWellFile(params, templ), 0);

    EXPECT_TRUE(sys::Exists(previous));
    EXPECT_EQ(window->dvwPath, previous);
    EXPECT_FALSE(sys::Exists(DataFile("archives/previous/previous.dvw")));
}

// The dialog cancelled leaves the open well as it was: its e-log curves stay loaded.
TEST_F(NewWell, ACancelledNewOrPlugBackKeepsTheWellsCurves)
{
    // Index and depth agree: 1101 records run from 0 to 1100, the well's last depth.
    std::vector<CURVERECORD> curves(1101);
    for (std::size_t d = 0; d < curves.size(); ++d) {
        curves[d].values[0] = static_cast<float>(d);
        curves[d].values[1] = 50;
    }
    // The curve file shares the well's base name and must be there before the window opens the
    // well, because opening is what loads it.
    temp_.WriteRecords<CURVERECORD>("wells/base.dvc", curves);
    auto window = WindowWith(MakeWell("base", 1000, 1100));
    ASSERT_NE(window->curves.get(), nullptr) << window->curvePath;

    // Both commands run on the same window, so the second pass also shows that the first cancel
    // left nothing behind that would drop the curves later.
    for (const int mode : {D::kNewWell, D::kPlugBack}) {
        dialogs_.Script(Cancel);
        if (mode == D::kPlugBack)
            window->CmPlugBack();
        else
            window->CmFileNew();
        EXPECT_NE(window->curves.get(), nullptr) << mode;
        EXPECT_EQ(window->curvePath, WellPath("base.dvc")) << mode;
    }
}

// An entry the dialog must refuse. `mode` picks the command, and text and caption are those of the
// last box shown.
struct RefusedCase {
    const char* name;
    const char* typedName;
    const char* depth;
    int mode;
    const char* text;
    const char* caption;
};

class RefusedEntries : public WellFileCommandsFixture,
                       public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEntries, KeepTheDialogOpen)
{
    const RefusedCase& c = GetParam();
    auto window = WindowWith(MakeWell("base", 1000, 1100));
    // An empty file is enough, as the refusal depends on the name being taken and not on the
    // content.
    temp_.WriteBytes("program/taken.dvw", "");
    // The first step's OK must be refused, which leaves the dialog open for the second step to
    // cancel. Had the entry been accepted, the Cancel step would stay unused and StepsLeft would
    // not be 0.
    dialogs_.Script(Create(c.typedName, c.depth));
    dialogs_.Script(Cancel);

    if (c.mode == D::kPlugBack)
        window->CmPlugBack();
    else
        window->CmFileNew();

    EXPECT_EQ(dialogs_.StepsLeft(), 0u) << "the dialog stayed open for the second step";
    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().text, c.text);
    EXPECT_EQ(boxes_.Boxes().back().caption, c.caption);
    EXPECT_EQ(window->dvwPath, WellPath("base.dvw"));
}

// For a well of 1000 to 1100 ft the kick-off may lie from 1000 + 50 = 1050 to 1100. So 1048 fails
// though it is inside the well, 50 is far too shallow and 1102 is one record past the end. Entries
// that aren't whole numbers get a message of their own, even "12x", which begins with digits. The
// texts must match the program's to the letter, spacing and spelling included.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedEntries,
    ::testing::Values(
        RefusedCase{"TwoLetters", "ab", "60", D::kNewWell,
                    "File name ab.dvw ) is to short ,\nname must be 3 or more characters\n"
                    "please select another name",
                    "ERROR"},
        RefusedCase{"Existing", "taken.dvw", "60", D::kNewWell,
                    "File already exists, select another name", "ERROR"},
        RefusedCase{"KickOffInTheFirstFiftyFeet", "side", "1048", D::kPlugBack,
                    "Plug back depth ( 1048 )  must be between 1050 and the current depth of "
                    "the file ( 1100 )",
                    "Depth out of range"},
        RefusedCase{"KickOffBelowTheShallowestStart", "side", "50", D::kPlugBack,
                    "Plug back depth ( 50 )  must be between 1050 and the current depth of "
                    "the file ( 1100 )",
                    "Depth out of range"},
        RefusedCase{"KickOffBelowTheEnd", "side", "1102", D::kPlugBack,
                    "Plug back depth ( 1102 )  must be between 1050 and the current depth of "
                    "the file ( 1100 )",
                    "Depth out of range"},
        RefusedCase{"StartDepthOfLetters", "fresh well", "abc", D::kNewWell,
                    "Start Depth must be a whole number from 0 to 99999", "Invalid Entry"},
        RefusedCase{"KickOffOfLetters", "side", "12x", D::kPlugBack,
                    "Kick Off Point must be a whole number from 0 to 99999", "Invalid Entry"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewWell, ThePlugBackDialogProposesTheNameAndTheEvenDepth)
{
    auto window = WindowWith(MakeWell("base", 1000, 1100));
    // An odd depth falls between two records, so the dialog must propose 1100, the even depth just
    // above it.
    window->currentDepth = 1101;
    std::string name;
    std::string depth;
    std::string label;
    dialogs_.Script([&](ui::Dialog& d) {
        name = d.GetText(D::kNameEdit);
        depth = d.GetText(D::kDepthEdit);
        label = d.GetText(D::kDepthLabel);
        d.Press(ui::IDCANCEL);
    });

    window->CmPlugBack();

    EXPECT_EQ(dialogs_.Captions().back(), "DREVANO...Create New Horizontal Or Sidetrack File");
    EXPECT_EQ(name, "base-H.dvw");
    EXPECT_EQ(depth, "1100");
    EXPECT_EQ(label, "Kick Off Point");
}

// A name typed with letters outside ASCII names the well's files in the system's UTF-8, as the
// file dialogs and zip readers read them; the plug-back proposes it as it is, and the header
// keeps it in the well file's own letters.
TEST_F(NewWell, ANameTypedWithAccentsNamesTheFilesInTheSystemsLetters)
{
    auto window = WindowWith(MakeWell("previous", 1000, 1100));
    dialogs_.Script([](ui::Dialog& d) {
        // The literal is split after \xB1 because a hex escape takes in every hex digit that
        // follows, and the "a" of "and" is one. The same split is needed wherever these names
        // appear below.
        Type(d, D::kNameEdit, "Pozo \xC3\xB1" "and\xC3\xBA#1");
        d.SetText(D::kDepthEdit, "1000");
        d.Press(ui::IDOK);
    });

    window->CmFileNew();

    // The space has become an underscore and the # a hyphen, while the accented letters keep their
    // two UTF-8 bytes each.
    const std::string base = "Pozo_\xC3\xB1" "and\xC3\xBA-1";
    EXPECT_EQ(window->dvwPath, DataFile(base + ".dvw"));
    // Exactly one match also rules out a second file under a differently encoded spelling of the
    // name.
    EXPECT_EQ(sys::ListMatchingNames(DataFile("*.dvw")),
              (std::vector<std::string>{base + ".dvw"}));

    // The plug-back needs a header to carry over, so one is put beside the new well under the same
    // UTF-8 base name.
    temp_.WriteBytes("program/" + base + ".hdr", HeaderFileBytes("header"));
    QString proposed;
    dialogs_.Script([&proposed](ui::Dialog& d) {
        proposed = qobject_cast<QLineEdit*>(d.Control(D::kNameEdit))->text();
        // 1000 is also the start depth typed for the new well, so this kick-off lies at the well's
        // end.
        d.SetText(D::kDepthEdit, "1000");
        d.Press(ui::IDOK);
    });
    window->CmPlugBack();

    EXPECT_EQ(proposed, QString::fromUtf8(base + "-H.dvw"));
    EXPECT_EQ(window->dvwPath, DataFile(base + "-H.dvw"));
    ASSERT_TRUE(temp_.Exists("program/" + base + "-H.hdr"));
    const std::string header = temp_.ReadBytes("program/" + base + "-H.hdr");
    // The header holds one byte per letter: C3 B1 in the file name is F1 here, and C3 BA is FA.
    EXPECT_EQ(std::string(header.data() + offsetof(WELLHEADER, fileName)),
              "Pozo_\xF1" "and\xFA-1-H.dvw");
}

// Well names are cut at 50 characters, never inside one.
TEST_F(NewWell, ALongAccentedNameIsCutAtAWholeLetter)
{
    auto window = WindowWith(MakeWell("previous", 1000, 1100));
    std::string typed;
    // 30 letters of two bytes each make 60 bytes, and typing them twice enters 60 letters.
    for (int i = 0; i < 30; ++i)
        typed += "\xC3\xB1";
    dialogs_.Script([&typed](ui::Dialog& d) {
        Type(d, D::kNameEdit, typed + typed);
        d.SetText(D::kDepthEdit, "60");
        d.Press(ui::IDOK);
    });

    window->CmFileNew();

    // The limit counts letters, not bytes: 30 letters plus the 20 in the first 40 bytes of the
    // repeat make 50, which take up 100 bytes. A cut at 50 bytes would keep only 25.
    EXPECT_EQ(window->dvwPath, DataFile(typed + typed.substr(0, 40) + ".dvw"));
}

// A well of 1000..1200 ft with reports, shows, memos and horizontal memos along it, open under
// site profile 10, whose morning reports are the 1600-byte records.
class PlugBack : public WellFileCommandsFixture {
protected:
    void SetUp() override
    {
        // The profile must be set before the window opens, as it decides which report record size
        // is used for the .rpt written below.
        SetInstallation("SITE PROFILE", 10);
        well_ = MakeWell("base", 1000, 1200);
        // The depths in each companion file lie on both sides of 1140, the kick-off most tests
        // use: of the reports, 1100 stays while 1150 and 1190 go. The second horizontal memo sits
        // exactly at 1140 to test the boundary.
        std::vector<REPORTEX> reports(3);
        reports[0].depth = 1100;
        reports[1].depth = 1150;
        reports[2].depth = 1190;
        temp_.WriteRecords<REPORTEX>("wells/base.rpt", reports);
        std::vector<SHOWREPORT> shows(2);
        std::strcpy(shows[0].interval, " 1050 to  1060");
        std::strcpy(shows[1].interval, " 1180 to  1190");
        temp_.WriteRecords<SHOWREPORT>("wells/base.sho", shows);
        std::vector<DVMEMO> memos(2);
        memos[0].depth = 1080;
        std::strcpy(memos[0].text, "kept");
        memos[1].depth = 1160;
        std::strcpy(memos[1].text, "cut");
        temp_.WriteRecords<DVMEMO>("wells/base.mem", memos);
        std::vector<HTEXTEX> texts(2);
        texts[0].depth = 1090;
        texts[1].depth = 1140;
        temp_.WriteRecords<HTEXTEX>("wells/base.hxt", texts);
        // One record per foot with both ends included, so 1000 to 1200 needs 201.
        std::vector<FITRECORD> perFoot(201);
        for (std::size_t i = 0; i < perFoot.size(); ++i)
            perFoot[i].depth = static_cast<float>(1000 + i);
        temp_.WriteRecords<FITRECORD>("wells/base.fit", perFoot);
        WELLHEADER header;
        std::strcpy(header.fileName, "base.dvw");
        temp_.WriteRecords<WELLHEADER>("wells/base.hdr", std::span<const WELLHEADER>(&header, 1));
        // Opened only now, so the window finds all the companion files in place.
        OpenWell();
        originalReports_ = temp_.ReadBytes("wells/base.rpt");
    }

    void OpenWell()
    {
        // The old window is destroyed before the new one is built. Assigning alone would create
        // the new one first and have two windows on the same well files for a moment.
        window_.reset();
        window_ = WindowWith(well_);
        // As after the first paint, with the extended channels recorded.
        window_->firstPaintPending = false;
        window_->CreateExtFile(1000, 1200);
        // As with mass-spectrometer data imported into the well.
        window_->fitFileInUse = true;
    }

    std::string well_;
    std::string originalReports_;
    // Destroyed before the base fixture's members, so the dialogs and the clock outlive the
    // window.
    std::unique_ptr<LogWindow> window_;
};

TEST_F(PlugBack, TheCopyEndsAtTheKickOffAndTheOriginalStays)
{
    dialogs_.Script(Create("side.dvw", "1140"));

    window_->CmPlugBack();

    EXPECT_EQ(window_->dvwPath, DataFile("side.dvw"));
    const auto records = temp_.ReadRecords<RECORD>("program/side.dvw");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().depth, 1140);
    const auto ext = temp_.ReadRecords<extRecord>("program/side.dvx");
    ASSERT_FALSE(ext.empty());
    // Extended records need not fall exactly on 1140, so the last one is checked against a band:
    // no deeper than the kick-off with half a foot to spare, and at most 2 ft short of it.
    EXPECT_LT(ext.back().depth, 1140.5F);
    EXPECT_GE(ext.back().depth, 1138.0F);
    const auto perFoot = temp_.ReadRecords<FITRECORD>("program/side.fit");
    ASSERT_FALSE(perFoot.empty());
    EXPECT_LE(perFoot.back().depth, 1140.0F);
    EXPECT_GE(perFoot.back().depth, 1139.0F);

    const auto reports = temp_.ReadRecords<REPORTEX>("program/side.rpt");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Value(reports[0].depth), 1100.0F);
    const auto shows = temp_.ReadRecords<SHOWREPORT>("program/side.sho");
    // A show carries its depths as text, so the cut has to read the interval: 1050 to 1060 lies
    // above the kick-off and stays, 1180 to 1190 goes.
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_STREQ(shows[0].interval, " 1050 to  1060");
    const auto memos = temp_.ReadRecords<DVMEMO>("program/side.mem");
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_EQ(memos[0].depth, 1080);
    const auto texts = temp_.ReadRecords<HTEXTEX>("program/side.hxt");
    ASSERT_EQ(texts.size(), 1u) << "a text at the kick-off goes";
    EXPECT_EQ(texts[0].depth, 1090);
    const auto header = temp_.ReadRecords<WELLHEADER>("program/side.hdr");
    ASSERT_EQ(header.size(), 1u);
    EXPECT_STREQ(header[0].fileName, "side.dvw");

    // The cut worked on the copies alone: the original still ends at 1200 and its reports match
    // byte for byte.
    EXPECT_EQ(temp_.ReadRecords<RECORD>("wells/base.dvw").back().depth, 1200);
    EXPECT_EQ(temp_.ReadBytes("wells/base.rpt"), originalReports_);
}

// A profile without the extended reports reads its .rpt as 1264-byte records: the trimmed file
// keeps that size, so the depths of the reports kept still read back.
TEST_F(PlugBack, OlderReportsKeepTheirRecordSize)
{
    // Replaces the profile 10 of SetUp. The well is opened again below so that the window takes up
    // both the new profile and the rewritten report file.
    SetInstallation("SITE PROFILE", 1);
    std::vector<REPORT> reports(3);
    reports[0].depth = 1100;
    reports[1].depth = 1130;
    reports[2].depth = 1190;
    temp_.WriteRecords<REPORT>("wells/base.rpt", reports);
    OpenWell();
    ASSERT_FALSE(window_->extendedMorningReports);
    dialogs_.Script(Create("side.dvw", "1140"));

    window_->CmPlugBack();

    // Two reports of 1264 bytes make 2528. Records written at the 1600-byte size would fail here,
    // before any depth is compared.
    EXPECT_EQ(temp_.ReadBytes("program/side.rpt").size(), 2 * sizeof(REPORT));
    const auto kept = temp_.ReadRecords<REPORT>("program/side.rpt");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(Value(kept[0].depth), 1100);
    EXPECT_EQ(Value(kept[1].depth), 1130);
    EXPECT_EQ(window_->reportDepths[0], 1100);
    EXPECT_EQ(window_->reportDepths[1], 1130);
    // The slot after the last kept report must be zero, or the cut report at 1190 would still be
    // listed in memory.
    EXPECT_EQ(window_->reportDepths[2], 0);
}

// The memos kept go to the well's second copy in the backup folder too.
TEST_F(PlugBack, TheTrimmedMemosAreCopiedToTheBackupFolder)
{
    dialogs_.Script(Create("side.dvw", "1140"));

    window_->CmPlugBack();

    const std::string memos = temp_.ReadBytes("program/side.mem");
    // Exactly one memo, the one at 1080. This also keeps the comparison below from passing on two
    // empty texts.
    ASSERT_EQ(memos.size(), sizeof(DVMEMO));
    EXPECT_EQ(temp_.ReadBytes("program/backup/side/side.mem"), memos);
}

TEST_F(PlugBack, AKickOffAtTheEndKeepsEveryReport)
{
    // 1200 is the well's last depth, so it is an allowed kick-off with nothing to cut: the report
    // file must be a plain copy and both shows must remain.
    dialogs_.Script(Create("same.dvw", "1200"));

    window_->CmPlugBack();

    EXPECT_EQ(temp_.ReadRecords<RECORD>("program/same.dvw").back().depth, 1200);
    EXPECT_EQ(temp_.ReadBytes("program/same.rpt"), originalReports_);
    EXPECT_EQ(temp_.ReadRecords<SHOWREPORT>("program/same.sho").size(), 2u);
}

TEST_F(PlugBack, ACancelledDepthChangeRemovesTheCopyAndReopensTheWell)
{
    // With its send folder the archive of the well being left is made without a box.
    (void)sys::CreateFolders(temp_.File("program/sendfile"));
    dialogs_.Script(Create("side.dvw", "1140"));
    // Answers are used in the order the boxes appear, so an earlier box would take this Cancel
    // away from the depth question.
    boxes_.Answer(ui::IDCANCEL); // "Changing depth from 1200 to 1140"

    window_->CmPlugBack();

    EXPECT_FALSE(sys::Exists(DataFile("side.dvw")));
    EXPECT_FALSE(sys::Exists(DataFile("side.rpt")));
    EXPECT_EQ(window_->dvwPath, well_);
    EXPECT_EQ(window_->currentDepth, 1200);
}

// Both questions of the cut come before anything is made: a Cancel at either leaves the well
// open and drilling with its lag history, and no copy.
TEST_F(PlugBack, TheCutIsConfirmedBeforeAnythingIsMade)
{
    // Pass 0 cancels the first question; pass 1 accepts the first and cancels the second.
    for (const int cancelledAt : {0, 1}) {
        SCOPED_TRACE(cancelledAt);
        OpenWell();
        window_->acquisition.driller = std::make_unique<Driller>(window_->acquisition);
        window_->drillingMode = true;
        // A marker value: a driller that had been rebuilt or reset would not hold 1190 at this
        // place.
        window_->acquisition.driller->depthRing[0] = 1190;
        // Drops the boxes of the previous pass, so the count below covers this command alone.
        boxes_.Clear();
        dialogs_.Script(Create("side.dvw", "1140"));
        if (cancelledAt == 1)
            boxes_.Answer(ui::IDOK);
        boxes_.Answer(ui::IDCANCEL);

        window_->CmPlugBack();

        // One box when the first question is cancelled, two when the second is; a further box
        // would mean the command went on after the Cancel.
        ASSERT_EQ(boxes_.Boxes().size(), static_cast<std::size_t>(cancelledAt + 1));
        EXPECT_EQ(boxes_.Boxes()[0].text, "Changing depth from 1200 to 1140\n Correction= -60 feet");
        // rfind with position 0 matches only at the start, so this compares the opening words and
        // leaves the rest of the message open.
        if (cancelledAt == 1)
            EXPECT_EQ(boxes_.Boxes()[1].text.rfind("You will permenantly lose the data below 1140", 0), 0u);
        EXPECT_FALSE(sys::Exists(DataFile("side.dvw")));
        EXPECT_EQ(window_->dvwPath, well_);
        EXPECT_TRUE(window_->drillingMode);
        ASSERT_TRUE(window_->acquisition.driller);
        EXPECT_EQ(window_->acquisition.driller->depthRing[0], 1190) << "the lag history stays";
    }
}

} // namespace
