#pragma once

#include "wellfile/companions/LAGTABLE.h"

// 2000 ft of 8.835-in casing over 8.5-in open hole, 5-in drill pipe of 4.276-in bore; pump 1 on
// the hole at 100 SPM, 0.1 bbl a stroke and 95 %.
inline LAGTABLE CalculatorExampleWell()
{
    LAGTABLE lag;
    lag.casingId = 8.835f;
    lag.casingLength = 2000;
    lag.bitDiameter = 8.5f;
    lag.drillPipe1Od = 5;
    lag.drillPipe1Id = 4.276f;
    lag.pump1BarrelsPerStroke = 0.1f;
    lag.pump1StrokesPerMinute = 100;
    lag.pumpEfficiency[0] = 0.95f;
    lag.pumpOnHole[0] = 1;
    lag.mudWeight = 10;
    return lag;
}
