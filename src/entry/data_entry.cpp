#include "entry/DataEntry.h"

void DataEntry::CmEnterRates()
{
    // Not yet built: runs the drilling-rate entry from the preset or the logged depth.
}

void DataEntry::CmEnterShows()
{
    // Not yet built: runs the show entry dialog.
}

void DataEntry::CmEnterGas()
{
    // Not yet built: runs the gas, mud weight and custom items entry.
}

void DataEntry::CmEnterTemperatures()
{
    // Not yet built: runs the temperature entry.
}

void DataEntry::CmEnterShaleDensity()
{
    // Not yet built: runs the shale density entry.
}

void DataEntry::CmEnterLithology()
{
    // Not yet built: runs the lithology entry.
}

void DataEntry::CmEditDescriptions()
{
    // Not yet built: opens the in-place description editor.
}

void DataEntry::CmEnterFlare()
{
    // Not yet built: runs the flare data entry.
}

void DataEntry::CmSaveEditor()
{
    // Not yet built: saves the open in-place editor's lines and closes it.
}

void DataEntry::CmCancelEditor()
{
    // Not yet built: closes the open in-place editor without saving.
}
