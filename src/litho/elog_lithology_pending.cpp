// The e-log lithology interpretation that the row painter already consults.
#include "litho/LithoPainter.h"

std::string LithoPainter::InterpretElogLithology(const RECORD&, const CURVERECORD&)
{
    // Not yet built: reads a lithology text from the gamma, porosity and PE curves.
    return {};
}
