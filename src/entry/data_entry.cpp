/*
 * Opens a data entry session for each kind of entry: every handler builds a temporary
 * DataEntrySession from the log window, its page geometry at that moment and the command for its
 * kind, then calls Run on it, and the session is destroyed when the statement ends.
 */
#include "entry/DataEntry.h"

#include "app/LogWindow.h"
#include "entry/session/DataEntrySession.h"

void DataEntry::CmEnterRates()
{
    DataEntrySession(win(), win().PageGeometry(), EntryCommandOf(EntryKind::Rates)).Run();
}

void DataEntry::CmEnterShows()
{
    DataEntrySession(win(), win().PageGeometry(), EntryCommandOf(EntryKind::Shows)).Run();
}

void DataEntry::CmEnterGas()
{
    DataEntrySession(win(), win().PageGeometry(), EntryCommandOf(EntryKind::Gas)).Run();
}

void DataEntry::CmEnterTemperatures()
{
    DataEntrySession(win(), win().PageGeometry(), EntryCommandOf(EntryKind::Temperatures)).Run();
}

void DataEntry::CmEnterShaleDensity()
{
    DataEntrySession(win(), win().PageGeometry(), EntryCommandOf(EntryKind::ShaleDensity)).Run();
}

void DataEntry::CmEnterLithology()
{
    DataEntrySession(win(), win().PageGeometry(), EntryCommandOf(EntryKind::Lithology)).Run();
}

void DataEntry::CmEnterFlare()
{
    DataEntrySession(win(), win().PageGeometry(), EntryCommandOf(EntryKind::Flare)).Run();
}

