// Taking the "space" filler lines out of the well's descriptions.
#include "entry/DataEntry.h"

void DataEntry::RemoveDescriptionSpacers()
{
    // Not yet built: moves the descriptions up over their filler lines and saves the records.
}
