#pragma once

#include "app/LogWindow.h"
#include "support/las/MudlogImportFixture.h"

// The well opened in a window object, whose las the import runs on.
struct MudlogWindowParts {
    LogWindow window;
    WellStore& store = window;
    LasHost& las = window.las;
};

using MudlogImportTest = MudlogImportOn<MudlogWindowParts>;
