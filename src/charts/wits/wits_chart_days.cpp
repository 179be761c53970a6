// Which day the WITS chart shows and where in it: today's file, the days before and after, a
// browsed file, and the scroll bar.
#include <algorithm>
#include <tuple>

#include "charts/ChartHost.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/WellStore.h"

// Chooses the day on display and the place in it. Choosing a day sets the watched file, loads the
// records, then refreshes the values and redraws the image, while scrolling only moves currentSlot
// and copies rows. The current view loads today's file if another day is shown, then starts 100
// slots, ten minutes, before the clock: slot 5000 puts row 4900 at the top, and the day's first
// ten minutes start at row 0.
void WitsChartDlg::CmCurrentView()
{
    TakeTimeOffset();
    Enable(kNextDay, false);
    const sys::SystemTime now = sys::LocalTime();
    if (!ShowsToday()) {
        const std::string path = TodayPath();
        if (!host.Store().FileExists(path))
            return;
        host.witsChartWatchedFile = path;
        if (!LoadDay(path))
            return;
        dayFilePath = path;
        shown = {now.year, now.month, now.day};
        todaySeen = now.day;
        ShowValuesNow();
        DrawChartImage();
    }
    currentSlot = std::max(0, ClockSlot() - kSlotsBeforeNow);
    ShowImage();
    if (scrollBar_)
        scrollBar_->SetPosition(currentSlot);
}

void WitsChartDlg::CmNextDay()
{
    StepDay(1);
}

void WitsChartDlg::CmPrevDay()
{
    StepDay(-1);
}

// Nothing changes until the neighbouring file is found, so a missing one leaves the present day
// up. A file that exists but cannot be loaded still becomes the day shown, and the next step
// counts from it.
void WitsChartDlg::StepDay(int days)
{
    const chart_days::Date stepped = chart_days::Stepped(shown, days);
    const std::string path =
        host.WitsFolder() + host.Store().wellBaseName + chart_days::DateTag(stepped) + ".wit";
    if (!host.Store().FileExists(path)) {
        ui::MessageBox(path, days > 0 ? "File not found next" : "Wits File not found prev");
        return;
    }
    const sys::SystemTime now = sys::LocalTime();
    const chart_days::Date today{now.year, now.month, now.day};
    shown = stepped;
    dayFilePath = path;
    // Going forward, the button goes off on reaching today. Going back, it is on for days before
    // today, compared by year, then month, then day, so 31 December comes before 1 January of the
    // next year.
    Enable(kNextDay, days > 0 ? shown != today
                              : std::tie(shown.year, shown.month, shown.day) <
                                    std::tie(today.year, today.month, today.day));
    host.witsChartWatchedFile = path;
    if (!LoadDay(path)) {
        ui::MessageBox(days > 0 ? "NO WITS DATA AVAILABLE" : "NO DATA", "");
        return;
    }
    ShowValuesNow();
    DrawChartImage();
}

void WitsChartDlg::CmBrowse()
{
    const std::optional<std::string> chosen =
        ui::GetOpenFileName({"Drevano Wits Files (*.wit)|*.wit|", "wit", host.WitsFolder()});
    (void)sys::ChangeCurrentFolder(host.Store().dataFolder);
    if (!chosen)
        return;
    dayFilePath = *chosen;
    Enable(kNextDay, !ShowsToday());
    ReadDayFile();
    // A failed load sets the count to 0, and the old image then stays undrawn over.
    if (recordCount <= 0)
        return;
    int month = 0;
    int dayOfMonth = 0;
    int year = 0;
    // The tag's year counts from 2000, so 24 gives 2024. A name that does not parse leaves the
    // date alone.
    if (chart_days::ParseDateTag(sys::NameOf(dayFilePath), month, dayOfMonth, year) == 1)
        shown = {2000 + year, month, dayOfMonth};
    ShowValuesNow();
    DrawChartImage();
}

// Ctrl makes the steps finer: a line moves 10 slots, one minute, instead of 50, and a page 100
// instead of 250.
void WitsChartDlg::EvVScroll(uint32_t code, int position, bool ctrlHeld)
{
    if (!scrollBar_)
        return;
    switch (code) {
    case ui::SB_LINEUP:
        currentSlot -= ctrlHeld ? 10 : 50;
        break;
    case ui::SB_LINEDOWN:
        currentSlot += ctrlHeld ? 10 : 50;
        break;
    case ui::SB_PAGEUP:
        currentSlot -= ctrlHeld ? 100 : 250;
        break;
    case ui::SB_PAGEDOWN:
        currentSlot += ctrlHeld ? 100 : 250;
        break;
    case ui::SB_TOP:
        currentSlot = 0;
        break;
    case ui::SB_BOTTOM:
        currentSlot = kDaySlots - 300;
        break;
    case ui::SB_THUMBTRACK:
        currentSlot = position;
        break;
    default:
        return;
    }
    // The outer max matters when fewer records than visible rows make the limit negative: the view
    // then stays at 0. With 14400 records and 600 rows the limit is 13800, which also pulls the
    // bottom position of 14100 back.
    currentSlot = std::max(0, std::min(currentSlot, recordCount - visibleHeight));
    ShowImage();
    scrollBar_->SetPosition(currentSlot);
}
