#include "app/reports/WindowEndOfWellSources.h"

#include "app/LogWindow.h"

std::span<const DVMEMO> WindowEndOfWellSources::MemosInUse() const
{
    return window_.MemosInUse();
}

float WindowEndOfWellSources::MudWeightIn() const
{
    return window_.currentMudWeightIn;
}

float WindowEndOfWellSources::MudWeightOut() const
{
    return window_.currentMudWeightOut;
}

void WindowEndOfWellSources::TurnOffHeaderStamp()
{
    window_.openedSettings.headerStampOption = 0;
}
