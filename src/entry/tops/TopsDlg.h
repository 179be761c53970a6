#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/companions/TOPSEX.h"

class LogWindow;

// The formation tops editor ("DREVANO EDIT TOPS"): pages through the window's tops, adds,
// deletes, imports, lists and prints them, computes each top's TVD from the surveys and writes
// the tops file on every Save and Delete. It works on a copy and hands the saved tops back to
// the window's list after each write. Close ends it with IDOK.
class TopsDlg final : public ui::Dialog {
public:
    static constexpr int kMenuName = 101;
    static constexpr int kDepth = 102;
    static constexpr int kText = 103;
    static constexpr int kSave = 104;
    static constexpr int kNext = 105;
    static constexpr int kPrevious = 106;
    static constexpr int kAppendSubSea = 107;
    static constexpr int kNumber = 108;
    static constexpr int kLabelSlot = 109;
    static constexpr int kNewTop = 110;
    static constexpr int kDelete = 111;
    static constexpr int kImport = 112;
    static constexpr int kOnHorizontal = 113;
    static constexpr int kTvd = 114;
    static constexpr int kPrint = 115;
    static constexpr int kPrintBox = 116;
    static constexpr int kColour = 117;
    static constexpr int kTargetZone = 118;
    static constexpr int kFieldTops = 119;
    static constexpr int kTargetZoneLabel = 120;
    static constexpr int kVerbose = 121;
    static constexpr int kPrintToFile = 122;
    static constexpr int kRectangle = 123;
    static constexpr int kTransparent = 124;

    // resourceId: the tops dialog is resource 3, the only one there is.
    TopsDlg(LogWindow& owner, int resourceId, std::vector<TOPSEX>& tops);

    // The colour a top gets when it has none: the last one chosen (red at first).
    uint32_t CurrentColour() const { return currentColour_; }

protected:
    void SetupWindow() override;

private:
    void ShowTop();
    void StoreTop();
    void StoreThickness(float tvd);
    // The TVD of the top at `depth`, a depth its box held as a number, from the survey stations.
    void ComputeTvd(int32_t depth);
    // Writes the tops file as the dialog keeps it (count 0 deletes it); false when refused.
    void MarkTopsInDataFolder();
    bool WriteTopsFile();
    // Counts the written file's tops; the file must be there unless the list is empty.
    void CountTopsFile();
    void HandBack();
    void SelectDepth();

    void SaveClicked();
    void NextClicked();
    void PreviousClicked();
    void NewTopClicked();
    void DeleteClicked();
    void MenuNameLeft();
    void ColourClicked();
    void FieldTopsClicked();
    void ImportClicked();
    void PrintClicked();

    LogWindow& owner_;
    std::vector<TOPSEX>& windowTops_;
    // The dialog's tops: the first count_ are real, at least one record is always there.
    std::vector<TOPSEX> tops_;
    int count_ = 0;
    int current_ = 0;
    uint32_t currentColour_;
    // The colour dialog's custom colours, kept while the program runs.
    static ui::CustomColours customColours_;
};
