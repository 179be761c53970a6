/*
 * Gives painting the live state of the window beside what its store holds. The answers here are
 * read from the window at each call, so a change in the window shows at the next question. The
 * curve answers go through one LoadedCurves member, which ElogCurves hands out only while the
 * window has a curve store.
 */
#include "app/painting/WindowWellView.h"

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "drilling/Driller.h"
#include "platform/gfx/ShownCapitals.h"

WindowWellView::WindowWellView(LogWindow& window)
    : StoreWellView(window, {}), window_(window), curves_(window)
{
}

std::span<const RECORD> WindowWellView::EntryWindow(int32_t& firstIndex) const
{
    firstIndex = window_.editRecordsFirstIndex;
    return window_.editRecords;
}

const ElogCurveFile* WindowWellView::ElogCurves() const
{
    // LoadedCurves uses the window's curve store without testing for it, so a pointer got here
    // must not be used once that store is gone.
    return window_.curves ? &curves_ : nullptr;
}

bool WindowWellView::CurveImportRunning() const { return window_.las.lasImportRunning; }

paint::CustomTrackRoom WindowWellView::CustomTracks() const
{
    return {.width = window_.customTracksWidth,
            .depthColumn = window_.customDepthFlag,
            .descriptions = window_.descriptionsInCustomTrack};
}
uint16_t WindowWellView::SiteProfile() const { return window_.siteProfile; }
bool WindowWellView::OfficeInstallation() const { return window_.officeInstallation; }
bool WindowWellView::DrillingMode() const { return window_.drillingMode; }

bool WindowWellView::LagMarksShown() const
{
    // The driller is tested before its switch is read, since drilling mode alone does not prove
    // there is one.
    return window_.drillingMode && window_.acquisition.driller &&
           window_.acquisition.driller->lagMarkSwitch != 0;
}

bool WindowWellView::LoadedCurves::HasData() const { return window_.curves->HasData(); }
int32_t WindowWellView::LoadedCurves::FirstDepth() const { return window_.curves->FirstDepth(); }
int WindowWellView::LoadedCurves::GammaScaleIndex() const
{
    return window_.curves->gammaScaleIndex;
}

int32_t WindowWellView::LoadedCurves::LastDepth() const { return window_.curves->LastDepth(); }

const void* WindowWellView::LoadedCurves::RecordsFromDepth(int32_t depth) const
{
    return window_.curves->RecordsFromDepth(depth);
}

bool WindowWellView::LoadedCurves::CurvePenOn(int curve) const
{
    return window_.curves->CurvePenOn(curve);
}

std::string WindowWellView::LoadedCurves::HeadingName() const
{
    // The heading shows names in capitals; the stored names keep their case, since every file of
    // the well is built from them.
    const LogWindow& w = window_;
    // An empty documents folder is ruled out first: every path starts with the empty string, so
    // the prefix test would then always succeed.
    const bool dataInDocuments =
        !w.documentsFolder.empty() && w.dataFolder.starts_with(w.documentsFolder);
    if (dataInDocuments)
        return gfx::ShownInCapitals(WellStore::FileNameOfPath(w.curvePath, false));
    return gfx::ShownInCapitals(w.curvePath);
}
