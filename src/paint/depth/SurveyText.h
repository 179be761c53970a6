#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Pen.h"
#include "wellfile/records/RECORD.h"

// The survey station texts the depth column writes beside a record with a TVD. Degrees are the
// Windows-1252 degree sign.
enum class SurveyForm { OneLine, Stacked };

struct SurveyStyle {
    SurveyForm form = SurveyForm::OneLine;
    bool shortLabels = false;             // the well header's short-label flag
    uint16_t profile = 0;
};

// The lines of a station: one for the one-line form, one per row for the stacked form.
std::vector<std::string> SurveyTexts(const RECORD& record, const SurveyStyle& style);
// The column heading the one-line form puts in the first row.
std::string SurveyHeaderText(const SurveyStyle& style);
// The one line a printed compressed row gives its first station; only the TVD when the
// station has no inclination.
std::string CoarseSurveyText(const RECORD& record, const SurveyStyle& style);

// The part of the log a station's line keeps to, from left to right.
struct SurveyRoom {
    int32_t left = 0;
    int32_t right = 0;
    int32_t Width() const { return right - left; }
};

// Where the depth column writes the stations of one call, on screen or on paper.
struct SurveyLayout {
    SurveyStyle style;
    int32_t x = 0;                        // the survey text x of the screen or the paper
    int32_t coarseX = 0;                  // where the paper writes a compressed row's station
    SurveyRoom room;                      // the track of x
    SurveyRoom coarseRoom;                // the track of coarseX
    int32_t h = 0;                        // row height
    int32_t bottomY = 0;                  // a line moved clear of the labels stays above it
    bool paper = false;
    bool boxed = false;                   // the survey-box option, or a profile that always boxes
    gfx::Pen boxPen;
    gfx::Color colour = 0;
    gfx::Font font;                       // narrowed for a line wider than its room
};
