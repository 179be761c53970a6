#include "entry/DataEntry.h"

#include "app/LogWindow.h"
#include "entry/session/DataEntrySession.h"

void DataEntry::CmEnterRates()
{
    DataEntrySession(win(), EntryCommandOf(EntryKind::Rates)).Run();
}

void DataEntry::CmEnterShows()
{
    DataEntrySession(win(), EntryCommandOf(EntryKind::Shows)).Run();
}

void DataEntry::CmEnterGas()
{
    DataEntrySession(win(), EntryCommandOf(EntryKind::Gas)).Run();
}

void DataEntry::CmEnterTemperatures()
{
    DataEntrySession(win(), EntryCommandOf(EntryKind::Temperatures)).Run();
}

void DataEntry::CmEnterShaleDensity()
{
    DataEntrySession(win(), EntryCommandOf(EntryKind::ShaleDensity)).Run();
}

void DataEntry::CmEnterLithology()
{
    DataEntrySession(win(), EntryCommandOf(EntryKind::Lithology)).Run();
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
