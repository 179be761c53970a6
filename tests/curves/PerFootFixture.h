#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "support/wells/PerFootRecords.h"
#include "support/window/WindowFoldersFixture.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/XRFRECORD.h"

// A window alone on the well "test" of 5000 to 5100 ft, with the mass-spectrometer and XRF
// switches on and the per-foot files' paths in its folder (no file written yet).
class PerFootFixture : public WindowFoldersFixture {
public:
    static constexpr int32_t kStart = 5000;
    static constexpr int32_t kCurrent = 5100;

protected:
    PerFootFixture()
    {
        window.startDepth = kStart;
        window.currentDepth = kCurrent;
        window.extStartDepth = kStart;
        window.features.massSpectrometer = true;
        window.features.xrf = true;
        window.features.extendedRecordFile = true;
        window.fitPath = temp.File("well/test.fit");
        window.xrfPath = temp.File("well/test.xrf");
        window.dvwPath = temp.File("well/test.dvw");
        window.wellFileOpen = true;
    }

    template <class R>
    void WriteFile(const std::string& name, const std::vector<R>& records) const
    {
        temp.WriteRecords<R>("well/" + name, records);
    }

    std::string Journal() const { return temp.ReadBytes("data/dvdata.txt"); }
};
