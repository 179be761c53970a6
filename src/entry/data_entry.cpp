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

void DataEntry::CmEnterFlare()
{
    DataEntrySession(win(), EntryCommandOf(EntryKind::Flare)).Run();
}

