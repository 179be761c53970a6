// The WITS link's intake of received items.
#include "wits/Wits.h"

void Wits::ParseWitsText(char* text)
{
    ParseWitsItems(text, *this);
}

void Wits::TakeWitsItem(const char*, const char*, bool)
{
    // Not yet built: takes one received item into the current sample, the gas values and alarms.
}

void Wits::FinishWitsText()
{
    // Not yet built: completes the sample of the received text and saves every fifth one.
}

void Wits::StartTextIntake()
{
    // Not yet built: clears the bit-depth, standpipe-pressure and torque seen flags and the
    // once-per-text gas flags.
}
