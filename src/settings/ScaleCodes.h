#pragma once

#include <cstdint>

struct RECORD;

// The scale code fields of a depth record that the setup's scale lists set; a code is the
// chosen list position + 1.
enum class ScaleCodeField {
    RateMinutesPerFoot, // +98
    RateFeetPerHour,    // +258
    Gas,                // +100
    GasPercent,         // +262
};

void SetScaleCode(RECORD& record, ScaleCodeField field, uint16_t code);
uint16_t ScaleCode(const RECORD& record, ScaleCodeField field);
