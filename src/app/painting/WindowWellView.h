#pragma once

#include <cstdint>
#include <span>

#include "paint/view/ElogCurveStore.h"
#include "paint/view/StoreWellView.h"

class LogWindow;

// The window's well view: what the window's store holds, with what is live in the window: the
// installation and drilling mode it runs in, an open entry dialog's unsaved records, the
// loaded e-log curves and the room of the loaded custom track layout.
class WindowWellView final : public paint::StoreWellView {
public:
    explicit WindowWellView(LogWindow& window);

    std::span<const RECORD> EntryWindow(int32_t& firstIndex) const override;
    const ElogCurveFile* ElogCurves() const override;
    bool CurveImportRunning() const override;
    paint::CustomTrackRoom CustomTracks() const override;
    uint16_t SiteProfile() const override;
    bool OfficeInstallation() const override;
    bool DrillingMode() const override;
    bool LagMarksShown() const override;

private:
    // The window's curve store while it has one, as painting reads it.
    class LoadedCurves final : public ElogCurveFile {
    public:
        explicit LoadedCurves(const LogWindow& window) : window_(window) {}
        bool HasData() const override;
        int32_t FirstDepth() const override;
        int GammaScaleIndex() const override;
        int32_t LastDepth() const override;
        const void* RecordsFromDepth(int32_t depth) const override;
        bool CurvePenOn(int curve) const override;
        std::string HeadingName() const override;

    private:
        const LogWindow& window_;
    };

    const LogWindow& window_;
    LoadedCurves curves_;
};
