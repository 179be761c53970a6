#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/RECORD.h"

class DVEdit;
class Acquisition;

// A depth interval of the test-gas values, feet.
struct TestGasInterval {
    int32_t from = 0;
    int32_t to = 0;
};

// Test-gas responses in the order of the dialog's Save: HW, C1, C2, C3, IC4, NC4, IC5, NC5.
using TestGasResponses = std::array<float, 8>;

// The interval Save writes from the From and To depths typed: From rounded down to even and at
// least start + 10; To the current depth when within 10 ft of it, rounded down to even.
TestGasInterval SaveInterval(int32_t from, int32_t to, int32_t start, int32_t current);
// HW not above 1 becomes 50; then every value outside 1 to 1000 becomes 1.
TestGasResponses UsableResponses(TestGasResponses entered);
// The interval proposed after a save up to `to`: the next 100 ft, never past the current depth.
TestGasInterval NextTestGasInterval(int32_t to, int32_t current);
// Writes the responses into the well's depth records of the interval (from record index 25
// on), sets the test-gas-valid flag and, in drilling mode, the drilling state's record pair.
// Answers the number of records written; -1 when the interval runs upwards (refused, shown).
int SaveTestGasResponses(Acquisition& acq, const TestGasInterval& interval,
                         const TestGasResponses& responses);

// The test-gas values dialog (dialog 39) on the well's last depth record: the readings of a
// 1 % test gas for HW and C1 to NC5, saved into the depth records of an interval.
class GasPercDlg final : public ui::Dialog {
public:
    static constexpr int kC1 = 101;
    static constexpr int kC2 = 102;
    static constexpr int kC3 = 103;
    static constexpr int kIc4 = 104;
    static constexpr int kNc4 = 105;
    static constexpr int kHw = 106;
    static constexpr int kFrom = 107;
    static constexpr int kTo = 108;
    static constexpr int kIc5 = 115;
    static constexpr int kSave = 117;
    static constexpr int kNc5 = 118;

    GasPercDlg(Acquisition& acq, int resourceId, RECORD& record);
    // Button 117: writes the values; the dialog stays open.
    void CmSave();

protected:
    void SetupWindow() override;

private:
    Acquisition& acq_;
    RECORD& record_;
    TestGasResponses values_{};
    int32_t from_ = 0;
    int32_t to_ = 0;
    std::array<DVEdit*, 10> edits_{};
};
