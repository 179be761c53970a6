// The Header command: the well header dialog of the installation's language over the header
// read afresh, and what the window takes from a header the dialog wrote.
#include "app/LogWindow.h"
#include "paint/layout/ProfileTraits.h"
#include "paint/page/GuardScope.h"
#include "platform/ui/MessageHost.h"
#include "settings/HeaderDlg.h"
#include "settings/HeaderDlgSpanish.h"
#include "settings/HeaderFields.h"
#include "wellfile/records/FixedText.h"

namespace {

// An editor or a drag holds the window: the header waits for it.
bool HeaderRefused(const LogWindow& w)
{
    return w.EditorOrDragHoldsWindow(true) || w.dragGasMode;
}

} // namespace

void SettingsHost::CmHeader()
{
    LogWindow& w = win();
    if (ProfileHas(w.siteProfile, ProfileTrait::SpanishHeader)) {
        CmHeaderAlternate();
        return;
    }
    if (HeaderRefused(w)) {
        ui::Beep();
        return;
    }
    StampHeaderDepthAndDate();
    WELLHEADER header{};
    (void)w.LoadWellHeader(header);
    w.JournalCommand("View Header at  %d  %s  ");
    HeaderDlg dialog(w, header, w.siteProfile);
    (void)dialog.Execute();
    w.JournalCommand("Close Header at  %d  %s  ");
}

void SettingsHost::CmHeaderAlternate()
{
    LogWindow& w = win();
    if (HeaderRefused(w)) {
        ui::Beep();
        return;
    }
    StampHeaderDepthAndDate();
    WELLHEADER header{};
    (void)w.LoadWellHeader(header);
    w.JournalCommand("View Header at  %d  %s  ");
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
    w.kbElevation = ParseHeaderNumber(HeaderFieldText(header, header_control::kKellyBushing));
    w.offsetElogKb = ParseHeaderNumber(HeaderFieldText(header, header_control::kOffsetElogKb));
    w.operatorText = FixedText(header.company);
    w.captionText = FixedText(header.wellName);
    ApplyOperatorPresets(header);
    w.DrawOnClient([&w](gfx::Canvas& dc) { w.PaintLogHeading(dc); });
}

void SettingsHost::PrintHeaderPage(bool narrow)
{
    LogWindow& w = win();
    w.narrowFormat = narrow;
    const GuardScope headerOnly(w.headerOnlyPrint);
    w.PrintLog();
}
