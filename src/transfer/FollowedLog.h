#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class QWidget;

// The log window as transfer meets it: the widget transfer's dialogs stand over and the text
// sizes of its bar, what holds the log (a drag, a LAS import, a page image, a paint), and the
// log kept in step with well files that other computers write or that packages replaced (its
// caption, its view of the well's end, the rows and extended records it reads again). The
// window keeps that state; transfer asks it here.
class FollowedLog {
public:
    // The widget transfer's dialogs stand over; none when the window object runs alone.
    virtual QWidget* DialogParent() const = 0;
    // The log has not been painted yet: a box or a redraw now would stand before an empty
    // screen.
    virtual bool BeforeFirstPaint() const = 0;
    // The log's text sizes and widths, as its layout for the screen found them.
    struct LogMetrics {
        int32_t rowHeight = 0;
        int32_t charWidth = 0;
        int32_t screenWidth = 0;
        int32_t logWidth = 0;
    };
    virtual LogMetrics Metrics() const = 0;
    // The mouse drags something on the log: files under it are left alone.
    virtual bool MouseDragOnLog() const = 0;
    // A LAS import writes the well: its files are left alone.
    virtual bool LasImportRunning() const = 0;
    // The live wells bar, when shown, looks into the shared folders again.
    virtual void RescanLiveWells() = 0;
    // A page image of the log is being drawn.
    virtual bool DrawingImage() const = 0;
    // A paint runs: the view is not moved under it.
    virtual bool Painting() const = 0;
    // The view shows the well's last feet, and follows them as the well grows.
    virtual bool ShowsWellEnd() const = 0;
    virtual void ScrollToWellEnd() = 0;
    // The text of the well's last update, which the log shows, and the main window's caption.
    virtual void SetLastUpdateText(const std::string& text) = 0;
    virtual void ShowCaption(const std::string& caption) = 0;
    // The extended records the log draws from, read once per well: the depth at which their
    // buffer was last grown (0 before), the buffer grown to hold `records` at `depth` (false
    // when memory ran out; it stays as it was), and its first `count` records read again from
    // the well's extended file (nothing while the buffer holds none).
    virtual int32_t ExtRecordsGrownAtDepth() const = 0;
    virtual bool GrowExtRecords(std::size_t records, int32_t depth) = 0;
    virtual void ReadExtRecordsAgain(int32_t count) = 0;
    // The memos the log shows, read again from the well's memo file.
    virtual void ReloadMemos() = 0;
    // The rows read again are drawn at once, not when the user next scrolls past them.
    virtual void RedrawReadRows() = 0;

protected:
    ~FollowedLog() = default;
};
