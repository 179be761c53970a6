// The gas label dialog: the check boxes follow the signs of the gases, Save sets or clears them
// and changes nothing else of the record, whatever drilling mode wrote meanwhile.
#include <cstring>

#include "entry/EntryFixture.h"
#include "entry/labels/LabelGasDlg.h"
#include "entry/session/GasSeries.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/records/FormatText.h"

namespace {

// Opens the gas label dialog on the record at 2000, whose gases are set up with known signs, and
// compares the record or the whole file afterwards. A label is the sign of the stored value: a
// negative gas is labelled. Label scripts the steps and the closing button, then returns what
// LabelGasesAtDepth reports. The boxes follow the order of the gas series with HW first, which
// makes C1 the second box and NC5 the eighth.
constexpr int kC1Box = LabelGasDlg::kFirstGasBox + 1;

class GasLabelTest : public EntryTest {
protected:
    GasLabelTest()
    {
        auto records = FileRecords();
        RECORD& r = records[Index(2000)];
        // The fractions used here are exact in binary, so changing a sign and changing it back
        // gives the same bytes, and the three decimals printed further down are exact.
        r.totalGas = 120.375f;
        r.c1 = 80.125f;
        r.c2 = 0;
        r.nc5 = -3.5f; // labelled
        folder.WriteRecords<RECORD>("well.dvw", records);
    }

    static std::size_t Index(int32_t depth) { return static_cast<std::size_t>((depth - kStart) / 2); }

    // Opens the dialog on 2000 with the steps and answers Save or Cancel.
    template <class Steps>
    int Label(Steps steps, int button = ui::IDOK)
    {
        dialogs.Script([steps, button](ui::Dialog& d) {
            steps(d);
            d.Press(button);
        });
        return LabelGasesAtDepth(window, 2000);
    }
};

TEST_F(GasLabelTest, TheBoxesShowTheSignsAndTheTitleTheDepth)
{
    std::vector<bool> checked;
    std::string title;
    Label([&](ui::Dialog& d) {
        for (int k = 0; k < kGasSeriesCount; ++k)
            checked.push_back(d.IsChecked(LabelGasDlg::kFirstGasBox + k));
        title = d.GetText(LabelGasDlg::kTitle);
    });
    EXPECT_EQ(checked, (std::vector<bool>{false, false, false, false, false, false, false, true}));
    EXPECT_EQ(title, "Select Gasses to label at 2000");
    EXPECT_EQ(dialogs.Captions().back(), "Drevano Gas Labels");
}

TEST_F(GasLabelTest, CheckingAndClearingAGasOnlyFlipsItsSign)
{
    const RECORD before = FileRecord(2000);
    EXPECT_EQ(Label([](ui::Dialog& d) { d.Check(kC1Box); }), 1);
    EXPECT_FLOAT_EQ(FileRecord(2000).c1, -80.125f);

    Label([](ui::Dialog& d) {
        // The first save left c1 at -80.125. Clearing its box brings back 80.125, so nc5 alone
        // should differ from the record at the start.
        d.Check(kC1Box, false);
        d.Check(LabelGasDlg::kFirstGasBox + 7, false);
    });
    RECORD expected = before;
    expected.nc5 = 3.5f;
    const RECORD after = FileRecord(2000);
    // Comparing the bytes covers the fields this test does not name.
    EXPECT_EQ(std::memcmp(&after, &expected, sizeof after), 0);
}

TEST_F(GasLabelTest, SaveWithoutAChangeAndCancelLeaveTheRecordAlone)
{
    const std::string before = folder.ReadBytes("well.dvw");
    Label([](ui::Dialog&) {});
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    Label([](ui::Dialog& d) { d.Check(kC1Box); }, ui::IDCANCEL);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

TEST_F(GasLabelTest, AGasOfZeroCannotBeLabelled)
{
    Label([](ui::Dialog& d) { d.Check(LabelGasDlg::kFirstGasBox + 2); });
    EXPECT_FLOAT_EQ(FileRecord(2000).c2, 0);
    bool checked = true;
    // Minus zero equals zero, so the comparison above cannot show a sign. Opening the dialog again
    // does, as its boxes are set from the signs.
    Label([&](ui::Dialog& d) { checked = d.IsChecked(LabelGasDlg::kFirstGasBox + 2); });
    EXPECT_FALSE(checked);
}

// Drilling mode may write the record while the dialog is open: Save keeps those values and
// changes only the signs.
TEST_F(GasLabelTest, SaveKeepsWhatTheFileGotWhileTheDialogWasOpen)
{
    Label([this](ui::Dialog& d) {
        d.Check(kC1Box);
        // The file changes after the dialog has read c1 as 80.125 and before Save. The label must
        // go on the new 95.5, giving -95.5, and not bring back the old value.
        auto records = FileRecords();
        records[Index(2000)].c1 = 95.5f;
        records[Index(2000)].co2 = 7;
        folder.WriteRecords<RECORD>("well.dvw", records);
    });
    const RECORD after = FileRecord(2000);
    EXPECT_FLOAT_EQ(after.c1, -95.5f);
    EXPECT_FLOAT_EQ(after.co2, 7);
}

TEST_F(GasLabelTest, ARefusedSaveKeepsTheDialogOpenUntilSaveWritesTheLabel)
{
    const std::string before = folder.ReadBytes("well.dvw");
    const std::optional<std::string> outcome = RunWithWritesRefused(folder.Path(), kRefusedFromByte, [&] {
        std::string seen;
        dialogs.Script([&](ui::Dialog& d) {
            d.Check(kC1Box);
            // This Save meets the refused write. The dialog stays open, so the next scripted step
            // works on the same dialog although LabelGasesAtDepth is called once.
            d.Press(ui::IDOK);
            seen = AfterRefusedSave(!d.Ended(), before) +
                   (d.IsChecked(kC1Box) ? "|checked" : "|cleared");
        });
        dialogs.Script([&](ui::Dialog& d) {
            LiftWritesRefusal(folder.Path());
            // The box is not checked again here: the written label shows that the choice outlived
            // the refusal.
            d.Press(ui::IDOK);
        });
        const int written = LabelGasesAtDepth(window, 2000);
        return seen + "|" + std::to_string(written) + FormatText("|%.3f", double(FileRecord(2000).c1));
    });
    // The outcome may be empty, so it is tested before it is read.
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, RefusedSaveSeen() + "|checked|1|-80.125");
}

} // namespace
