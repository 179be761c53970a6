#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charts/gas/CHARTSAMPLE.h"
#include "charts/gas/DVCHARTCFG.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"
#include "platform/ui/TimerHost.h"
#include "platform/ui/dialogs/Dialog.h"

class ChartHost;
class ChartNoteEdit;
class QFont;
namespace gfx {
class Canvas;
}
namespace print {
class Printer;
}
namespace ui {
class ScrollBar;
}

// The real-time gas chart window (dialog 49): one day of two-second samples as a strip chart,
// time running down from the newest row of the view at the top, values across. The chart is
// drawn into a backing image whenever data or view change; a paint only copies that image.
class ChartDlg final : public ui::Dialog {
public:
    // Controls.
    static constexpr int kPreviousDay = 101;
    static constexpr int kNextDay = 102;
    static constexpr int kCurrentView = 103;
    static constexpr int kTopRowTime = 104;
    static constexpr int kTopRowHotWire = 105;
    static constexpr int kTopRowChromatograph = 106;
    static constexpr int kDepthInterval = 107;
    static constexpr int kGoTo = 108;
    static constexpr int kDataList = 109;
    static constexpr int kDataListHeader = 110;
    static constexpr int kViewData = 111;
    static constexpr int kZoom = 112;
    static constexpr int kBrowse = 113;
    static constexpr int kPrint = 114;
    static constexpr int kRetentionTimes = 115;
    static constexpr int kSampleNow = 116;
    static constexpr int kCloseBlock = 117;
    static constexpr int kLogarithmic = 118;
    static constexpr int kChartTimer = 10;

    // Geometry and view.
    static constexpr int32_t kPlotTop = 100;
    static constexpr int32_t kMargin = 20;       // also the scroll bar's width
    static constexpr int32_t kVisibleRows = 800;
    static constexpr int32_t kDaySlots = 43200;
    static constexpr int32_t kBufferSlots = kDaySlots + 10;
    static constexpr int32_t kLowestFirstVisible = -390;
    static constexpr int32_t kHighestFirstVisible = kDaySlots - kVisibleRows - 10;
    static constexpr std::array<int32_t, 7> kFullScaleSteps = {100, 250, 500, 1000, 2000, 5000,
                                                               10000};
    static constexpr int kMostNoteBoxes = 100;

    struct NoteBox {
        gfx::Rect box;
        int32_t slot = 0;
    };

    ChartDlg(ChartHost& host, int resourceId);
    ~ChartDlg() override;

    using ui::Dialog::Show;

    // ---- What the main window's toggle command calls.
    // The saved scale index and window place; false when "DVCHART.cfg" was not read.
    bool ReadSettings(int& display, gfx::Rect& place);
    void SetDisplay(int display);
    void Hide();
    void Show();
    void MoveTo(const gfx::Rect& place);
    // Depth interval, a cleared chart area, the curves and the scale labels; false when the day
    // shown could not be read (nothing to draw).
    bool Redraw();
    // Saves the place and settings, stops the timer and lets go of the drawing objects.
    void CloseChart();

    // ---- The settings file, data folder + "DVCHART.cfg".
    // 1 when the file was read into block (zeroed first); 0 when it is missing (block untouched),
    // cannot be opened or is longer than the block.
    int ReadSettings(DVCHARTCFG& block);
    void WriteSettings(const DVCHARTCFG& block);

    // ---- What the gas monitor calls.
    void AppendSamples(const CHARTSAMPLE* samples, int count);
    // [1..7] the retention times of C1 .. NC5 in seconds.
    void ShowRetentionTimes(const std::array<float, 8>& peakTimes);

    // ---- Drawing.
    void DrawCurves();
    void DrawScaleLabels();
    void DrawLogGrid();
    void ShowDepthInterval();
    // The chart as it was last drawn.
    const gfx::Bitmap& Backing() const { return backing_; }

    // ---- Handlers, as the window's events reach them.
    void EvLButtonDown(const gfx::Point& point);
    void EvLButtonUp(const gfx::Point& point);
    void EvRButtonDown(const gfx::Point& point);
    void EvMouseMove(const gfx::Point& point);
    void EvLButtonDblClk(const gfx::Point& point);
    void EvSize();
    void EvTimer(int id);
    void EvVScroll(uint32_t code, int position, bool ctrlHeld);
    void CmPreviousDay();
    void CmNextDay();
    void CmCurrentView();
    void CmGoTo();
    void CmViewData();
    void CmZoom();
    void CmBrowse();
    void CmPrint();
    void CmSampleNow();
    void CmCloseBlock();
    void CmLogarithmic();
    // Escape drops the note being typed; Enter stores it in the row under the editor.
    void NoteEditorKey(uint32_t key);
    ChartNoteEdit* NoteEditor() const { return noteEditor_.get(); }
    ui::ScrollBar* VerticalScrollBar() const { return scrollBar_.get(); }

    // The slot of the row at window y.
    int32_t SlotAt(int32_t y) const;
    // Window x of a value on the current scale.
    int32_t ValueX(float value) const;
    int32_t FullScale() const;

    ChartHost& host;
    std::vector<CHARTSAMPLE> day;         // the day on display, 10 spare records
    std::string dayFilePath;
    std::string chartFolder;
    std::array<NoteBox, kMostNoteBoxes> noteBoxes{};
    int noteBoxCount = 0;
    bool boxSelected = false;
    int selectedBox = 0;
    bool noteEditorOpen = false;
    bool logarithmic = false;
    std::array<gfx::Pen, 8> curvePens{};  // 0 total gas, 1 .. 7 C1 .. NC5
    gfx::Rect client;
    int32_t plotLeft = kMargin;
    int32_t plotRight = 0;
    int32_t rowHeight = 2;
    int scaleIndex = 1;
    float pixelsPerUnit = 1;
    int32_t firstVisible = 0;
    int32_t samplesRead = 0;
    bool dayReadable = true;              // false when the day file could be neither made nor read
    int32_t topRowSlot = 0;
    int liveDay = 0;
    int liveMonth = 0;
    int liveYear = 0;
    int shownDay = 0;
    int shownMonth = 0;
    int shownYear = 0;                    // kept, so day steps cross year ends both ways
    bool live = false;
    int timeOffset = 0;                   // hours added to the clock when placing "now"

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void Escape() override;
    bool WindowEvent(QEvent& event) override;

private:
    void ComputePlotRight();
    void MakeScrollBar();
    void ReadDay(const std::string& path);
    // Shows path as the day on display: caption, watched file.
    void ShowPath(const std::string& path);
    int32_t NowSlot(int hourOffset) const;
    void ShowDayFile(const std::string& path, int32_t newFirstVisible);
    void OpenNoteEditor(const gfx::Point& at, const std::string& text);
    void DeleteNoteEditor();
    void OutlineBox(const gfx::Rect& box);
    void StepDay(int days);
    // Writes count records of the day on display from slot first, each stamped with its slot.
    void WriteDayRecords(int32_t first, int count);
    void ClampFirstVisible(int32_t highest);
    void Finished() override;

    gfx::Bitmap backing_;
    std::unique_ptr<gfx::Canvas> dc_;
    std::unique_ptr<ui::ScrollBar> scrollBar_;
    std::unique_ptr<QFont> listFont_;
    std::unique_ptr<ChartNoteEdit> noteEditor_;
    gfx::Rect dragOutline_;
    std::unique_ptr<print::Printer> printer_;
    ui::TimerHost timers_;
    bool setUp_ = false;
};
