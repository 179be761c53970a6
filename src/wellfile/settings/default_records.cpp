/*
 * Gives a caller's RECORD its starting values in three independent steps, each writing just its
 * own fields and leaving the rest untouched.
 */
#include "wellfile/settings/DefaultRecords.h"

#include "wellfile/records/FixedText.h"

void SetDefaultRates(RECORD& record)
{
    record.drillRateShallowFoot = 0.1f;
    record.drillRateDeepFoot = 0.1f;
    record.drillRateTwoFoot = 0.1f;
}

void SetDefaultLithology(RECORD& record)
{
    SetFixedText(record.lithology, "100bl");
}

void ClearGasReadings(RECORD& record)
{
    record.totalGas = 0;
    record.c1 = 0;
    record.c2 = 0;
    record.c3 = 0;
    record.ic4 = 0;
    record.nc4 = 0;
}
