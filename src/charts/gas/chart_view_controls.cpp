// The gas chart's view controls: zoom, scale kind, the data list, the scroll bar and the gas
// monitor's two requests.
#include <QFont>
#include <QWidget>

#include <algorithm>

#include "charts/ChartAcquisition.h"
#include "charts/ChartHost.h"
#include "charts/gas/ChartDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/VirtualKeys.h"
#include "wellfile/records/FormatText.h"

namespace {

// Changes what part of the day the gas chart shows and how, then redraws the curves and the scale
// labels. Zoom, scale kind and scrolling each set a field of the dialog that the drawing reads.
// Scrolling also clears live, which stops new samples from moving the view. Slots grow upwards on
// screen while scroll bar positions grow downwards, so the two are converted by subtracting from
// kDaySlots. The data list is a text copy of rows from day, taken when it is opened.
constexpr int kListedRows = 100;

} // namespace

void ChartDlg::CmZoom()
{
    // Runs through the row heights 1, 2, 3 and back to 1.
    rowHeight = rowHeight >= 3 ? 1 : rowHeight + 1;
    DrawCurves();
    DrawScaleLabels();
}

void ChartDlg::CmLogarithmic()
{
    logarithmic = IsChecked(kLogarithmic);
    DrawCurves();
    DrawScaleLabels();
}

void ChartDlg::CmGoTo()
{
    ui::MessageBox("GO TO WHERE??", "");
}

// Opens or closes the list. Opening lists up to 100 rows, latest first from the window's top row,
// and skips slots outside the buffer; later samples do not appear until it is opened again.
void ChartDlg::CmViewData()
{
    if (IsVisible(kDataList) && IsVisible(kDataListHeader)) {
        Show(kDataList, false);
        Show(kDataListHeader, false);
        SetText(kViewData, "View Data");
        Redraw();
        return;
    }
    ClearList(kDataList);
    const int32_t top = firstVisible + kVisibleRows;
    for (int32_t i = top; i > top - kListedRows; --i) {
        if (i < 0 || i >= kBufferSlots)
            continue;
        const CHARTSAMPLE& s = day[static_cast<std::size_t>(i)];
        // Copied out of the packed sample before std::clamp takes them by reference.
        const int hotWire = static_cast<int>(std::clamp(float{s.hotWire}, -1e9f, 1e9f));
        const int chromatograph = static_cast<int>(std::clamp(float{s.chromatograph}, -1e9f, 1e9f));
        AddString(kDataList,
                  FormatText("%-5d     %-5d %-5d %-5d%-2d    %-2d   %-2d   %-2d    %-2d    %2d %s",
                             s.lagDepth, s.depth, hotWire, chromatograph, s.day, s.hour,
                             s.minute, s.second, s.step, s.thermalConductivity,
                             std::string(ChartNoteText(s)).c_str()));
    }
    SetText(kDataListHeader,
            "LagDepth Depth  HW Chrom   Day  Hour  Min  Sec  Index AlutTime Notes");
    // A fixed-width font keeps the padded columns under their headings. It is made once and used
    // for both controls.
    if (!listFont_)
        listFont_ = std::make_unique<QFont>("Courier New");
    Control(kDataList)->setFont(*listFont_);
    Control(kDataListHeader)->setFont(*listFont_);
    Show(kDataList, true);
    Show(kDataListHeader, true);
    SetText(kViewData, "Hide Data");
}

void ChartDlg::ClampFirstVisible(int32_t highest)
{
    firstVisible = std::clamp(firstVisible, kLowestFirstVisible, highest);
}

void ChartDlg::EvVScroll(uint32_t code, int position, bool ctrlHeld)
{
    live = false;
    if (!scrollBar_)
        return;
    switch (code) {
    case ui::SB_LINEUP:
        // Up means later in the day, as the latest row is at the top. Ctrl makes the steps finer:
        // 15 rows instead of 30, and 30 instead of 150 for a page.
        firstVisible += ctrlHeld ? 15 : 30;
        break;
    case ui::SB_LINEDOWN:
        firstVisible -= ctrlHeld ? 15 : 30;
        break;
    case ui::SB_PAGEUP:
        firstVisible += ctrlHeld ? 30 : 150;
        break;
    case ui::SB_PAGEDOWN:
        firstVisible -= ctrlHeld ? 30 : 150;
        break;
    case ui::SB_THUMBPOSITION: {
        // The view starts where the depth under the thumb was first reached.
        int32_t slot = std::clamp(kDaySlots - position + 10, 0, kBufferSlots - 1);
        const auto depthAt = [this](int32_t i) { return day[static_cast<std::size_t>(i)].depth; };
        // Walks back over equal depths: if slots 480 to 500 all hold 9000 and 479 holds 8999, a
        // thumb at 500 ends on 480. A zero depth at the start skips the walk.
        if (slot > 0 && depthAt(slot) != 0 && depthAt(slot - 1) != 0) {
            while (slot > 0 && depthAt(slot) == depthAt(slot - 1))
                --slot;
        }
        firstVisible = slot - kVisibleRows;
        break;
    }
    case ui::SB_THUMBTRACK: {
        firstVisible = kDaySlots - position - kVisibleRows;
        ClampFirstVisible(kDaySlots - kVisibleRows + 10);
        // While the thumb moves, only a small depth label is painted and the curves stay as they
        // are. The test also keeps the index into day from being negative.
        if (firstVisible > 0 && dc_) {
            gfx::Canvas& dc = *dc_;
            dc.SetPen(gfx::Pen{});
            dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
            dc.Rectangle({plotRight - 70, kPlotTop + 44, plotRight - 10, kPlotTop + 62});
            dc.SetTextColor(gfx::kBlack);
            dc.SetBkMode(gfx::BkMode::Transparent);
            dc.TextOut(plotRight - 60, kPlotTop + 45,
                       FormatText(" %-5d ", day[static_cast<std::size_t>(firstVisible)].depth));
            Window()->update();
        }
        return;
    }
    default:
        break;
    }
    // The steps above may overshoot either end of the day, so the limits are applied before
    // anything is drawn from firstVisible.
    ClampFirstVisible(kHighestFirstVisible);
    DrawCurves();
    DrawScaleLabels();
    scrollBar_->SetPosition(kDaySlots - firstVisible);
}

void ChartDlg::CmSampleNow()
{
    host.Instruments().RequestGasSampleNow();
}

void ChartDlg::CmCloseBlock()
{
    host.Instruments().RequestGasBlockClose();
}
