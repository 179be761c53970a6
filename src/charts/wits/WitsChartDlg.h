#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charts/ChartDays.h"
#include "charts/wits/WITSCHARTCFG.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"
#include "platform/ui/TimerHost.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"

class ChartHost;
namespace gfx {
class Canvas;
}
namespace print {
class Printer;
}
namespace ui {
class ScrollBar;
}

using WitsChartEntries = std::array<WITSCHARTENTRY, kWitsCharts>;
using WitsCurvePens = std::array<std::array<gfx::Pen, kWitsCurves>, kWitsCharts>;

// The WITS drilling chart (dialog 52): one day of the WITS day file as four strip charts side
// by side, time running down one pixel per six-second slot. The whole day is drawn into an image
// of 14,400 rows whenever data or layout change; scrolling only copies the rows in view onto the
// window's surface, which the paint shows beside the values panel and the headings.
class WitsChartDlg final : public ui::Dialog {
public:
    // Controls.
    static constexpr int kHidden = 101;
    static constexpr int kPitVolume = 102;
    static constexpr int kTorque = 103;
    static constexpr int kHoleDepth = 104;
    static constexpr int kBitDepth = 105;
    static constexpr int kWob = 106;
    static constexpr int kRpm = 107;
    static constexpr int kPumpPressure = 108;
    static constexpr int kSpm1 = 109;
    static constexpr int kSpm2 = 110;
    static constexpr int kFlow = 111;
    static constexpr int kTotalGas = 112;
    static constexpr int kFeetPerHour = 113;
    static constexpr int kSpm3 = 114;
    static constexpr int kClose = 115;
    static constexpr int kNextDay = 116;
    static constexpr int kPrevDay = 117;
    static constexpr int kCurrentView = 118;
    static constexpr int kGoTo = 119;
    static constexpr int kPrint = 120;
    static constexpr int kBrowse = 121;
    static constexpr int kLagMinutes = 122;
    static constexpr int kPrintFrom = 123;
    static constexpr int kPrintTo = 124;
    static constexpr int kSaveToFile = 126;
    static constexpr int kUpdateTimer = 6;
    static constexpr int kUpdateMilliseconds = 20000;

    // Geometry, pixels.
    static constexpr int32_t kPanelWidth = 140;  // the least room of the panel left of the charts
    static constexpr int32_t kChartTop = 135;    // and this far below its top
    static constexpr int32_t kDaySlots = 14400;
    static constexpr int32_t kSlotsBeforeNow = 100; // the view starts this many slots before now

    WitsChartDlg(ChartHost& host, int resourceId);
    ~WitsChartDlg() override;

    // Where the charts start: right of the control panel, whose width follows its font.
    int32_t PanelWidth() const { return panelWidth_; }

    // ---- The configuration, base name + ".wfg" in the well folder.
    std::string ConfigPath() const;
    // 1 when the file is exactly one configuration long and was read whole into configuration
    // (zeroed first); else 0.
    int ReadConfig(WITSCHARTCFG& configuration);
    // Writes the configuration whole; 1 when written.
    int WriteConfig(const WITSCHARTCFG& configuration);
    // Reads the file into the window's configuration and derives the working copy and the
    // pens; a missing or wrong file is replaced by the defaults first.
    void LoadConfig();
    // The defaults, written to the file at once.
    void SetDefaultConfig();
    // Takes the working copy's edited values into the configuration and writes it: what the
    // configuration dialog's DONE leads to.
    void ApplyWorkingCopy();
    // Loads the layout file again and redraws at its widths: after DONE and after a view was
    // chosen.
    void ReloadLayout();

    // ---- The window's work, as its controls and the main window reach it.
    // Keeps the rectangle in the configuration, stops the timer and lets go of the drawing
    // objects; the owner then deletes the window.
    void CloseChart();
    // The first image after the toggle command placed the window: grid, the day, the values.
    void ShowFirstImage();
    // The values panel, the status box and the caption for the record at the slot (the clock's
    // slot with currentTime; count - 1 when the day on display is today); later calls read the
    // day again and rebuild the image. 1.
    int ShowSlotValues(const std::vector<WITSSAMPLE>& records, int32_t slotOrCount,
                       bool currentTime);
    // Rebuilds the whole image (grid, curves) and shows it with the headings.
    void DrawChartImage();
    void DrawGrid();
    void DrawCurves();
    void DrawHeadings();
    // Copies the rows of the image from the current slot onto the window.
    void ShowImage();

    // ---- Handlers, as the window's events reach them.
    void EvTimer(int id);
    void EvSize();
    void EvPaint();
    void EvRButtonDown(const gfx::Point& point);
    void EvVScroll(uint32_t code, int position, bool ctrlHeld);
    void CmClose();
    void CmNextDay();
    void CmPrevDay();
    void CmCurrentView();
    void CmGoTo();
    void CmPrint();
    void CmBrowse();
    void CmSaveToFile();

    // The chart index (0 .. 3) under window x: the first whose span holds x strictly; 0 when none.
    int ChartAt(int32_t x) const;
    // The clock's slot of now with the time offset (not clamped).
    int32_t ClockSlot() const;
    // The slots the curves are drawn for: up to now on today's chart, else the whole day read.
    int32_t LastSlotDrawn() const;
    ui::ScrollBar* VerticalScrollBar() const { return scrollBar_.get(); }
    const gfx::Bitmap& ChartImage() const { return image_; }
    // The window as the paint shows it: panel background, status box, headings, rows in view.
    const gfx::Bitmap& Surface() const { return surface_; }

    ChartHost& host;
    std::vector<WITSSAMPLE> day;          // the day on display and one spare record
    int32_t recordCount = 0;
    WITSCHARTCFG configuration{};
    WitsChartEntries working{};           // the charts with derived positions and scales
    WitsCurvePens curvePens{};
    std::string dayFilePath;
    gfx::Rect client;
    int32_t blockWidth = 10;              // the log's row height when the window was made
    int32_t imageWidth = 0;
    int32_t visibleHeight = 0;
    int32_t currentSlot = 0;              // the image row shown at the top of the view
    chart_days::Date shown{};             // the day on display
    int todaySeen = 0;                    // today's day of the month as the window last saw it
    int timeOffset = 0;                   // hours, -3 .. 3
    bool firstShow = true;                // until the first value display
    int valueDisplays = 0;
    int32_t lastDepth = 0;                // the last depth and lag depth the curves labelled
    int32_t lastLagDepth = 0;
    int32_t firstDepth = 0;               // the first depth above 0 and the largest of the day
    int32_t largestDepth = 0;
    std::string statusText;

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void Escape() override;
    bool WindowEvent(QEvent& event) override;

private:
    // The day file at path: its records and count; false when it could not be read.
    bool LoadDay(const std::string& path);
    // The day on display read again; "File Read Failed NO DATA" when it exists and cannot be.
    void ReadDayFile();
    void TakeTimeOffset();
    void ShowValuesNow();
    void StepDay(int days);
    void MakeScrollBar(int32_t x);
    void MakeImage();
    void DrawStatusBox(const WITSSAMPLE& record);
    std::string TodayPath() const;
    bool ShowsToday() const;
    // Searches the other days for the depth, one at a time; true when a day showed it.
    bool SearchOtherDays(int32_t depth);
    void Finished() override;

    gfx::Bitmap image_;
    gfx::Bitmap surface_;
    std::unique_ptr<ui::ScrollBar> scrollBar_;
    std::unique_ptr<print::Printer> printer_;
    ui::TimerHost timers_;
    int32_t panelWidth_ = kPanelWidth;
    bool setUp_ = false;
};
