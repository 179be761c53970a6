#pragma once

#include <string>
#include <string_view>

#include "charts/wits/WitsChartDlg.h"
#include "platform/gfx/Geometry.h"

// The rules of the WITS chart's layout that do not need the window.
namespace wits_chart_cfg {

// Left, right and origin x of each chart (chart 1 from x 10, each next one a block width right
// of the one before) and each curve's pixels per unit.
void DerivePositions(WitsChartEntries& charts);
// (right - origin) / (maximum - minimum); 1 when the maximum is not above the minimum.
float PixelsPerUnit(const WITSCHARTENTRY& chart, int curve);
WitsCurvePens MakePens(const WitsChartEntries& charts);
// The layout of a well without one: 20 blocks of blockWidth per chart, the default curves, and
// the window's rectangle from the main window's client area.
WITSCHARTCFG Defaults(int32_t blockWidth, const gfx::Size& mainClient);
std::string Label(const WITSCHARTENTRY& chart, int curve);
// Keeps the first 19 characters, zero-filled.
void SetLabel(WITSCHARTENTRY& chart, int curve, std::string_view text);

} // namespace wits_chart_cfg
