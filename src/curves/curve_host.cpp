#include "curves/CurveHost.h"

#include <memory>
#include <new>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"
#include "wellfile/settings/ProfileTraits.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"

namespace {

// Nothing of the curves is shown any more: the e-log switches go off through the scheme, the
// menu loses its curve command and the store is freed.
void DropCurveStore(LogWindow& w)
{
    for (CURVEPEN& pen : w.curves->descriptors)
        pen.hasData = 0;
    (void)w.ApplyScheme(w.currentScheme, false);
    w.curves.reset();
    (void)w.RefreshMenu();
}

} // namespace

CurveHost::CurveHost() = default;
// Defined where the custom-track state is a complete type.
CurveHost::~CurveHost() = default;

bool CurveHost::IsOwnCurveFile(std::string_view path) const
{
    const LogWindow& w = win();
    return !path.empty() && sys::EqualsNoCase(WellStore::BaseNameOfPath(path), w.wellBaseName) &&
           !ProfileHas(w.siteProfile, ProfileTrait::NoOwnCurveFile);
}

int CurveHost::LoadCurveFile(const std::string& path)
{
    LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    if (!w.FileExists(path)) {
        if (w.curves)
            DropCurveStore(w);
        return 1;
    }
    w.curves.reset();
    try {
        w.curves.Hold(std::make_shared<Curves>(w, geometry));
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Elog Data Not Loaded", "Memory Allocation Error");
        return 0;
    }
    if (!w.curves->Load(path)) {
        DropCurveStore(w);
        return 0;
    }
    (void)w.curves->SetupPens(geometry.RowHeight(), 0);
    if (!w.firstPaintPending)
        (void)w.RefreshMenu();
    (void)w.LoadCurveOption(WellStore::FileNameOfPath(path, false));
    (void)w.ApplyScheme(w.currentScheme, false);
    if (geometry.AltLayout())
        w.curves->densityPorosityPastEdge = true;
    return 1;
}
