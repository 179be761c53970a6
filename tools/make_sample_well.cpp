// Writes the demo well that `make run` opens, through the well store's own sample-well maker.
//
//   make_sample_well <folder> [end depth, feet]
//
// The folder is made when missing. The tool runs the store alone, with no window and no screen:
// the store's messages go to the standard error, where no click is awaited.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sys/FileOps.h"
#include "wellfile/WellStore.h"

namespace {

// The store with no program around it: nothing drilled, shared or painted yet, as a window
// that has opened nothing answers.
class SampleWellStore final : public RunningFacts,
                              public UnwatchedStoreListener,
                              public WellStore {
public:
    SampleWellStore() : WellStore(*this, *this) {}

    bool RunsDrillingMode() const override { return false; }
    uint16_t InstalledSiteProfile() const override { return 0; }
    bool IsOfficeInstallation() const override { return false; }
    bool DeveloperLimits() const override { return false; }
    bool SharesLiveWell() const override { return false; }
    bool CopiesLiveUpdates() const override { return false; }
    int32_t LiveUpdateStepFt() const override { return 0; }
    bool ViewsSharedLiveWell() const override { return false; }
    bool RecordsExtendedChannels() const override { return false; }
    bool UsesExtendedMorningReports() const override { return false; }
    bool BeforeFirstPaint() const override { return true; }
    bool OpensWellHeldElsewhere() const override { return false; }
    bool HasLoadedCurves() const override { return false; }
    int ScaleModeInUse() const override { return 0; }
    int GasSystemInUse() const override { return 0; }
    DrillingFigures CurrentDrillingFigures() const override { return {}; }
    std::string OwnUserProfilePath() const override { return {}; }
    std::string GasMonitorSettingsFile() const override { return {}; }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_sample_well <folder> [end depth]\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.ends_with('/'))
        folder += '/';
    const int32_t endDepth = argc > 2 ? std::atoi(argv[2]) : WellStore::kSampleWellEndDepth;
    if (endDepth < 100 || endDepth % 2 != 0) {
        std::fprintf(stderr, "the end depth must be even and at least 100 ft\n");
        return 2;
    }
    if (const sys::Result made = sys::CreateFolders(folder); !made) {
        std::fprintf(stderr, "cannot make the folder %s: %s\n", folder.c_str(), made.error.c_str());
        return 1;
    }

    SampleWellStore store;
    store.dataFolder = folder;
    if (store.MakeSampleWell(folder + "DEMO.dvw", endDepth) != 1) {
        std::fprintf(stderr, "could not write %s\n", store.dvwPath.c_str());
        return 1;
    }
    std::printf("%s: %d ft\n", store.dvwPath.c_str(), endDepth);
    return 0;
}
