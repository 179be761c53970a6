// The scheme editor's buttons: paging between the two schemes, Save, the local-settings toggle,
// and the description boxes that exclude each other.
#include "settings/SchemeDlg.h"

#include "app/LogWindow.h"
#include "common/TypedNumbers.h"
#include "platform/ui/dialogs/NumberBox.h"

namespace {

// The distance from the bit up to the gamma sensor.
constexpr NumberBox kGammaLagBox = {SchemeDlg::kGammaLag, "Gamma Lag", 0, 1000, false, true};

} // namespace

void SchemeDlg::CmPrevious() { MoveTo(index_ - 1 < 0 ? 1 : index_ - 1); }

void SchemeDlg::CmNext() { MoveTo(index_ + 1 > 1 ? 0 : index_ + 1); }

// The boxes are not stored first: what was changed in the scheme left is dropped.
void SchemeDlg::MoveTo(int index)
{
    index_ = index;
    GreyMudLogBoxes(index_ == 1);
    TransferScheme(1);
}

void SchemeDlg::CmSave()
{
    LogWindow& w = owner_;
    if (IsVisible(kGammaLag) && IsEnabled(kGammaLag) && !NumberBoxHolds(*this, kGammaLagBox))
        return;
    TransferScheme(0);
    schemes_[static_cast<std::size_t>(index_)].editorSaveMark = 0;
    w.wellSettings.hardnessLabel = IsChecked(kHardnessLabel) ? 1 : 0;
    w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchCalcimeterHardness,
                                         IsChecked(kCalcimeterHardness) ? 1 : 0));
    saveRefused_ = saveRefused_ || !w.MaySaveSchemes();
    if (!saveRefused_)
        SaveHardnessAndGammaLag();
    if (geometry_.SwitchOn(kSchemeMemoDescriptionsSwitch))
        w.TakeOptions(w.Options().WithSwitch(kSchemeDescriptionsSwitch, 0));
    w.JournalCommand(" Save Schemes %d  %s");
}

void SchemeDlg::SaveHardnessAndGammaLag()
{
    LogWindow& w = owner_;
    WELLSETTINGS settings;
    // A record that could not be read is not written back: it would replace the well's settings
    // with zeros.
    if (!w.LoadWellSettings(settings))
        return;
    settings.hardnessLabel = w.wellSettings.hardnessLabel;
    // The lag is the distance from the bit to the WITS link's gamma sensor.
    if (w.acquisition.witsLink) {
        w.acquisition.gammaSensorOffsetFt = TypedFloat(GetText(kGammaLag));
        settings.gammaSensorOffsetFt = w.acquisition.gammaSensorOffsetFt;
    }
    (void)w.SaveWellSettings(settings);
}

// Not OK: the caller writes no schemes over the ones just taken into use.
void SchemeDlg::CmToggleLocalSettings()
{
    owner_.ToggleLocalSchemes();
    EndDialog(ui::IDCANCEL);
}

void SchemeDlg::EvMemoDescriptionsClicked()
{
    if (IsChecked(kMemoDescriptions))
        Check(kDescriptions, false);
}

void SchemeDlg::EvDescriptionsClicked()
{
    if (IsChecked(kDescriptions) && !owner_.features.customFormat)
        Check(kMemoDescriptions, false);
}
