#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/RECORD.h"

class DVEdit;
class LogWindow;
namespace paint {
class LogGeometry;
}
class QScrollBar;

// The modeless note dialog: the logger picks a depth, types the record's note and its position
// slot and saves it, record by record, while the log stays usable. Notes typed in the office are
// marked with a leading "*"; a note typed at the rig is locked outside field mode.
class NoteDlg final : public ui::Dialog {
public:
    static constexpr int kNoteEdit = 101;
    static constexpr int kStoredNotes = 102;
    static constexpr int kSecondNoteEdit = 103;
    static constexpr int kDepthEdit = 104;
    static constexpr int kStoreCheck = 105;
    static constexpr int kDepthArrows = 106;
    static constexpr int kSecondPositionEdit = 107;
    static constexpr int kPositionEdit = 108;
    static constexpr int kSecondStoreCheck = 109;
    static constexpr int kSaveButton = 110;
    static constexpr int kDoneButton = 111;

    NoteDlg(LogWindow& owner, const paint::LogGeometry& geometry);

    // Reads and shows the record at the depth in the depth box (its leaving the focus).
    void LoadRecord();
    // The up-down arrows: below 1 one record up, else one record down.
    void StepDepth(int delta);
    int32_t CurrentDepth() const { return currentDepth_; }
    bool Editable() const { return editable_; }

protected:
    void SetupWindow() override;
    bool ControlEvent(QObject& watched, QEvent& event) override;

private:
    void LoadShownRecord();
    void SaveNote();
    void CmDone();
    void PickStoredNote();
    void LoadStoredNotes();
    void StoreNoteText(const std::string& text);
    // The system menu's close and Escape: the dialog goes without keeping its place.
    void Finished() override;
    void ShowDepth(int32_t depth);
    bool FieldMode() const;

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    std::array<RECORD, 10> records_{};    // the record shown is the first
    int32_t readCount_ = 2;
    int32_t minimumDepth_ = 0;
    int32_t currentDepth_ = 0;
    bool editable_ = false;
    bool loaded_ = false;                 // the note box had the focus since the last load
    bool loading_ = false;
    DVEdit* depthEdit_;
    DVEdit* noteEdit_;
    DVEdit* positionEdit_;
    QScrollBar* depthArrows_;
};
