#pragma once

#include "app/LogWindow.h"
#include "support/store/DataFolderFixture.h"
#include "support/store/RepairFixture.h"
#include "support/store/WellFileFixture.h"

// The well file fixtures over the main window: what the window does after a store operation.
using WellFileTest = WellFileFixture<LogWindow>;
using DataFolderTest = DataFolderFixture<LogWindow>;
using RepairTest = RepairFixture<LogWindow>;
