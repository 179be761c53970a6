#pragma once

#include <string>
#include <vector>

#include "charts/wits/WitsChartDlg.h"
#include "platform/ui/dialogs/Dialog.h"

class ChartHost;

// The WITS chart's configuration dialog (dialog 53): one curve of one chart at a time. SAVE
// stores the curve into the chart window's working copy at once; DONE ends with OK, and the
// window then writes the layout. Views are copies of the layout file kept in the data folder's
// views folder, which every kind of saved view shares.
class WitsCfgDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 53;
    static constexpr int kChartNumber = 101;
    static constexpr int kData = 102;
    static constexpr int kSave = 103;
    static constexpr int kCurve1 = 105;
    static constexpr int kCurve2 = 106;
    static constexpr int kMinimum = 107;
    static constexpr int kMaximum = 108;
    static constexpr int kBlockCount = 109;
    static constexpr int kBlockWidth = 110;
    static constexpr int kLabel = 111;
    static constexpr int kReverse = 112;
    static constexpr int kCurve3 = 113;
    static constexpr int kCurve4 = 114;
    static constexpr int kCurve5 = 115;
    static constexpr int kCurve6 = 116;
    static constexpr int kSelectView = 117;
    static constexpr int kSaveViewAs = 118;
    static constexpr int kCurveRadios[kWitsCurves] = {kCurve1, kCurve2, kCurve3,
                                                      kCurve4, kCurve5, kCurve6};

    WitsCfgDlg(ChartHost& host, int resourceId, WitsChartEntries& working, int chart);

    int SelectedChart() const { return chart_; }
    int SelectedCurve() const { return curve_; }

protected:
    void SetupWindow() override;

private:
    void ShowCurve();
    void SelectCurve(int curve);
    void ChartChanged();
    void CmSave();
    void CmSaveViewAs();
    void ViewSelected();

    ChartHost& host_;
    WitsChartEntries& working_;
    int chart_ = 0;
    int curve_ = 0;
    // The saved views as their files are named, listed after "default": the list shows them
    // converted.
    std::vector<std::string> viewNames_;
};
