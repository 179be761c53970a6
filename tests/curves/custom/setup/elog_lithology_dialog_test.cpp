// The e-log lithology setup dialog: what it shows, what SAVE stores in the live block and in the
// well's settings file, and when it leaves the file alone.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "app/LogWindow.h"
#include "curves/custom/setup/ELOGLITHDLG.h"
#include "platform/sys/FileOps.h"
#include "support/PackedValue.h"
#include "support/files/RefusedWrites.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/wells/ElogWindows.h"
#include "support/wells/SettingsInRange.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// Runs the e-log lithology setup dialog against temporary folders and compares the texts in its
// boxes, the live block in the window and the raw bytes of the settings file. A test writes a
// settings file, then hands Run a step that types and presses buttons while the dialog is open,
// and afterwards reads the folders and the recorded message boxes. The fixture's window and hosts
// last for a whole test, so tests that run the dialog more than once clear the messages in
// between. Expected files derive from one patterned image, which makes a stray write outside the
// block visible.
constexpr std::size_t kBlockStart = 4781;
constexpr std::size_t kBlockEnd = kBlockStart + sizeof(ELOGLITHSETUP);

// Copies the bytes out instead of casting the pointer: the block starts at the odd offset 4781, so
// a float in it need not be aligned. The caller must make sure that offset + 4 lies within the
// string.
float FloatAt(const std::string& bytes, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

void PutFloat(std::string& bytes, std::size_t offset, float value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

bool SameBlock(const ELOGLITHSETUP& a, const ELOGLITHSETUP& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The well "well" with a settings file whose every byte outside the e-log block has a value of
// its own, so that a change anywhere shows; none is a control character, as in the texts of a
// settings file the program wrote.
class ElogDialogTest : public ::testing::Test {
protected:
    ElogDialogTest()
    {
        window.wellFolder = folder.Path();
        window.wellBaseName = "well";
        window.dataFolder = data.Path();
        window.wellFileOpen = true;
        WELLSETTINGS record;
        auto* bytes = reinterpret_cast<unsigned char*>(&record);
        // The pattern runs from 33 to 126, the printable characters, and repeats after 94 bytes:
        // byte 0 is '!', byte 93 is '~', byte 94 is '!' again.
        for (std::size_t i = 0; i < sizeof record; ++i)
            bytes[i] = static_cast<unsigned char>(i % 94 + '!');
        // The pattern is laid down first and corrected afterwards; the image is copied into
        // original last, so that it holds these corrections too. The zeroed block has no PE
        // minimum for lime or shale, so a dialog opened on original starts with the defaults and
        // their message.
        PutSettingsInRange(record);
        record.liveUpdate = 0;
        record.elogLithologyRanges = ELOGLITHSETUP{};
        original.assign(reinterpret_cast<const char*>(&record), sizeof record);
    }

    void WriteSettings(const std::string& bytes, const char* name = "well.cfg") const
    {
        folder.WriteBytes(name, bytes);
    }

    std::string WithBlock(const ELOGLITHSETUP& block) const
    {
        std::string bytes = original;
        std::memcpy(bytes.data() + kBlockStart, &block, sizeof block);
        return bytes;
    }

    // A file too short to hold the block is not copied from, so the block comes back as declared.
    ELOGLITHSETUP FileBlock(const char* name = "well.cfg") const
    {
        const std::string bytes = folder.ReadBytes(name);
        ELOGLITHSETUP block;
        if (bytes.size() >= kBlockEnd)
            std::memcpy(&block, bytes.data() + kBlockStart, sizeof block);
        return block;
    }

    // The file's bytes outside the e-log block.
    static std::string OutsideBlock(std::string bytes)
    {
        // A short file comes back whole, so comparing it with a full one fails instead of erasing
        // past its end.
        if (bytes.size() >= kBlockEnd)
            bytes.erase(kBlockStart, sizeof(ELOGLITHSETUP));
        return bytes;
    }

    // The step must be scripted before Execute, since it acts on the dialog while that is open. A
    // new dialog is made for each call, but the window and its live block carry over from one call
    // to the next.
    void Run(const std::function<void(ui::Dialog&)>& step)
    {
        dialogs.Script(step);
        ELOGLITHDLG(window).Execute();
    }

    TempWellFolder folder;
    // Stands for the data folder, apart from the well's own: default.cfg is put here and the
    // journal dvdata.txt is read from here.
    TempWellFolder data;
    ui::ScriptedMessageHost messages;
    ui::ScriptedDialogHost dialogs;
    LogWindow window;
    std::string original;
};

// One float put into the file by its byte offset within the block, with the box that must show it
// to two decimals. Offsets advance by 32 from one rock to the next: MIN PE is at 4 for lime, 36
// for dolomite and 68 for sand.
struct ShownValue {
    std::size_t blockOffset;
    float stored;
    int box;
    const char* shown;
};

TEST_F(ElogDialogTest, StoredWindowsShowInTheirBoxes)
{
    const ShownValue values[] = {
        {4, 4.9f, 102, "4.90"},       // LIME MIN PE
        {12, -7, 101, "-7.00"},       // LIME MIN GAM
        {24, 5.05f, 129, "5.05"},     // LIME MAX SEP
        {36, 3, 109, "3.00"},         // DOLOMITE MIN PE
        {68, 1.7f, 114, "1.70"},      // SAND MIN PE
        {100, 3.2f, 119, "3.20"},     // SHALE MIN PE
        {108, 60, 121, "60.00"},      // SHALE MIN GAM
        {152, 1234.5f, 133, "1234.50"}, // ANHYDRITE MAX SEP
        {164, 1.6f, 134, "1.60"},     // CHERT MIN PE
        {184, -0.126f, 139, "-0.13"}, // CHERT MAX SEP
    };
    std::string bytes = original;
    // The values include PE minimums for lime (4.9) and shale (3.2); without both, the defaults
    // would replace the stored values and a message would appear.
    for (const ShownValue& v : values)
        PutFloat(bytes, kBlockStart + v.blockOffset, v.stored);
    WriteSettings(bytes);

    Run([&](ui::Dialog& d) {
        for (const ShownValue& v : values)
            EXPECT_EQ(d.GetText(v.box), v.shown) << "box " << v.box;
        EXPECT_EQ(d.GetText(110), "0.00"); // DOLOMITE MAX PE, never stored
        d.Press(ui::IDOK);
    });
    EXPECT_TRUE(messages.Boxes().empty());
    ASSERT_EQ(dialogs.Captions().size(), 1u);
    EXPECT_EQ(dialogs.Captions()[0], "DREVANO ELOG LITHOLOGY SETUP");
}

TEST_F(ElogDialogTest, AMissingLimeOrShalePeMinimumBringsTheDefaults)
{
    for (const bool limeMissing : {true, false}) {
        ELOGLITHSETUP block;
        block.lime.peMin = limeMissing ? 0 : 4.5f;
        block.shale.peMin = limeMissing ? 3.5f : 0;
        // A stored value that must give way: SAND MIN SEP shows the default -7.00 below, not 9.00,
        // so the defaults replace the whole block and not just the missing minimum.
        block.sand.separationMin = 9;
        WriteSettings(WithBlock(block));
        messages.Clear();

        Run([](ui::Dialog& d) {
            EXPECT_EQ(d.GetText(102), "4.90");
            EXPECT_EQ(d.GetText(118), "-7.00");  // SAND MIN SEP
            EXPECT_EQ(d.GetText(125), "5.05");   // ANHYDRITE MAX PE
            EXPECT_EQ(d.GetText(129), "4.00");   // LIME MAX SEP
            EXPECT_EQ(d.GetText(122), "200.00"); // SHALE MAX GAM
            d.Press(ui::IDOK);
        });
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].text, "defaults");
        EXPECT_EQ(messages.Boxes()[0].caption, "");
        // Showing the defaults stores nothing.
        EXPECT_EQ(folder.ReadBytes("well.cfg"), WithBlock(block));
        EXPECT_TRUE(SameBlock(window.elogLithologySetup, ELOGLITHSETUP{}));
    }
}

TEST_F(ElogDialogTest, DefaultsSavedChangeOnlyTheBlock)
{
    WriteSettings(original);
    Run([](ui::Dialog& d) {
        d.Press(ELOGLITHDLG::kSave);
        EXPECT_FALSE(d.Ended());
        d.Press(ui::IDOK);
    });

    ELOGLITHSETUP expected = DefaultElogWindows();
    expected.saved = 1;
    const std::string bytes = folder.ReadBytes("well.cfg");
    ASSERT_EQ(bytes.size(), original.size());
    EXPECT_EQ(OutsideBlock(bytes), OutsideBlock(original));
    EXPECT_TRUE(SameBlock(FileBlock(), expected));
    // Checked by raw offset as well as through the struct: 4781 + 24 is LIME MAX SEP, whose
    // default is 4.00, and 4781 + 196 holds the saved mark.
    EXPECT_EQ(FloatAt(bytes, kBlockStart + 24), 4.0f);
    EXPECT_EQ(bytes[kBlockStart + 196], 1);
    EXPECT_TRUE(SameBlock(window.elogLithologySetup, expected));
}

TEST_F(ElogDialogTest, TypedTextIsRefusedAndStoresNothingAndDoneDropsLaterTyping)
{
    struct Typed {
        int box;
        const char* text;
        const char* message;
    };
    // Four ways to fail: no number, a number with letters after it, a number out of range, and an
    // empty box. The second shows that a readable beginning such as -3.5 is not enough.
    const Typed cases[] = {
        {102, "abc", "LIME MIN PE must be a number from -10000 to 10000"},
        {103, " -3.5xyz", "LIME MAX PE must be a number from -10000 to 10000"},
        {139, "1e30", "CHERT MAX SEP must be a number from -10000 to 10000"},
        {121, "", "SHALE MIN GAM must be a number from -10000 to 10000"},
    };
    // The file already holds the default windows, so opening gives no "defaults" message and the
    // single box counted below is the refusal.
    const std::string stored = WithBlock(DefaultElogWindows());
    WriteSettings(stored);
    for (const Typed& c : cases) {
        messages.Clear();
        int focused = 0;
        Run([&](ui::Dialog& d) {
            d.SetText(c.box, c.text);
            d.Press(ELOGLITHDLG::kSave);
            // Taken before the dialog is closed: the focus must have moved to the refused box.
            focused = d.FocusedId();
            d.Press(ui::IDOK);
        });
        ASSERT_EQ(messages.Boxes().size(), 1u) << c.text;
        EXPECT_EQ(messages.Boxes()[0].text, c.message);
        EXPECT_EQ(focused, c.box) << c.text;
        EXPECT_EQ(folder.ReadBytes("well.cfg"), stored) << c.text;
        EXPECT_TRUE(SameBlock(window.elogLithologySetup, ELOGLITHSETUP{})) << c.text;
    }

    messages.Clear();
    Run([](ui::Dialog& d) {
        // Blanks around a number are accepted, and so is an exponent: 1e3 is 1000, within the
        // range.
        d.SetText(103, " -3.5 ");
        d.SetText(139, "1e3");
        d.Press(ELOGLITHDLG::kSave);
        // Typed after SAVE, so closing drops it: LIME MIN GAM stays at the default 2 in both the
        // live block and the file.
        d.SetText(101, "9");
        d.Press(ui::IDOK);
    });
    EXPECT_TRUE(messages.Boxes().empty());
    for (const ELOGLITHSETUP& block : {window.elogLithologySetup, FileBlock()}) {
        EXPECT_EQ(Value(block.lime.peMax), -3.5f);
        EXPECT_EQ(Value(block.chert.separationMax), 1000.0f);
        EXPECT_EQ(Value(block.lime.gammaMin), 2.0f);
        EXPECT_EQ(Value(block.saved), 1);
    }
}

// Which settings files exist and whether the well is being drilled; written tells whether SAVE
// must reach the well's own file.
struct SourceCase {
    const char* what;
    bool ownFile;
    bool officeDefault;
    bool drillingMode;
    bool written;
};

class ElogDialogSourceTest : public ElogDialogTest,
                             public ::testing::WithParamInterface<SourceCase> {};

TEST_P(ElogDialogSourceTest, SaveWritesOnlyIntoTheFileTheSetupRead)
{
    const SourceCase& c = GetParam();
    if (c.ownFile)
        WriteSettings(original);
    const std::string office = WithBlock(DefaultElogWindows());
    if (c.officeDefault)
        data.WriteBytes("default.cfg", office);
    window.drillingMode = c.drillingMode;

    Run([](ui::Dialog& d) {
        d.SetText(117, "33"); // SAND MAX GAM
        d.Press(ELOGLITHDLG::kSave);
        d.Press(ui::IDOK);
    });

    // The live block takes the new value in every case, even where no file is written.
    EXPECT_EQ(Value(window.elogLithologySetup.sand.gammaMax), 33.0f) << c.what;
    if (c.officeDefault) {
        EXPECT_EQ(data.ReadBytes("default.cfg"), office) << c.what;
    }
    if (!c.ownFile) {
        EXPECT_FALSE(folder.Exists("well.cfg")) << c.what;
        return;
    }
    EXPECT_EQ(OutsideBlock(folder.ReadBytes("well.cfg")), OutsideBlock(original)) << c.what;
    // The own file began with a zeroed block, so 0 means SAVE left it alone and 33 means it was
    // written.
    EXPECT_EQ(Value(FileBlock().sand.gammaMax), c.written ? 33.0f : 0.0f) << c.what;
}

// With an office default present, drilling decides the source: while drilling the own file is read
// and saved to, otherwise the default is read and neither file changes.
INSTANTIATE_TEST_SUITE_P(
    Sources, ElogDialogSourceTest,
    ::testing::Values(SourceCase{"own file", true, false, false, true},
                      SourceCase{"office default read instead", true, true, false, false},
                      SourceCase{"office default while drilling", true, true, true, true},
                      SourceCase{"no settings file", false, false, false, false}));

TEST_F(ElogDialogTest, SettingsSavedWhileTheDialogIsOpenAreKept)
{
    WriteSettings(original);
    std::string changed = original;
    // Byte 36 lies well before the block. SAVE must keep this newer byte, so it cannot write back
    // a whole record remembered from when the dialog opened.
    changed[36] = 'x';
    Run([&](ui::Dialog& d) {
        WriteSettings(changed);
        d.Press(ELOGLITHDLG::kSave);
        d.Press(ui::IDOK);
    });
    EXPECT_EQ(OutsideBlock(folder.ReadBytes("well.cfg")), OutsideBlock(changed));
    EXPECT_EQ(Value(FileBlock().saved), 1);
}

TEST_F(ElogDialogTest, ASettingsFileGoneBeforeSaveIsReportedAndNotMadeAgain)
{
    WriteSettings(original);
    Run([&](ui::Dialog& d) {
        (void)sys::DeleteFile(folder.File("well.cfg"));
        d.Press(ELOGLITHDLG::kSave);
        d.Press(ui::IDOK);
    });
    EXPECT_FALSE(folder.Exists("well.cfg"));
    ASSERT_EQ(messages.Boxes().size(), 2u); // "defaults", then the failure
    EXPECT_TRUE(messages.Boxes()[1].text.starts_with("save error\n")) << messages.Boxes()[1].text;
    // The live block is stored even though the file could not be, unlike a refused text, which
    // stores nothing in either place.
    EXPECT_EQ(Value(window.elogLithologySetup.saved), 1);
}

TEST_F(ElogDialogTest, ARefusedWriteIsShownAndJournalled)
{
    WriteSettings(original);
    // Below the block's start at 4781, so a write that reaches the block goes past the limit.
    constexpr std::int64_t kSmallerThanTheSettings = 4000;
    const std::optional<std::string> outcome =
        RunWithWritesRefused(folder.Path(), kSmallerThanTheSettings, [&] {
            Run([](ui::Dialog& d) {
                d.Press(ELOGLITHDLG::kSave);
                d.Press(ui::IDOK);
            });
            const std::string journal = data.ReadBytes("dvdata.txt");
            const bool journalled = journal.find("save error") != std::string::npos;
            // The zeroed block brings the "defaults" box first, so the last box is the one about
            // the save. Both findings are joined into one string, which is compared after the
            // limited run has returned.
            return messages.Boxes().back().Headline() + (journalled ? "|journalled" : "");
        });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "save error|journalled");
    // The failed save must leave the old file complete, neither cut short nor partly overwritten.
    EXPECT_EQ(folder.ReadBytes("well.cfg"), original);
}

} // namespace
