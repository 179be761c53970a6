// One line of a custom survey track: the column heading, or the survey values of a record (of
// the first station of a row's records on the compressed logs).
#include <string>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "paint/layout/COLORITEM.h"
#include "wellfile/records/FormatText.h"

void CUSTOMDATA::DrawSurveyLine(gfx::Canvas& dc, const RECORD* record, int32_t lineHeight,
                                int32_t y, int32_t x, bool heading) const
{
    LogWindow& w = owner_;
    if (record == nullptr)
        return;
    // The painters' own pens and fonts: the printer's while a printout runs.
    const bool onPaper = w.Printing();
    dc.Save();
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
    dc.SetBkMode(gfx::BkMode::Opaque);
    dc.SetPen(onPaper ? w.printPens[LogPainter::kPrintRatePen]
                      : w.colourPens[colour_item::kRates]);
    dc.SetFont(onPaper ? w.printDescriptionFont : w.dataFont);
    if (geometry_.Request().scaleMode == 3 || geometry_.Request().scaleMode == 4) {
        std::string text;
        if (heading && !onPaper)
            text = "MD   INCL     AZM     TVD     VSEC";
        else
            w.FormatSurveyStation(record, text, w.currentDepth);
        dc.TextOut(x, y + lineHeight, text);
    } else {
        // The five-inch rows always show their record's values, the heading row too.
        const char* form =
            onPaper ? "%d  %.2f  %.2f  %.2f  %.2f" : "%d  %.2f %.2f %.2f %.2f";
        dc.TextOut(x, y,
                   FormatText(form, record->depth, static_cast<double>(record->surveyInclination),
                              static_cast<double>(record->surveyAzimuth),
                              static_cast<double>(record->surveyTvd),
                              static_cast<double>(record->verticalSection)));
    }
    dc.Restore();
}
