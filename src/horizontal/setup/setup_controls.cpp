// The setup dialog's two directions between the controls and the state image: LoadControls shows
// the file, SAVE stores every control with its clamps and writes the file.
#include <algorithm>

#include "app/LogWindow.h"
#include "common/TypedNumbers.h"
#include "horizontal/HorizontalStateFile.h"
#include "horizontal/HorzSetupDlg.h"
#include "horizontal/setup/SetupConditions.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

using HorzSetupIds = HorzSetupDlg;

// Both shown in an empty path box and stored as the path itself, so NamesNoFile must go on
// recognising it in state files already written.
constexpr const char* kSetupNotSelected = "NOT SELECTED";
// Stands in the offset boxes when the well's KB elevation is 0. CmSave compares against it, so
// that the words are not read as a number.
constexpr const char* kSetupNoKb = "No KB";
// A path edit needs this many characters to name a file.
constexpr std::size_t kShortestSetupPath = 5;
// Limits the typed box, the value loaded from the file and the value stored.
constexpr int32_t kMostSetupGases = 7;
constexpr int32_t kMostTextBlocks = 20;
// Used on loading when the file holds no count, that is, a value below 1.
constexpr int32_t kShownTextBlocks = 10;
constexpr int32_t kHighestOffsetKb = 5000;
constexpr uint16_t kNarrowGammaListProfile = 12;

// The check boxes that show and store their one-byte switch without any condition.
struct SetupSwitch {
    int id;
    // A pointer to member, so that one table serves both directions: LoadControls reads the byte
    // through it and CmSave writes it.
    uint8_t HORZSTATE::*field;
};
// A line added here is both shown and stored. Switches that depend on the well or the options are
// handled one by one in LoadControls and CmSave, and must be kept in step there by hand.
constexpr SetupSwitch kSetupSwitches[] = {
    {HorzSetupIds::kLithologyOnWellTrack, &HORZSTATE::drawLithologyOnWellTrack},
    {HorzSetupIds::kLogrithmicGas, &HORZSTATE::logrithmicGas},
    {HorzSetupIds::kLogarithmicRop, &HORZSTATE::logarithmicRop},
    {HorzSetupIds::kLogarithmicGamma, &HORZSTATE::logarithmicGamma},
    {HorzSetupIds::kDrawRates, &HORZSTATE::drawRates},
    {HorzSetupIds::kDrawGas, &HORZSTATE::drawGas},
    {HorzSetupIds::kDrawGamma, &HORZSTATE::drawGamma},
    {HorzSetupIds::kDrawWrtGamma, &HORZSTATE::drawWrtGamma},
    {HorzSetupIds::kFillBehindTargetGamma, &HORZSTATE::fillBehindTargetGamma},
    {HorzSetupIds::kDrawDescriptions, &HORZSTATE::drawDescriptions},
    {HorzSetupIds::kDrawMemos, &HORZSTATE::drawMemos},
    {HorzSetupIds::kDrawShows, &HORZSTATE::drawShows},
    {HorzSetupIds::kDrawHeader, &HORZSTATE::drawHeader},
    {HorzSetupIds::kDrawTextInOwnTrack, &HORZSTATE::drawTextInOwnTrack},
    {HorzSetupIds::kBlockedRop, &HORZSTATE::blockedRop},
    {HorzSetupIds::kHidePForPictures, &HORZSTATE::hidePForPictures},
    {HorzSetupIds::kDrawLithInOrderEntered, &HORZSTATE::drawLithInOrderEntered},
};

// Gamma and target files that came with the well from an installation folder or a synchronised
// folder of another computer lie beside the well here.
std::string PathBesideWell(const LogWindow& w, std::string_view path)
{
    // Any other path is returned unchanged; the words are looked for anywhere in the path and in
    // any letter case.
    if (path.empty() ||
        !(sys::ContainsNoCase(path, "drevano") || sys::ContainsNoCase(path, "dropbox")))
        return std::string(path);
    // Only the file name survives: a path ending in "Dropbox\jobs\offset.dvc" becomes offset.dvc
    // in the well's folder. Whether the file exists there is not checked.
    return sys::JoinPath(w.wellFolder, sys::NameOf(sys::NativePath(path)));
}

// A path counts as naming no file when it is empty or holds the placeholder text in any letter
// case.
bool NamesNoFile(std::string_view path)
{
    return path.empty() || sys::ContainsNoCase(path, kSetupNotSelected);
}

