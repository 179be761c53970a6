#pragma once

#include "support/store/DataFolderFixture.h"
#include "support/store/RepairFixture.h"
#include "support/store/StoreUnderTest.h"
#include "support/store/WellFileFixture.h"

// The store's suite runs the store alone.
using WellFileTest = WellFileFixture<StoreUnderTest>;
using DataFolderTest = DataFolderFixture<StoreUnderTest>;
using RepairTest = RepairFixture<StoreUnderTest>;
