// The view's working copies of its settings, taken from the state file at every opening and after
// the setup dialog closed: chosen files, offset KBs, scale, bounds, pattern stamps, memos.
#include <memory>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Loading fills a heap record from the state file, or with defaults when that read fails, and
// copies it into the view's `settings`. File paths, KB offsets, scale and scroll offset are then
// derived from that copy, and its out-of-range values are bounded. The record stays beside it as
// the unbounded form that goes back to disk, so bounds applied for drawing are not written by the
// load itself.
constexpr const char* kOffsetKbWarning =
    "The offset KB appears out of range\nThe value should be the KB of the offset file\n"
    "The value will be used as is if not changed in\n Horizontal Setup";
// An anchor KB below this is an offset typed where the offset well's KB belongs.
constexpr int32_t kLeastLikelyKb = 50;
constexpr int32_t kDefaultGammaIndex = 6;
constexpr int32_t kMostGases = 7;

// Pixels per foot of MD for a saved "Scaling".
int32_t ScaleOfScaling(float scaling)
{
    if (scaling == 1.0f)
        return 1;
    // A saved scaling other than exactly 1 or 2 gives 5 pixels per foot, so 4.0 or a damaged value
    // also ends at 5.
    return scaling == 2.0f ? 2 : 5;
}

// Pixels per foot of MD that a scale argument above 1 forces.
int32_t ScaleOfArgument(int scaleArgument)
{
    if (scaleArgument == 3)
        return 1;
    // The argument is a code, not a scale: 3 gives 1 pixel per foot, 4 gives 2, and 2 or 5 gives
    // 5.
    return scaleArgument == 4 ? 2 : 5;
}

} // namespace

using horizontal_state::ReadOutcome;

// SetupWindow sets memoPath before calling this, because the memo read near the end depends on it.
// The answer is 1 even when defaults had to stand in.
int HorzDlg::LoadSettings()
{
    LogWindow& w = owner;
    auto record = std::make_unique<HORZSTATE>();
    const ReadOutcome outcome = ReadViewState(*record);
    if (outcome != ReadOutcome::Read) {
        horizontal_state::FillViewDefaults(
            *record, scaleArgument, horizontal_state::GammaScaleDefault(w, kViewGammaScale));
        // A file that could not be moved aside is never written over.
        if (outcome != ReadOutcome::Kept)
            (void)WriteState(*record);
    }
    settings = *record;

    anchorGammaPath = horizontal_state::ChosenFile(FixedText(settings.anchorGammaFile), w);
    targetGammaPath = horizontal_state::ChosenFile(FixedText(settings.targetGammaFile), w);
    targetFilePath = horizontal_state::ChosenFile(FixedText(settings.targetHorizontalFile), w);
    const std::string wellTargets = sys::JoinPath(w.wellFolder, w.wellBaseName + ".trg");
    if (targetFilePath.empty() && sys::Exists(wellTargets)) {
        targetFilePath = wellTargets;
        SetFixedText(settings.targetHorizontalFile, wellTargets);
        // The found target file goes into both copies: `settings` for this session, the record
        // because that is what gets written.
        SetFixedText(record->targetHorizontalFile, wellTargets);
        if (outcome != ReadOutcome::Kept)
            (void)WriteState(*record);
    }

    const float kb = w.kbElevation;
    const int32_t anchorKb = settings.anchorOffsetKb;
    const int32_t targetKb = settings.targetOffsetKb;
    // Zeroed first so that a reload cannot keep old offsets. With a well KB of 1250 and a stored
    // KB of 1265 the offset becomes 15.
    anchorOffset = 0;
    targetOffset = 0;
    if (kb > 0 && targetKb > 0) {
        anchorOffset = StoredWholeOr(static_cast<double>(anchorKb) - kb, 0);
        targetOffset = StoredWholeOr(static_cast<double>(targetKb) - kb, 0);
    }
    // Warns for 1 to 49 only, and the value is used regardless.
    if (!anchorGammaPath.empty() && anchorKb > 0 && anchorKb < kLeastLikelyKb && kb > 0)
        ui::MessageBox(kOffsetKbWarning, "");

    horizontalOffset = settings.horizontalOffset;
    if (scaleArgument <= 1) {
        scale = ScaleOfScaling(settings.scaling);
    } else {
        // The saved offset belongs to the saved scale, so a forced scale starts from 0.
        horizontalOffset = 0;
        scale = ScaleOfArgument(scaleArgument);
    }
    BoundWorkingSettings();

    // This refills the view's stamps from the record, dropping unsaved ones; CmSetup therefore
    // puts its own copy back after a reload.
    settings.stampCount = static_cast<uint16_t>(
        horizontal_state::PackStamps(settings.stamps, record->stamps, record->stampCount));

    if (sys::Exists(memoPath))
        (void)ReadMemos();
    ClearDipAccumulators();
    return 1;
}

// Changes only the working copy. The fallbacks differ: a gas scale of 12 becomes 1, a gamma scale
// of 12 becomes 6, and 0 becomes 1 for both.
void HorzDlg::BoundWorkingSettings()
{
    const LogWindow& w = owner;
    const int32_t rateScale = settings.rateScale;
    if (rateScale < 1)
        settings.rateScale = 1;
    const int32_t gasScale = settings.gasScale;
    if (gasScale < 1 || gasScale > 9)
        settings.gasScale = 1;
    const int32_t gammaScale = settings.gammaScale;
    if (gammaScale < 1)
        settings.gammaScale = 1;
    else if (gammaScale > 9)
        settings.gammaScale = kDefaultGammaIndex;
    const int32_t gases = settings.numberOfGases;
    if (gases > kMostGases)
        settings.numberOfGases = kMostGases;

    if (!w.screenCustomData)
        settings.drawCustomTracks = 0;
    if (!(w.picturesListed && !w.wellPictures.empty()))
        settings.drawLithPics = 0;
    if (!w.Options().gasLinearScales)
        settings.useVerticalGasScales = 0;
    // The standard table is restored first, so turning vertical gas scales off undoes an earlier
    // overwrite.
    gasScales = kGasScales;
    if (settings.useVerticalGasScales != 0)
        std::copy(kVerticalGasScales.begin(), kVerticalGasScales.end(), gasScales.begin());
}
