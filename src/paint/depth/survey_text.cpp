// Survey station texts of the depth column.
#include "paint/depth/SurveyText.h"

#include "wellfile/records/FormatText.h"

namespace {

// Turns one survey record into display text, either as stacked lines or as a single line, and
// supplies the matching column header. The style's profile and short-label flag pick the order of
// the values, and SurveyHeaderText repeats the tests of the one-line branch in the same order, so
// a change to one needs the same change in the other. CoarseSurveyText reuses the one-line form
// when there is an inclination and otherwise gives the TVD alone.
bool InclinationFirst(const SurveyStyle& style)
{
    return style.shortLabels || style.profile == 17 || style.profile == 78 || style.profile == 136;
}

bool ProfileVariant(const SurveyStyle& style)
{
    return style.profile == 88 || InclinationFirst(style);
}

} // namespace

std::vector<std::string> SurveyTexts(const RECORD& record, const SurveyStyle& style)
{
    // A station without a measured depth stands at the record's own depth.
    const double md = record.surveyMd == 0 ? record.depth : record.surveyMd;
    const double tvd = record.surveyTvd;
    const double inc = record.surveyInclination;
    const double azm = record.surveyAzimuth;
    const double vs = record.verticalSection;
    if (style.form == SurveyForm::Stacked) {
        if (style.shortLabels)
            return {FormatText("MD %5.2f'", md), FormatText("INC %3.2f\xB0", inc),
                    FormatText("AZM %3.2f\xB0", azm), FormatText("TVD %5.2f'", tvd),
                    FormatText("VS %4.2f'", vs)};
        // Without an inclination above zero the station stays at these two lines; with one it
        // grows to six. The short-label form above has five lines either way.
        std::vector<std::string> lines = {FormatText("MD %5.2f'", md), FormatText("TVD %5.2f'", tvd)};
        if (inc > 0) {
            lines.push_back(FormatText("INC %3.2f\xB0", inc));
            lines.push_back(FormatText("AZM %3.2f\xB0", azm));
            lines.push_back(FormatText("VS %4.2f'", vs));
            lines.push_back(FormatText("DLS %4.2f\xB0", static_cast<double>(record.dogLegSeverity)));
        }
        return lines;
    }
    // Tested before InclinationFirst because short labels would also match there, and profile 88
    // would then lose its measured depth.
    if (style.profile == 88)
        return {FormatText("%7.2f' %3.2f\xB0 %3.2f\xB0 %7.2f' %4.2f' ", md, inc, azm, tvd, vs)};
    if (InclinationFirst(style))
        return {FormatText("%3.2f\xB0 %3.2f\xB0 %7.2f' %4.2f' ", inc, azm, tvd, vs)};
    return {FormatText("%7.2f' %3.2f\xB0 %3.2f\xB0 %4.2f' ", tvd, azm, inc, vs)};
}

std::string SurveyHeaderText(const SurveyStyle& style)
{
    if (style.profile == 88)
        return "MD     INCL     AZM      TVD      VS";
    if (InclinationFirst(style))
        return "INCL    AZM     TVD    VS";
    return "TVD      AZM      INCL      VS";
}

std::string CoarseSurveyText(const RECORD& record, const SurveyStyle& style)
{
    if (record.surveyInclination > 0)
        return SurveyTexts(record, {SurveyForm::OneLine, style.shortLabels, style.profile}).front();
    // These profiles drop the fraction by truncation, so 1234.9 is written as 1234; the others
    // keep two decimals.
    if (ProfileVariant(style))
        return FormatText("%5d' ", static_cast<int>(record.surveyTvd));
    return FormatText("%7.2f' ", static_cast<double>(record.surveyTvd));
}
