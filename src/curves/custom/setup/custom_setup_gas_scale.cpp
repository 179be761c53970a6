// The setup dialog's "Max Gas Scale": a total-gas full scale stored into the depth records of an
// interval, with a memo on the log where the scale changes.
#include <QWidget>

#include <algorithm>
#include <limits>
#include <string>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "dialogs/RangeDlg.h"
#include "common/TypedNumbers.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/custom/setup/CustCfgDlg.h"
#include "drilling/Driller.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"

namespace {

// The first 50 ft of a well keep the default scale: the surface hole has no gas to scale.
constexpr int32_t kUnscaledFeet = 50;

struct GasScaleInterval {
    int32_t from = 0;
    int32_t to = 0;
};

// The depth records field holds 16 bits; 0, or an empty box, stands for the default scale.
constexpr NumberBox kMaxGasScaleBox{CustCfgDlg::kMaxGasScale, "Max Gas Scale", 0,
                                    std::numeric_limits<int16_t>::max(), false, true};

} // namespace

void CustCfgDlg::SetMaxGasScale()
{
    if (!NumberBoxHolds(*this, kMaxGasScaleBox))
        return;
    EnableSave();
    LogWindow& w = owner_;
    const auto scale = static_cast<int16_t>(TypedTruncatedNumber(GetText(kMaxGasScale)));

    std::string fromText = FormatText("%d", w.windowTopDepth);
    std::string toText = FormatText("%d", w.currentDepth);
    int32_t noLas3 = -1;
    int32_t noTab = 0;
    int32_t noPpm = -1;
    RangeDlg range(DialogParent(w.surface), w, w.gasSystem, fromText, toText, "From", "", "To",
                   "Enter Interval", w.startDepth, w.currentDepth, &noLas3, &noTab, &noPpm);
    Window()->setEnabled(false);
    const int answer = range.Execute();
    Window()->setEnabled(true);
    SetFocus(kMaxGasScale);
    if (answer != ui::IDOK)
        return;
    const GasScaleInterval interval{TypedInteger(fromText), TypedInteger(toText)};
    if (interval.to < interval.from || w.depthStep <= 0)
        return;

    const int32_t firstIndex = (interval.from - w.startDepth) / w.depthStep;
    const int32_t count = (interval.to - interval.from) / w.depthStep + 1;
    const int32_t unscaledTop = w.startDepth + kUnscaledFeet;
    const bool stored =
        w.UpdateDepthRecords(w.dvwPath, firstIndex, count, [&](std::span<RECORD> records) {
            for (RECORD& record : records)
                if (record.depth > unscaledTop)
                    record.totalGasFullScale = scale;
        });
    // A refused write has been reported; no memo announces a change the file does not hold.
    if (!stored)
        return;
    // The two records drilling has not written yet would put the old scale back.
    if (w.drillingMode && w.acquisition.driller && interval.to >= w.currentDepth - 1) {
        w.acquisition.driller->evenRecord.totalGasFullScale = scale;
        w.acquisition.driller->companionRecord.totalGasFullScale = scale;
    }
    if (scale <= 0) {
        ui::MessageBox("Gas Scale set to default", "Info");
        return;
    }
    const int32_t x =
        track_ > 0 ? block_.track[track_ - 1].xRight + 10 : block_.track[0].xLeft;
    (void)w.AddMemo("Note Scale Change", x, 0, interval.from);
}
