#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLSETTINGS.h"

class LogWindow;
namespace paint {
class LogGeometry;
}

// The gas, mud weight and custom value entry. In the gas series mode each record takes its gases
// one entry after another (the measured total first, or C1 on with the total computed), from the
// record above (empty Enter), by ratios of the record above, or over a run of records by linear
// steps. The other modes take one value per record. Completed rows are redrawn at once, and a
// magenta exclusive-or line marks the row being typed. It edits the caller's record window in
// place and writes the gas entry count back into the caller's settings record on Done.
class LogGasInput : public ui::Dialog {
public:
    static constexpr int kUseRatios = 101;
    static constexpr int kCount = 104;
    static constexpr int kCountUpDown = 105;
    static constexpr int kCo2 = 106;
    static constexpr int kMudWeightOut = 107;
    static constexpr int kMudWeightIn = 102;
    static constexpr int kCustom1 = 108;
    static constexpr int kCustom2 = 109;
    static constexpr int kCustom3 = 103;
    static constexpr int kCustom4 = 110;
    static constexpr int kCustom5 = 111;
    static constexpr int kPrompt = 2002;
    static constexpr int kValuesAbove = 2003;
    static constexpr int kEntryName = 2004;
    static constexpr int kEdit = 2008;

    // records: the session's window; typing starts on its seventh record.
    LogGasInput(LogWindow& owner, const paint::LogGeometry& geometry, std::span<RECORD> records,
                WELLSETTINGS& settings);

    // The key step of the edit: VK_RETURN with the typed line, VK_LEFT, VK_UP, VK_DOWN, VK_ADD.
    void KeyStep(std::uint32_t key, const std::string& line);
    // The up-down control of the entry count moved by `change`.
    void StepEntryCount(int change);

    int Cursor() const { return cursor_; }
    int Mode() const { return mode_; }
    int EntryIndex() const { return index_; }
    int EntryCount() const { return count_; }
    int32_t RowY() const { return rowY_; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void ModeBoxClicked(int box);
    void UseRatiosClicked();
    void ShowRecord();
    void ShowEntryName();
    void Enter(const std::string& line);
    // Mud weight out or in is being typed.
    bool MudWeightEntry() const { return mode_ == 2 || mode_ == 6; }
    // The most the entry takes: a mud weight stops at 20, any other value at 10000.
    float HighestEntry() const;
    // Tells that the box shown takes 0 or a number in the entry's range; the text stays typed.
    void RefuseEntry();
    void EnterSeries(RECORD& record, const RECORD& above, const std::string& line, float value);
    void EnterRatios(const std::string& line, float value);
    void EnterValue(const std::string& line, float value);
    void FinishRun();
    void ApplyRun();
    void CompleteRow(bool curvesPainter, bool continueFromPrevious);
    void DrawGasRow(const RECORD& record, int32_t y, bool curvesPainter, bool continueFromPrevious);
    void MoveDown();
    void ExtendRun();
    void ToggleMarker(int32_t y, bool upward);
    int LastIndex() const;
    bool CurvesPainterProfile() const;
    void ComputeTotal(RECORD& record) const;

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    std::span<RECORD> records_;
    WELLSETTINGS& settings_;
    int mode_ = 0;
    int cursor_ = 0;
    int32_t firstDepth_ = 0;
    int32_t lastDepth_ = 0;
    int firstIndex_ = 0;
    int index_ = 0;
    bool hotWire_ = false;
    int count_ = 8;
    std::array<std::string, 8> names_;
    int32_t rowY_ = 0;
    int32_t runEndY_ = 0;
    int runLength_ = 0;
    int32_t runEndDepth_ = 0;
    std::array<int32_t, 8> runValues_{};
    std::array<float, 10> ratios_{};
    bool ratioFlag_ = false;
};