// The share's computers draw the same gamma curves: each file goes there once.
void CopyGammaToShare(const LogWindow& w, std::string_view stored)
{
    if (NamesNoFile(stored) || w.shareSendFolder.empty())
        return;
    const std::string path = sys::NativePath(stored);
    const std::string there = sys::JoinPath(w.shareSendFolder, sys::NameOf(path));
    // A file of the same name already on the share is left alone, even if its contents differ. A
    // failed copy does not stop the save.
    if (sys::Exists(path) && !sys::Exists(there))
        (void)sys::CopyFile(path, there, false);
}

// The file keeps list positions from 1, with 0 or less for no choice, while the list counts from
// 0. A stored 3 selects index 2; a stored 0 selects the fallback, which is already an index.
// CmSave adds the 1 back.
void SelectListPosition(ui::Dialog& d, int id, int32_t stored, int fallback)
{
    d.SetSelIndex(id, stored <= 0 ? fallback : stored - 1);
}

// Regional dips are typed in feet per mile or degrees; a mile of vertical drop is no dip.
constexpr double kSteepestRegionalDip = 5280;
constexpr double kHighestGamma = 10000;

// The number boxes of the setup, each refused as typed before anything is stored.
bool SetupNumbersHold(ui::Dialog& dialog, int32_t deepest)
{
    // The two KB offsets are not among these boxes, as they may hold "No KB"; CmSave brings them
    // into range itself.
    const NumberBox boxes[] = {
        {HorzSetupIds::kRegionalDip, "Regional Dip", -kSteepestRegionalDip, kSteepestRegionalDip, false},
        {HorzSetupIds::kNumberOfGases, "Number of Gases", 0, kMostSetupGases, true},
        {HorzSetupIds::kNumberOfTextBlocks, "Number of Text Blocks", 0, kMostTextBlocks, true},
        {HorzSetupIds::kHighliteTargetGamma, "Highlite Target Gamma Below", 0, kHighestGamma, true},
        // Empty or 0 leaves the view free to start where the well does.
        {HorzSetupIds::kDrawFrom, "Draw From (depth)", 0, static_cast<double>(deepest), true,
         true},
    };
    // Stops at the first box refused, so the ones after it are not looked at until that one is put
    // right.
    for (const NumberBox& box : boxes) {
        if (!NumberBoxHolds(dialog, box))
            return false;
    }
    return true;
}

// A value out of range becomes 0, not the nearest limit: 5000 stays, while 5001 and -3 both give
// 0.
int32_t OffsetKbInRange(int32_t kb)
{
    return kb < 1 || kb > kHighestOffsetKb ? 0 : kb;
}

} // namespace

// The moved path goes back into the image too, so a later write of the state stores it. For an
// empty path only the box gets the placeholder; the image stays empty.
void HorzSetupDlg::ShowPath(int id, char (&path)[260])
{
    const std::string shown = PathBesideWell(owner, FixedText(path));
    SetFixedText(path, shown);
    SetText(id, shown.empty() ? kSetupNotSelected : shown);
}

// Text under 5 characters, an empty box included, is stored as the placeholder: "a.dv" is dropped
// and "a.dvc" is kept.
void HorzSetupDlg::StorePath(int id, char (&path)[260])
{
    const std::string text = GetText(id);
    SetFixedText(path, text.size() >= kShortestSetupPath ? text : kSetupNotSelected);
}

