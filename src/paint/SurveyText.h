#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wellfile/RECORD.h"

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
