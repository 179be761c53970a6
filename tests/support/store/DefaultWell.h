#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/store/StoreUnderTest.h"

// Opens in the store the well of the record file wellPath as a new well is made: default records
// from 2 ft to endDepth with their extended records beside them, for the site profile, with the
// data folder given.
inline void OpenDefaultWell(StoreUnderTest& store, const std::string& wellPath,
                            const std::string& dataFolder, uint16_t profile, int32_t endDepth)
{
    store.dataFolder = dataFolder;
    store.siteProfile = profile;
    ASSERT_EQ(store.BeginWellFileName(wellPath), 1);
    store.startDepth = 2;
    store.currentDepth = endDepth;
    ASSERT_EQ(store.CreateDepthFile(store.dvwPath, endDepth), 1);
    ASSERT_EQ(store.CreateExtFile(store.startDepth, endDepth), 1);
}
