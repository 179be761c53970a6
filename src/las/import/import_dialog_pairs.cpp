// The import dialog's pairing of LAS curves with channels, and its destination buttons.
#include <initializer_list>

#include "dialogs/DVEdit.h"
#include "las/LasHost.h"
#include "las/import/ImportDestinations.h"
#include "las/import/ImportDlg.h"
#include "las/reading/LASHEADER.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

// A TVD curve starts this far below the deepest survey station, which it must not overwrite.
constexpr int32_t kBelowDeepestSurveyFeet = 10;
// Survey stations this close to the well's start leave the import's start alone.
constexpr int32_t kShallowSurveyFeet = 50;

bool HoldsAny(std::string_view text, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts)
        if (sys::ContainsNoCase(text, part))
            return true;
    return false;
}

} // namespace

void ImportDlg::CmSourceCurveChanged()
{
    sourceColumn_ = GetSelIndex(kSourceList);
    sourceLine_ = GetString(kSourceList, sourceColumn_);
    // The channel list is offered, not opened: the user opens it when ready to choose.
    Enable(kDestinationList, true);
    SetFocus(kDestinationList);
}

void ImportDlg::CmDestinationChanged()
{
    const int index = GetSelIndex(kDestinationList);
    slot_ = index + 1;
    destinationName_ = GetString(kDestinationList, index);
    Enable(kAdd, true);
    ShowDropDown(kDestinationList, false);
}

void ImportDlg::CmPairSelected() { Enable(kRemove, true); }

void ImportDlg::CmAdd()
{
    if (slot_ < 1 || static_cast<std::size_t>(slot_) >= columnMap_.size() || sourceColumn_ < 0)
        return;
    const WellStore& well = owner_.Store();
    Enable(kAutoImport, false);
    columnMap_[static_cast<std::size_t>(slot_)] = sourceColumn_ + 1;
    AddString(kPairList, sourceLine_ + " AS.." + destinationName_);
    pairSlots_.push_back(slot_);
    if (slot_ >= kFirstXrfSlot)
        owner_.importOptions.importXrf = true;

    const bool c1 = sys::ContainsNoCase(destinationName_, "C1");
    const int32_t deepestSurveyDepth = well.depthFacts.maxSurveyDepth;
    if (sys::ContainsNoCase(sourceLine_, "TVD") &&
        deepestSurveyDepth > well.startDepth + kShallowSurveyFeet) {
        header_.startDepth = deepestSurveyDepth + kBelowDeepestSurveyFeet;
        fromEdit_->SetText(FormatText("%d", header_.startDepth));
    } else if (c1 && sys::ContainsNoCase(sourceLine_, "PPM")) {
        header_.ppmFlag = 1;
    }
    if (c1 && HoldsAny(sourceLine_, {"PER", "%"}))
        header_.percentFlag = 1;
    if (sys::ContainsNoCase(destinationName_, "ROP") &&
        HoldsAny(sourceLine_, {"FT/HR", "FPH", "F/H", "FT/HOUR"}))
        header_.ropFeetPerHourFlag = 1;

    Enable(kAdd, false);
    SetText(kSourceList, "");
    Enable(kDestinationList, false);
    ShowDropDown(kDestinationList, false);
    ui::Beep();
}

void ImportDlg::CmRemove()
{
    const int index = GetSelIndex(kPairList);
    if (index < 0 || static_cast<std::size_t>(index) >= pairSlots_.size())
        return;
    DeleteString(kPairList, index);
    const auto pair = pairSlots_.begin() + index;
    columnMap_[static_cast<std::size_t>(*pair)] = 0;
    pairSlots_.erase(pair);
    Enable(kRemove, false);
    ui::Beep();
}

void ImportDlg::CmBrowse()
{
    const std::optional<std::string> chosen =
        ui::GetOpenFileName({"Drevano Files (*.DVC)|*.dvc|", "", sys::CurrentFolder()});
    // The dialog may have wandered off; the program works from its data folder.
    (void)sys::ChangeCurrentFolder(owner_.Store().dataFolder);
    if (chosen)
        SetPathText(kDestinationPath, *chosen);
}

void ImportDlg::CmImportAsTvd()
{
    const WellStore& well = owner_.Store();
    std::string path = well.dataFolder + well.wellBaseName;
    // A TVD well's own name already stands for its TVD log.
    if (!well.wellBaseName.starts_with('~'))
        path += FormatText("@%d", header_.stopDepth);
    path += ".dvc";
    SetPathText(kDestinationPath, path);
    Enable(kDestinationPath, false);
    owner_.importOptions.tvdDepthColumn = tvdColumn_;
    owner_.importOptions.replaceCurveFile = true;
}

void ImportDlg::CmAutoImport()
{
    LasImportOptions& options = owner_.importOptions;
    options.useStoredConfiguration = true;
    options.importXrf = true;
    CloseWindow(ui::IDOK);
}
