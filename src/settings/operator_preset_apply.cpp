// The window's operator presets and logo slots, taken from the header's company.
#include "app/LogWindow.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/HeaderText.h"

bool SettingsHost::OperatorPresetOn(OperatorPreset preset) const
{
    return operatorPresets[static_cast<std::size_t>(preset)];
}

int SettingsHost::GetOperatorLogo(OperatorLogo& logo, int32_t index)
{
    if (index < 1 || index > kOperatorLogoCount)
        return 0;
    const OperatorLogoRow row = OperatorLogoRow::Read(index);
    logo.imageFile = row.imageFile;
    logo.width = logoWidthUnit * row.widthFactor;
    logo.height = logoHeightUnit * row.heightFactor;
    logo.printedValue = 0;
    logo.sizeRatio = row.sizeRatio;
    return 1;
}

void SettingsHost::SelectOperatorFromHeader(const WELLHEADER& header)
{
    const OperatorSelection selection =
        SelectOperator(OperatorPresetTable::Read(), FixedText(header.company),
                       FixedText(header.geologist), win().siteProfile);
    operatorLogoIndex = selection.logoIndex;
    operatorPresets = selection.presets;
    // Slot 0 is no logo's: it keeps what it holds.
    (void)GetOperatorLogo(operatorLogos[static_cast<std::size_t>(operatorLogoIndex)],
                          operatorLogoIndex);
}

void SettingsHost::ApplyOperatorPresets(const WELLHEADER& header)
{
    LogWindow& w = win();
    const bool headerFormatBefore = OperatorPresetOn(OperatorPreset::HeaderFormat);
    w.headerDepth = HeaderStartDepth(FixedText(header.startDepth), w.startDepth, w.currentDepth);
    SelectOperatorFromHeader(header);
    const bool headerFormat = OperatorPresetOn(OperatorPreset::HeaderFormat);
    if (headerFormat != headerFormatBefore && w.drillingMode)
        StoreHeaderFormat(headerFormat);
    InvalidateWindow();
}

void SettingsHost::StoreHeaderFormat(bool on)
{
    LogWindow& w = win();
    std::array<RECORD, 2> leading = w.ReadLeadingRecords(w.dvwPath);
    // Zero depths are records that could not be read: writing them back would blank the well.
    if (leading[0].depth == 0 || leading[1].depth == 0)
        return;
    // The record keeps its 0/1 flag there, which the opening repair leaves as it is.
    leading[0].fileFlagOrSandShale = on ? 1 : 0;
    if (!w.WriteLeadingRecords(leading, w.dvwPath))
        return;
    ui::MessageBox("The header format has changed.\nRestart Drevano for the new format to take "
                   "effect.",
                   "Header Format");
}
