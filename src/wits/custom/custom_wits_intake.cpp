// The custom WITS link's intake of a received text.
#include "wits/CUSTWITS.h"

void CUSTWITS::ParseWitsText(std::string&)
{
    // Not yet built: takes the text's items into the link's gas, drilling and sample values.
}
