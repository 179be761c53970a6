// The downtime report: a one-line note at a depth, which the log marks and opens on a click.
#include "platform/sys/Process.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "platform/ui/dialogs/NumberPrompt.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/text/TextModeFile.h"
#include "services/LocalClock.h"
#include "services/RedrawRequests.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

// The prompt takes at most five characters: depths up to 99,999 ft.
constexpr int kDowntimeDepthChars = 5;

// The first 10 ft of a well hold no downtime.
constexpr int32_t kDowntimeStartMargin = 10;

} // namespace

void ReportHost::DowntimeReport()
{
    WellStore& store = well_.Store();
    const NumberBox depthBox{0, "Depth",
                             static_cast<double>(store.startDepth + kDowntimeStartMargin),
                             static_cast<double>(store.currentDepth), true};
    const std::optional<double> typed =
        InputNumber(frame_.ReportParent(), "Start Depth", "Enter Depth for Downtime Report",
                    FormatText("%d", store.currentDepth / 2 * 2), depthBox, kDowntimeDepthChars);
    if (!typed)
        return;
    const auto depth = static_cast<int32_t>(*typed);

    store.localTime = clock_.Now();
    const sys::SystemTime& now = store.localTime;
    const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    const std::string line =
        FormatText("DOWNTIME REPORT at %d %d/%d/%d  %d:%02d %s\n", depth, int{now.month},
                   int{now.day}, int{now.year}, hour, int{now.minute}, now.hour >= 12 ? "PM" : "AM");
    const std::string path = store.DowntimeReportPath(depth);
    if (!WriteTextModeFile(path, line, false)) {
        ui::MessageBox("FILE OPEN FAILED", "ERROR");
        return;
    }
    store.LoadDowntimeDepths();
    redraws_.Redraw(true);
    (void)sys::OpenDocument(path);
}
