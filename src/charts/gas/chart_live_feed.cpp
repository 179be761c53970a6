// The gas chart on the live day: the gas monitor's samples, its retention times, and the timer
// that takes the new day's file after midnight.
#include <QWidget>
#include <algorithm>

#include "charts/ChartDayWatch.h"
#include "charts/ChartHost.h"
#include "charts/gas/ChartDlg.h"
#include "common/OneOf.h"
#include "platform/ui/ScrollBar.h"
#include "services/RunMode.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

// Takes the gas monitor's samples into day, one record per slot, and keeps the window on the
// newest of them. A new sample moves the view only while live is set, which scrolling clears.
// EvTimer is the other way in: it calls CmCurrentView just after midnight, or outside drilling
// mode when the day's file has been written again.
void ChartDlg::AppendSamples(const CHARTSAMPLE* samples, int count)
{
    if (samples == nullptr || count < 1)
        return;
    for (int k = 0; k < count; ++k) {
        const CHARTSAMPLE& s = samples[k];
        const int32_t slot = s.slot;
        if (slot < 0 || slot >= kDaySlots)
            continue;
        // The time fields and the notes stay as the day file has them.
        CHARTSAMPLE& d = day[static_cast<std::size_t>(slot)];
        d.depth = s.depth;
        d.lagDepth = s.lagDepth;
        d.hotWire = s.hotWire;
        d.chromatograph = s.chromatograph;
        d.step = s.step;
        d.slot = slot;
        d.analysisDone = s.analysisDone;
        d.thermalConductivity = s.thermalConductivity;
    }
    if (shownDay != liveDay || !live || Window()->isMinimized())
        return;
    // The newest sample becomes the top row, since the window shows slots firstVisible up to
    // firstVisible + kVisibleRows.
    firstVisible = samples[count - 1].slot - kVisibleRows;
    if (!noteEditorOpen)
        DrawCurves();
    DrawScaleLabels();
    if (VerticalScrollBar())
        VerticalScrollBar()->SetPosition(kDaySlots - firstVisible);
}

void ChartDlg::ShowRetentionTimes(const std::array<float, 8>& peakTimes)
{
    // Element 0 is not shown: C1 reads element 1 and NC5 element 7.
    const auto seconds = [&](std::size_t i) { return StoredWholeOr(peakTimes[i], 0); };
    SetText(kRetentionTimes,
            FormatText("C1 %d sec   C2 %d sec  C3 %d sec  IC4 %d sec  NC4 %d sec IC5 %d sec  NC5 %d sec ",
                       seconds(1), seconds(2), seconds(3), seconds(4), seconds(5), seconds(6),
                       seconds(7)));
}

void ChartDlg::EvTimer(int id)
{
    if (id != kChartTimer)
        return;
    const bool drilling = host.Mode().RunsDrillingMode();
    if (!drilling && !OneOf(host.Mode().InstalledSiteProfile(), {12, 23, 25, 26}))
        return;
    const sys::SystemTime now = sys::LocalTime();
    // The test holds from 0:05:00 to 0:05:05, so a timer tick need not hit one exact second.
    if (now.hour == 0 && now.minute == 5 && now.second <= 5) {
        CmCurrentView();
        return;
    }
    // With live cleared by scrolling, a newly written file does not pull the user away from older
    // rows.
    if (!drilling && live && host.DayWatch().GasDayWrittenSince(dayFilePath))
        CmCurrentView();
}
