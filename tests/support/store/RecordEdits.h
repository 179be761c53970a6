#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "wellfile/WellStore.h"

// Changes records of the store's open well by index, read and written back through the store.
template <class Change>
void EditWellRecords(WellStore& store, int32_t firstIndex, int32_t count, Change change)
{
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
    ASSERT_EQ(store.ReadDepthRecords(records, store.dvwPath, firstIndex, count), count);
    for (int32_t i = 0; i < count; ++i)
        change(records[static_cast<std::size_t>(i)]);
    ASSERT_EQ(store.WriteDepthRecords(records, store.dvwPath, firstIndex, count), count);
}
