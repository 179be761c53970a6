#pragma once

#include "app/LogWindow.h"
#include "support/las/TextImportFixture.h"

// The well opened in a window object, whose commands open the data-as-text windows.
struct TextWindowParts {
    LogWindow window;
    WellStore& store = window;
    LasHost& las = window.las;
};

using TextImportTest = TextImportOn<TextWindowParts>;
