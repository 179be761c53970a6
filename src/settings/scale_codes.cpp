// The scale codes the depth records carry: rewritten over an interval the user chose, and in
// the records drilling has still to complete.
#include "settings/ScaleCodes.h"

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "wellfile/records/RECORD.h"

void SetScaleCode(RECORD& record, ScaleCodeField field, uint16_t code)
{
    switch (field) {
    case ScaleCodeField::RateMinutesPerFoot: record.rateScaleCode = code; break;
    case ScaleCodeField::RateFeetPerHour: record.rateScaleSelector = code; break;
    case ScaleCodeField::Gas: record.gasScaleCode = code; break;
    case ScaleCodeField::GasPercent: record.gasCurveScaleType = code; break;
    }
}

uint16_t ScaleCode(const RECORD& record, ScaleCodeField field)
{
    switch (field) {
    case ScaleCodeField::RateMinutesPerFoot: return record.rateScaleCode;
    case ScaleCodeField::RateFeetPerHour: return record.rateScaleSelector;
    case ScaleCodeField::Gas: return record.gasScaleCode;
    case ScaleCodeField::GasPercent: return record.gasCurveScaleType;
    }
    return 0;
}

bool SettingsHost::SetRecordScaleCodes(ScaleCodeField field, int32_t from, int32_t to,
                                       uint16_t code)
{
    LogWindow& w = win();
    // An interval upside down would make a negative record count: nothing is rewritten.
    if (to < from || w.depthStep <= 0)
        return false;
    const int32_t firstIndex = (from - w.startDepth) / w.depthStep;
    const int32_t count = (to - from) / w.depthStep + 1;
    const bool written =
        w.UpdateDepthRecords(w.dvwPath, firstIndex, count, [field, code](std::span<RECORD> records) {
            for (RECORD& record : records)
                SetScaleCode(record, field, code);
        });
    // The two records drilling has not written yet would put the old scale back.
    if (w.drillingMode && w.acquisition.driller && to >= w.currentDepth - 1) {
        SetScaleCode(w.acquisition.driller->evenRecord, field, code);
        SetScaleCode(w.acquisition.driller->companionRecord, field, code);
    }
    return written;
}