// Fills the controls and puts the image right on the way, so values corrected here reach the file
// with the next write. CbnSelectView calls it again after loading a saved view.
void HorzSetupDlg::LoadControls()
{
    using namespace horizontal_setup;
    LogWindow& w = owner;
    HORZSTATE& s = *image;
    if (!ReadState(s)) {
        // A damaged file goes aside, as the view does, before the defaults replace it; one that
        // cannot go aside is never written over here.
        using horizontal_state::ReadOutcome;
        // Read means that this second reading filled the image and nothing more is needed.
        const ReadOutcome outcome = horizontal_state::ReadStateFile(w, s, true);
        if (outcome == ReadOutcome::Kept)
            FillDefaults();
        else if (outcome != ReadOutcome::Read)
            (void)SetDefaults();
    }

    if (s.scaling == 5.0f)
        Enable(kGammaOnWellTrack, true);
    else
        Check(kGammaOnWellTrack, false);
    // The stored flag is the reverse of the box: 1 means off, so a file holding 0 shows the box
    // checked.
    Check(kGammaOnWellTrack, s.gammaOnWellTrackOff != 1);
    s.reserved156005 = 0;

    for (const SetupSwitch& item : kSetupSwitches)
        Check(item.id, s.*item.field != 0);
    Check(kFillBehindGas, s.fillBehindGas != 0);
    // Without tops the box is shown clear, and a Save then stores 0 whatever the file held.
    Check(kDrawLithologyOverlay, !w.tops.empty() && s.drawLithologyOverlay != 0);
    Check(kDrawCustomTracks, HasCustomTracks(w) && s.drawCustomTracks != 0);
    Show(kDrawCustomTracks, HasCustomTracks(w));
    Check(kUseVerticalGasScales, w.Options().gasLinearScales && s.useVerticalGasScales != 0);
    Show(kUseVerticalGasScales, w.Options().gasLinearScales);
    Check(kUseMultipleTargetGammas, s.useMultipleTargetGammas != 0);
    Check(kDrawLithPics, HasPictures(w) && s.drawLithPics != 0);
    // Only hidden: the box keeps its check from the table above, and Save still stores it.
    if (!w.drillingMode)
        Show(kDrawLithInOrderEntered, false);

    // Any value other than 1 or 2 selects five inch, the same choice CmSave falls back to.
    if (s.scaling == 1.0f)
        Check(kOneInch);
    else if (s.scaling == 2.0f)
        Check(kTwoInch);
    else
        Check(kFiveInch);

    ShowPath(kAnchorGammaFile, s.anchorGammaFile);
    ShowPath(kTargetGammaFile, s.targetGammaFile);
    const std::string wellTargets = sys::JoinPath(w.wellFolder, w.wellBaseName + ".trg");
    // Applies only to an empty path. A stored "NOT SELECTED" is not empty, so a user's choice of
    // no target file is kept.
    if (FixedText(s.targetHorizontalFile).empty() && sys::Exists(wellTargets)) {
        // Written to the file at once, so the target file stays chosen even if the dialog is
        // cancelled. The gamma paths moved just above go out with it.
        SetFixedText(s.targetHorizontalFile, wellTargets);
        (void)WriteState(s);
    }
    ShowPath(kTargetHorizontalFile, s.targetHorizontalFile);

    // Several target gammas need both gamma files. CmSave tests whether this box is visible, so
    // hiding it also makes the stored switch 0.
    if (NamesNoFile(FixedText(s.targetGammaFile)) || NamesNoFile(FixedText(s.anchorGammaFile))) {
        Check(kUseMultipleTargetGammas, false);
        Show(kUseMultipleTargetGammas, false);
    }

    SetText(kRegionalDip, FormatText("%.2f", static_cast<double>(s.regionalDip)));
    const int32_t gases = s.numberOfGases;
    // Only the upper limit is applied on loading, so 9 becomes 7.
    s.numberOfGases = std::min<int32_t>(gases, kMostSetupGases);
    SetText(kNumberOfGases, FormatText("%d", s.numberOfGases));
    if (s.numberOfTextBlocks < 1)
        s.numberOfTextBlocks = kShownTextBlocks;
    SetText(kNumberOfTextBlocks, FormatText("%d", s.numberOfTextBlocks));
    SetText(kHighliteTargetGamma, FormatText("%d", s.highliteTargetGammaBelow));
    // CbnSelectView raises the flag just for its call. The start depth that came with a saved view
    // is dropped, so the view starts where the well does.
    if (loadSavedView_)
        s.drawFrom = 0;
    SetText(kDrawFrom, FormatText("%d", s.drawFrom));

    // A file without a count has its sections counted up to the first Start MD of 0: starts of
    // 9000, 9400 and 0 give 2. The bound is tested first, so a full table is not read past its
    // end.
    if (s.sectionCount == 0) {
        int32_t valid = 0;
        while (valid < HORZSTATE::kSections && s.sections[valid].startMd != 0)
            ++valid;
        s.sectionCount = valid;
    }

    // Without a KB elevation the offset boxes are disabled and show the placeholder, while the
    // image keeps its stored offsets.
    const bool noKb = w.kbElevation == 0;
    SetText(kAnchorOffsetKb, noKb ? kSetupNoKb : FormatText("%d", s.anchorOffsetKb));
    SetText(kTargetOffsetKb, noKb ? kSetupNoKb : FormatText("%d", s.targetOffsetKb));
    Enable(kAnchorOffsetKb, !noKb);
    Enable(kTargetOffsetKb, !noKb);

    SelectListPosition(*this, kRateScale, s.rateScale, 1);
    SelectListPosition(*this, kGasScale, s.gasScale, 2);
    // A stored value above 9 becomes 4 and selects index 3. A value of 0 or less is left to the
    // fallback, which depends on the site profile.
    if (s.gammaScale > 9)
        s.gammaScale = 4;
    SelectListPosition(*this, kGammaScale, s.gammaScale,
                       w.siteProfile == kNarrowGammaListProfile ? 3 : 4);
}

