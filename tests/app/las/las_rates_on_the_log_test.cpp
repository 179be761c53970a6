// A well's one-foot rates leave through the LAS export and come back through the mud-log import
// and the ROP text import, each foot's rate at its own depth: what the rate popup of a record's
// row tells (its odd foot above, then its own) is what drilling mode stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "dialogs/RangeDlg.h"
#include "las/import/ImportDlg.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/StandardIds.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/painting/LogViewFixture.h"
#include "support/wells/FootRates.h"
#include "support/window/ComboChoice.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kFirstFoot = 2030;
constexpr int32_t kLastFoot = 2050;
// The standard file's column of the one-foot rate in min/ft, counted from the depth's 0.
constexpr int kRateCurveIndex = 5;
constexpr int kRopDestinationIndex = 0;

class LasRatesOnTheLog : public LogViewFixture {
protected:
    LasRatesOnTheLog() : LogViewFixture(800)
    {
        const std::string path = MakeWell("well", kStart, kEnd);
        std::vector<RECORD> records = Records();
        SetRates(records, [](int32_t foot) { return FootRate(foot); });
        temp_.WriteRecords<RECORD>("wells/well.dvw", records);
        // The exported file is not shown in a viewer.
        (void)sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue,
                                                  "true");
        (void)WindowOn(path, {1200, 800}, 2000);
    }

    // Record 0 keeps its two-foot slot, where a well file holds its record size.
    template <class RateOfFoot>
    static void SetRates(std::vector<RECORD>& records, RateOfFoot rate)
    {
        for (RECORD& r : records) {
            r.drillRateShallowFoot = rate(r.depth - 1);
            r.drillRateDeepFoot = rate(r.depth);
            if (&r != &records.front())
                r.drillRateTwoFoot = (r.drillRateShallowFoot + r.drillRateDeepFoot) / 2;
        }
    }

    // The well as a new one holds it: no rate on any foot (the blank 0.1 min/ft).
    void BlankTheRates()
    {
        std::vector<RECORD> records = Records();
        SetRates(records, [](int32_t) { return 0.1f; });
        temp_.WriteRecords<RECORD>("wells/well.dvw", records);
    }

    // The rate popup of the row of the record at that depth, from the painted page: the row
    // that holds the record's odd foot.
    std::string RatePopupOfRecord(int32_t depth)
    {
        Render();
        LogWindow& w = *window_;
        w.EvLButtonDown(0, {w.rateTrackX + 2 * w.charWidth, YForDepth(depth - 1)});
        std::string text = w.popupOpen ? w.popup.text : std::string();
        w.EvLButtonDown(0, {w.rateTrackX + 2 * w.charWidth, w.logRect.bottom + 2});
        return text;
    }

    // The popup's two one-foot lines: the odd foot above the record, then its own.
    static std::string OneFootLines(int32_t depth)
    {
        std::string lines = FormatText("  %d to %d\n  Min/Ft    Ft/Hr\n", depth - 2, depth);
        for (const int32_t foot : {depth - 1, depth}) {
            const double rate = FootRate(foot);
            lines += FormatText("  %3.2f      %3.2f\n", rate, 60 / rate);
        }
        return lines;
    }

    void ExpectEveryFootAtItsDepth(const char* after)
    {
        SCOPED_TRACE(after);
        for (int32_t depth = kFirstFoot + 2; depth <= kLastFoot; depth += 2) {
            const std::string popup = RatePopupOfRecord(depth);
            EXPECT_EQ(popup.rfind(OneFootLines(depth), 0), 0u) << popup;
        }
    }

    ui::ScriptedDialogHost dialogs;
};

TEST_F(LasRatesOnTheLog, EachFootKeepsItsRateThroughTheExportAndBothImports)
{
    ExpectEveryFootAtItsDepth("drilled");

    // The LAS file of the interval, through the menu command.
    dialogs.Script([](ui::Dialog& d) {
        d.SetText(RangeDlg::kStartEdit, std::to_string(kFirstFoot));
        d.SetText(RangeDlg::kEndEdit, std::to_string(kLastFoot));
        d.Press(ui::IDOK);
    });
    window_->las.CmCreateLasFile();
    const std::string las = DataFile("mudloglas/well.las");
    ASSERT_TRUE(temp_.Exists("program/mudloglas/well.las"));

    // Its rates brought back into a well that has none, the ROP column paired with "ROP".
    BlankTheRates();
    fileDialogs_.AnswerFile(las);
    dialogs.Script([](ui::Dialog& d) {
        ChooseComboEntry(d, ImportDlg::kSourceList, kRateCurveIndex);
        ChooseComboEntry(d, ImportDlg::kDestinationList, kRopDestinationIndex);
        d.Press(ImportDlg::kAdd);
        d.Press(ui::IDOK);
    });
    window_->CmImportMudlogData();
    ExpectEveryFootAtItsDepth("the LAS import");

    // The same rates as a text file of depths and minutes per foot.
    BlankTheRates();
    std::string text = "MPF\r\n";
    for (int32_t foot = kFirstFoot; foot <= kLastFoot; ++foot)
        text += FormatText("%d %.2f\r\n", foot, static_cast<double>(FootRate(foot)));
    temp_.WriteBytes("docs/rates.txt", text);
    fileDialogs_.AnswerFile(temp_.File("docs/rates.txt"));
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
    window_->CmImportRopText();
    ExpectEveryFootAtItsDepth("the ROP text import");
}

} // namespace
