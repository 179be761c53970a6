#pragma once

#include "paint/LogPainter.h"

// Changes a renderer's display options as a scheme, the setup dialog or an entry does: its
// current options, changed, handed back whole.
template <class Change>
void ChangeDisplayOptions(LogPainter& renderer, Change change)
{
    paint::DisplayOptions options = renderer.Options();
    change(options);
    renderer.TakeOptions(options);
}
