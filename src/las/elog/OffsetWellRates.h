// las/elog: what choosing the offset well asks of the log that draws its rates.
#pragma once

// The log draws the drilling rates of the offset well the store names beside its own.
class OffsetWellRates {
public:
    // Keeps the offset well's kelly-bushing elevation and loads its records for the log.
    virtual void ShowOffsetWell(float kbElevation) = 0;

protected:
    ~OffsetWellRates() = default;
};
