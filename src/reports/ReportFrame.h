#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"

struct ShortReportHits;

class QWidget;

// What the report dialogs ask of the main window they stand over and of the log it shows: the
// widget they are placed over and the screen's size, the depth at the top of the log and its note
// ruler, the horizontal view and the well's surveys, the lithology put in words, and where the
// short reports' blocks were drawn on it.
class ReportFrame {
public:
    // The widget the report dialogs stand over; none when the window object runs alone.
    virtual QWidget* ReportParent() const = 0;
    // The screen's width and height in pixels, as read at set-up.
    virtual gfx::Size ScreenSize() const = 0;
    // The depth drawn at the top of the log.
    virtual int32_t LogTopDepth() const = 0;
    // The numbers of the note position slots across the log's heading, drawn on the window.
    virtual void ShowNoteRuler() = 0;
    // The horizontal view is open and shown.
    virtual bool HorizontalViewShown() const = 0;
    // The record file holds survey stations; the true vertical depth of the first, whole feet.
    virtual bool WellHasSurveys() const = 0;
    virtual int32_t FirstSurveyStationTvd() const = 0;
    // The lithology text in words ("40% sandy shale, 60% sandstone"), or briefly ("40% SH").
    virtual std::string DescribeLithology(std::string_view text, bool brief) const = 0;
    // The short reports' blocks of the drawing just made, which the mouse finds on the log (none
    // on paper or in an image).
    virtual void ShortReportsPlaced(const ShortReportHits& hits) = 0;

protected:
    ~ReportFrame() = default;
};
