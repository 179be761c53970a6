/*
 * Works directly on the window's fields and keeps no copy, so each call sees the values as they
 * stand.
 */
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

uint8_t WindowEndOfWellSources::HeaderStampOption() const
{
    return window_.openedSettings.headerStampOption;
}

void WindowEndOfWellSources::SetHeaderStampOption(uint8_t option)
{
    // Changes the settings held in memory; this call itself writes no file.
    window_.openedSettings.headerStampOption = option;
}
