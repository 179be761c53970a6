#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"

class QWidget;

// What the report dialogs ask of the main window they stand over and of the log it shows: the
// widget they are placed over and the screen's size, the depth at the top of the log and its note
// ruler, the horizontal view and the well's surveys, the lithology put in words, and the backup,
// received and sent copies of the well's report files.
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
    // Copies the well's file of the extension over its copy in the backup folder when that copy
    // is smaller and the file holds at least minimumSize bytes.
    virtual void BackupFileIfGrown(std::string_view extension, int64_t minimumSize) = 0;
    // Merges the older morning report parts received for the well into its report file.
    virtual void MergeReceivedReportParts() = 0;
    // Deletes the files the pattern (a folder and a wildcard name) matches, as transfer tidies
    // the folders it sends from.
    virtual void DeleteMatchingFiles(std::string_view pattern) = 0;

protected:
    ~ReportFrame() = default;
};
