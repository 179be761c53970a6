#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/RECORD.h"

class DVEdit;
class LogWindow;

// The survey dialog: the logger enters, corrects and deletes the survey stations of the open
// well, which go straight into its record file. TVD, vertical section and dog-leg severity come
// from the survey company; the dialog checks them and computes none. Mode 1 stores what SAVE
// accepts; mode 0 only checks it.
class TvdDlg final : public ui::Dialog {
public:
    static constexpr int kSave = 101;
    static constexpr int kMd = 102;
    static constexpr int kTvd = 103;
    static constexpr int kEntries = 104;
    static constexpr int kAzimuth = 105;
    static constexpr int kInclination = 108;
    static constexpr int kVerticalSection = 109;
    static constexpr int kDogLeg = 111;
    static constexpr int kDelete = 113;
    static constexpr int kDeleteAll = 114;
    static constexpr int kPrompt = 123;
    static constexpr int kTextLimit = 12; // 11 characters and the terminating zero

    // records: the well's depth records from the file start, read for this run (the stations
    // listed when the dialog opens come from them).
    TvdDlg(LogWindow& owner, std::span<const RECORD> records, int mode);

protected:
    void SetupWindow() override;

private:
    struct Entry {
        float md = 0;
        float tvd = 0;
        float azimuth = 0;
        float inclination = 0;
        float verticalSection = 0;
        float dogLeg = 0;
    };

    void CmSave();
    void EnableSave();
    void CmDelete();
    void CmDeleteAll();
    void EvListSelChange();

    // The soft and hard checks of a TVD and of a vertical section; false when the entry must
    // be corrected.
    bool CheckTvdRange(int32_t md, float tvd);
    bool CheckVsRange(float verticalSection, float lastVerticalSection);
    // Writes the station into the record of its MD; false (shown) when nothing was written.
    bool StoreSurveyInRecord(int32_t md, const Entry& entry);
    // Empties the entry after a store or a delete and puts the focus back on the MD; the prompt
    // stays for the next station.
    void ClearEntry();
    // The list box shows lines_; it is filled again whenever they change.
    void ShowLines();
    // A station's line in the list, the same for the stations read and the ones saved.
    static std::string StationLine(const Entry& station);
    // Lists a stored station's line in depth order, in place of the line of a station stored
    // before in the same record.
    void ListStation(float stationMd, const std::string& line);
    // The index of the record a station MD is stored in.
    int32_t StationRecordOf(float stationMd) const;
    void RemoveSelectedLine();
    // Removes the line of the station at stationMd; the selected line when none shows it.
    void RemoveLineOf(float stationMd);
    float EditValue(int id) const;

    LogWindow& owner_;
    std::span<const RECORD> records_;
    int mode_;
    std::vector<std::string> lines_;      // deepest station first
    int selected_ = 0;                    // the list line SAVE replaces and Delete removes
    float lastSavedTvd_ = 0;              // the references of the soft checks
    float lastSavedVerticalSection_ = 0;
    float previousTvd_ = 0;               // the station above the one being entered
};
