#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/acquisition/AcquisitionRig.h"
#include "support/files/FolderRegistry.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

// The open well "test" in "well/" and the data folder "data/" (with its "backup" folder) in a
// temporary folder, on acquisition's store; message boxes are recorded, and the user's registry
// file is the folder's own.
class AcquisitionFoldersFixture : public ::testing::Test {
protected:
    AcquisitionFoldersFixture();

    // The bytes of a record, as the file holds them.
    template <class R>
    static std::string BytesOf(const R& record)
    {
        std::string bytes(sizeof(R), '\0');
        std::memcpy(bytes.data(), &record, sizeof(R));
        return bytes;
    }

    TempWellFolder temp;
    FolderRegistry registry{temp};
    ui::ScriptedMessageHost boxes;
    AcquisitionRig rig;
    Acquisition& acq = rig.acquisition;
    StoreUnderTest& store = rig.store;
};