// Checks the numbers before touching the image, so a refused box leaves the state as it was. The
// image is then filled from the controls and written once, at the end.
void HorzSetupDlg::CmSave()
{
    using namespace horizontal_setup;
    LogWindow& w = owner;
    HORZSTATE& s = *image;
    if (!SetupNumbersHold(*this, w.currentDepth))
        return;

    StorePath(kAnchorGammaFile, s.anchorGammaFile);
    StorePath(kTargetGammaFile, s.targetGammaFile);
    StorePath(kTargetHorizontalFile, s.targetHorizontalFile);
    // Comes after StorePath because it copies the paths just stored. The horizontal target file is
    // not among them: ChooseFile sends that one when it is picked.
    if (w.sharedFolderMode) {
        CopyGammaToShare(w, FixedText(s.anchorGammaFile));
        CopyGammaToShare(w, FixedText(s.targetGammaFile));
    }

    s.regionalDip = TypedFloat(GetText(kRegionalDip));
    s.numberOfGases = std::clamp(TypedInteger(GetText(kNumberOfGases)), 0, kMostSetupGases);
    s.numberOfTextBlocks = std::min(TypedInteger(GetText(kNumberOfTextBlocks)), kMostTextBlocks);
    s.highliteTargetGammaBelow = TypedInteger(GetText(kHighliteTargetGamma));

    s.drawFrom = TypedInteger(GetText(kDrawFrom));
    // A depth of 1 or more fixes the start of the view; 0 or an empty box leaves it free.
    s.drawFromFixed = s.drawFrom >= 1 ? 1 : 0;

    const std::string targetKb = GetText(kTargetOffsetKb);
    // With the placeholder in the box the offset already stored is kept, and only brought into
    // range below.
    if (!sys::EqualsNoCase(targetKb, kSetupNoKb))
        s.targetOffsetKb = TypedInteger(targetKb);
    s.targetOffsetKb = OffsetKbInRange(s.targetOffsetKb);
    const std::string anchorKb = GetText(kAnchorOffsetKb);
    if (!sys::EqualsNoCase(anchorKb, kSetupNoKb))
        s.anchorOffsetKb = TypedInteger(anchorKb);
    s.anchorOffsetKb = OffsetKbInRange(s.anchorOffsetKb);

    s.scaleForced = 1;
    s.gammaOnWellTrackOff = IsChecked(kGammaOnWellTrack) ? 0 : 1;

    for (const SetupSwitch& item : kSetupSwitches)
        s.*item.field = IsChecked(item.id) ? 1 : 0;
    s.fillBehindGas = IsChecked(kFillBehindGas) ? 1 : 0;
    s.drawLithologyOverlay = IsChecked(kDrawLithologyOverlay) ? 1 : 0;
    s.reserved156005 = 0;
    // Where the well has no custom tracks this stores 0, even if the file held 1 before.
    s.drawCustomTracks = HasCustomTracks(w) && IsChecked(kDrawCustomTracks) ? 1 : 0;
    s.useVerticalGasScales =
        w.Options().gasLinearScales && IsChecked(kUseVerticalGasScales) ? 1 : 0;
    s.reserved156570 = 0;
    // The visibility test counts as well as the check, since LoadControls hides the box when
    // either gamma file is missing.
    s.useMultipleTargetGammas =
        IsVisible(kUseMultipleTargetGammas) && IsChecked(kUseMultipleTargetGammas) ? 1 : 0;
    s.drawLithPics = IsChecked(kDrawLithPics) ? 1 : 0;

    if (IsChecked(kOneInch))
        s.scaling = 1.0f;
    else
        s.scaling = IsChecked(kTwoInch) ? 2.0f : 5.0f;

    // Stored as the list's own index, unlike the three scales below, which are stored from 1.
    s.saveAsImageFile = GetSelIndex(kSaveAsImageFile);
    // Adds back the 1 that SelectListPosition takes off, so the first entry is stored as 1 and
    // stays distinct from 0, no choice.
    s.rateScale = GetSelIndex(kRateScale) + 1;
    s.gasScale = GetSelIndex(kGasScale) + 1;
    s.gammaScale = GetSelIndex(kGammaScale) + 1;

    (void)WriteState(s);
}
