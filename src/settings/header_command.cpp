// The Header command: the well header dialog of the installation's language over the header
// read afresh, and what the window takes from a header the dialog wrote.
#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "wellfile/settings/ProfileTraits.h"
#include "paint/page/GuardScope.h"
#include "platform/ui/MessageHost.h"
#include "settings/HeaderDlg.h"
#include "settings/HeaderDlgSpanish.h"
#include "settings/HeaderFields.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/HeaderText.h"

namespace {

// The header as a dialog opens on it: stamped first while drilling asks for it, read afresh.
// False, after a beep, while an editor or a drag holds the window.
bool OpenHeader(LogWindow& w, WELLHEADER& header)
{
    if (w.EditorOrDragHoldsWindow(true) || w.dragGasMode) {
        ui::Beep();
        return false;
    }
    w.StampHeaderDepthAndDate();
    (void)w.LoadWellHeader(header);
    w.JournalCommand("View Header at  %d  %s  ");
    return true;
}

} // namespace

void SettingsHost::CmHeader()
{
    LogWindow& w = win();
    if (ProfileHas(w.siteProfile, ProfileTrait::SpanishHeader)) {
        CmHeaderAlternate();
        return;
    }
    WELLHEADER header{};
    if (!OpenHeader(w, header))
        return;
    HeaderDlg dialog(w, header, w.siteProfile);
    (void)dialog.Execute();
    w.JournalCommand("Close Header at  %d  %s  ");
}

void SettingsHost::CmHeaderAlternate()
{
    LogWindow& w = win();
    WELLHEADER header{};
    if (!OpenHeader(w, header))
        return;
    HeaderTexts transfer;
    HeaderDlgSpanish dialog(w, header, transfer);
    // The dialog has written the header before it lets OK close it.
    if (dialog.Execute() == ui::IDOK) {
        w.inPlaceEditorOpen = false;
        w.JournalCommand("Save Header at  %d  %s  ");
    }
    w.JournalCommand("Close Header at  %d  %s  ");
}

void SettingsHost::ApplySavedHeader(const WELLHEADER& header)
{
    LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    w.kbElevation = static_cast<float>(
        KellyBushingElevation(HeaderFieldText(header, header_control::kGroundLevel),
                              HeaderFieldText(header, header_control::kKellyBushing)));
    w.offsetElogKb = ParseHeaderNumber(HeaderFieldText(header, header_control::kOffsetElogKb));
    w.operatorText = FixedText(header.company);
    ApplyOperatorPresets(header);
    // The page image carries the heading too: the next paint composes it again, or it would
    // put back the K.B. the heading had before.
    w.renderPending = true;
    w.DrawOnClient([&w, &geometry](gfx::Canvas& dc) {
        w.PaintLogHeading(dc);
        // The custom tracks' titles stand in the heading strip just painted over.
        if (w.Options().customTracksOn && w.screenCustomData)
            w.screenCustomData->DrawHeadings(dc, geometry.RowHeight());
    });
}

void SettingsHost::PrintHeaderPage(bool narrow)
{
    LogWindow& w = win();
    w.narrowFormat = narrow;
    const GuardScope headerOnly(w.headerOnlyPrint);
    w.PrintLog();
}
