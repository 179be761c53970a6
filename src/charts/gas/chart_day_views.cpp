// Which day the gas chart shows: today's live file, the days before and after it, or any day
// file the user browses to.
#include <algorithm>

#include "charts/ChartDays.h"
#include "charts/ChartHost.h"
#include "charts/gas/ChartDlg.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/WellStore.h"

namespace {

constexpr const char* kNotFound = "Chart File not found";

} // namespace

// Reading can change the disk: ReadChartSamples makes a blank day file when the path has none, so
// the day commands check that the file exists before they come here.
void ChartDlg::ReadDay(const std::string& path)
{
    const WellStore& well = host.Store();
    const bool existed = well.FileExists(path);
    samplesRead = host.ReadChartSamples(day.data(), 0, kDaySlots, path);
    // A day file of broken length is set aside and reads as an empty day, which still draws.
    const bool setAside = existed && !well.FileExists(path);
    dayReadable = samplesRead > 0 || setAside;
}

// Keeps the path the chart reads, the file the host watches and the caption in step. It neither
// reads nor draws, so callers follow it with ReadDay and Redraw.
void ChartDlg::ShowPath(const std::string& path)
{
    dayFilePath = path;
    host.gasChartWatchedFile = path;
    SetCaption(path);
}

void ChartDlg::ShowDayFile(const std::string& path, int32_t newFirstVisible)
{
    ShowPath(path);
    ReadDay(path);
    firstVisible = newFirstVisible;
    Redraw();
}

void ChartDlg::CmCurrentView()
{
    const sys::SystemTime now = sys::LocalTime();
    const chart_days::Date today{now.year, now.month, now.day};
    std::string path = dayFilePath;
    if (chart_days::Date{shownYear, shownMonth, shownDay} != today) {
        path = chart_days::DayFilePath(chartFolder, host.Store().wellBaseName, today);
        // Checked before any member changes, so a missing file leaves the shown day as it was, and
        // before the read, which would otherwise make a blank file.
        if (!host.Store().FileExists(path)) {
            ui::MessageBox(path, kNotFound);
            return;
        }
    }
    // After midnight today is the live day.
    liveDay = shownDay = today.day;
    liveMonth = shownMonth = today.month;
    liveYear = shownYear = today.year;
    live = true;
    ShowDayFile(path, NowSlot(timeOffset) - kVisibleRows);
}

void ChartDlg::CmNextDay()
{
    StepDay(1);
}

void ChartDlg::CmPreviousDay()
{
    StepDay(-1);
}

// Steps from the day on show, not from today. The shown date moves only once the file is found, so
// after a refusal the next step starts from the same day.
void ChartDlg::StepDay(int days)
{
    const chart_days::Date stepped = chart_days::Stepped({shownYear, shownMonth, shownDay}, days);
    const std::string path = chart_days::DayFilePath(chartFolder, host.Store().wellBaseName, stepped);
    if (!host.Store().FileExists(path)) {
        ui::MessageBox(path, kNotFound);
        return;
    }
    shownYear = stepped.year;
    shownMonth = stepped.month;
    shownDay = stepped.day;
    live = false;
    ShowDayFile(path, NowSlot(0) - kVisibleRows);
}

void ChartDlg::CmBrowse()
{
    const WellStore& well = host.Store();
    const std::optional<std::string> chosen =
        ui::GetOpenFileName({"Drevano Chart Files (*.CHT)|*.cht|", "cht", chartFolder});
    (void)sys::ChangeCurrentFolder(well.wellFolder);
    if (chosen)
        ShowPath(*chosen);
    if (!well.FileExists(dayFilePath)) {
        ui::MessageBox(dayFilePath, " Chart File not found");
        return;
    }
    live = false;
    ReadDay(dayFilePath);
    firstVisible = NowSlot(0) - kVisibleRows;
    // Shortly after midnight firstVisible is below zero, so the index is held inside the day. A
    // blank day file has its date stamped in every slot, so the slot need not hold a reading.
    const CHARTSAMPLE& shown = day[static_cast<std::size_t>(std::clamp(firstVisible, 0, kDaySlots - 1))];
    shownDay = shown.day;
    shownMonth = shown.month;
    // The records carry no year; the file's name does.
    int month = 0;
    int dayOfMonth = 0;
    int year = 0;
    // Only the year is taken from the tag: 24 gives 2024. A name without a readable tag falls back
    // to this year.
    shownYear = chart_days::ParseDateTag(sys::NameOf(dayFilePath), month, dayOfMonth, year) == 1
                    ? 2000 + year
                    : sys::LocalTime().year;
    Redraw();
}
