#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/companions/BITRECORD.h"

class LogWindow;
namespace paint {
class LogGeometry;
}

// The bit record dialog ("Drevano Bit Record"): pages through the well's bit runs, fills
// footage, hours on bottom and rate from the depth records and the size from the drilling data,
// writes the bit file, puts a new-bit memo on the log and writes the bit listing. The current
// bit (the last one when it opened) follows the current depth.
class BITDLG final : public ui::Dialog {
public:
    static constexpr int kNumber = 101;
    static constexpr int kBrand = 102;
    static constexpr int kType = 103;
    static constexpr int kSize = 104;
    static constexpr int kJets = 105;
    static constexpr int kDepthIn = 106;
    static constexpr int kDepthOut = 107;
    static constexpr int kFeetDrilled = 108;
    static constexpr int kHours = 109;
    static constexpr int kCondition = 110;
    static constexpr int kAverageRop = 111;
    static constexpr int kSaveToText = 112;
    static constexpr int kNew = 113;
    static constexpr int kPrevious = 114;
    static constexpr int kNext = 115;
    static constexpr int kComments = 116;
    static constexpr int kDelete = 117;
    static constexpr int kSaveToMemo = 118;
    static constexpr int kSerialNo = 119;
    static constexpr int kSave = 212;

    // resourceId: the bit record dialog is resource 26, the only one there is.
    BITDLG(LogWindow& owner, const paint::LogGeometry& geometry, int resourceId);

protected:
    void SetupWindow() override;

private:
    std::string BitFilePath() const;
    void ReadBits();
    // Writes the bits in use (at least one); false, shown, when the file was refused.
    bool WriteBits();
    void ShowBit();
    BITRECORD& Current() { return bits_[static_cast<std::size_t>(current_)]; }
    // Hours on bottom between the bit's depths from the records' one-foot rates.
    float HoursOnBottom(const BITRECORD& bit);
    // Whether showing the bit takes its hours from the records: the bit in the hole follows
    // them, a pulled bit keeps the hours it has, and hours the logger typed are never replaced.
    bool HoursFollowRecords(const BITRECORD& bit, bool inTheHole) const;
    // Puts hours into their box and remembers the text, so that SAVE can tell typed hours.
    void ShowHours(const std::string& text);
    // The bit size the rig reported for the foot above the bit's depth in, when loaded.
    void FillSizeFromDrillingData(BITRECORD& bit);

    void DepthInLeft();
    void DepthOutLeft();
    // The number boxes with their ranges, the depths' bounded by the current depth.
    std::array<NumberBox, 6> NumberBoxes() const;
    // Every number box holds a number in its range; the first that does not is refused.
    bool FieldsHoldNumbers();
    bool BoxHoldsNumber(int id);
    // The number box `id` holds in its range, or `kept` when it holds none: a box the user is not
    // leaving is read, never refused, by another box's check.
    double BoxNumberOr(int id, double kept) const;
    void SaveClicked();
    void NewClicked();
    void PreviousClicked();
    void NextClicked();
    void DeleteClicked();
    void SaveToMemoClicked();
    void SaveToTextClicked();

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    // The bits, count_ of them in use and spare zeroed records after them.
    std::vector<BITRECORD> bits_;
    int count_ = 0;
    int current_ = 0;
    // The number of the bit in the hole: the last one when the dialog opened, advanced by NEW.
    int32_t currentBitNumber_ = 0;
    bool newBitPending_ = false;
    // The hours text the dialog last put into the box, and the bits whose hours were typed.
    std::string shownHours_;
    std::set<int32_t> typedHoursBits_;
};
