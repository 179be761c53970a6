#include "wellfile/settings/DefaultRecords.h"

#include "wellfile/records/FixedText.h"

void SetDefaultRates(RECORD& record)
{
    record.drillRateEvenFoot = 0.1f;
    record.drillRateOddFoot = 0.1f;
    record.drillRateTwoFoot = 0.1f;
}

void SetDefaultLithology(RECORD& record)
{
    SetFixedText(record.lithology, "100bl");
}
