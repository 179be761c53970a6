#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wellfile/companions/DVMEMO.h"
#include "platform/ui/dialogs/Dialog.h"

class LogWindow;
namespace paint {
class LogGeometry;
}

// The memo dialog (dialog 14, modeless, one at a time): pages through the well's memos on its own
// copy of the memo file, edits one at a time (depth of a new memo, text, slot, style, colours,
// font size), adds, deletes and marks the default templates, and writes the memo file itself.
// SAVE re-reads the file and applies only the dialog's change, so memos the log added meanwhile
// stay. The main window reloads its memo list after each save and when the dialog goes.
class MemoDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 14;
    static constexpr int kDrawOnHorizontalCheck = 101;
    static constexpr int kTextEdit = 102;
    static constexpr int kTextColourButton = 103;
    static constexpr int kTextColourShown = 104;
    static constexpr int kBackColourButton = 105;
    static constexpr int kBackColourShown = 106;
    static constexpr int kDepthEdit = 107;
    static constexpr int kSlotEdit = 109;
    static constexpr int kSaveButton = 110;
    static constexpr int kOneInchCheck = 111;
    static constexpr int kPreviousButton = 112;
    static constexpr int kNextButton = 113;
    static constexpr int kNumberEdit = 115;
    static constexpr int kDeleteButton = 116;
    static constexpr int kRectangleCheck = 117;
    static constexpr int kOneInchOnlyCheck = 119;
    static constexpr int kSmallRadio = 121;
    static constexpr int kMediumRadio = 122;
    static constexpr int kMediumLargeRadio = 123;
    static constexpr int kLargeRadio = 124;
    static constexpr int kBoldCheck = 125;
    static constexpr int kDescriptionCheck = 126;
    static constexpr int kNewButton = 127;
    static constexpr int kTransparentCheck = 128;
    static constexpr int kSetAsDefaultButton = 129;

    // initialIndex: the memo shown first; below 0 the last one.
    MemoDlg(LogWindow& owner, const paint::LogGeometry& geometry, int32_t initialIndex);
    // Deleted without its close (its parent view going first): the main window's slot is cleared.
    ~MemoDlg() override;

    // The dialog's own list, its count and the memo shown.
    const std::vector<DVMEMO>& Memos() const { return list_; }
    int32_t Count() const { return count_; }
    int32_t CurrentIndex() const { return current_; }
    bool NewMemoPending() const { return newMemoPending_; }

    void CmPrevious();
    void CmNext();
    void CmNew();
    void CmDelete();
    void CmSetAsDefault();
    void CmSave();

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    // SET AS DEFAULT; quiet: without its message (NEW making the description template).
    void SetAsDefault(bool quiet);
    void ReadFile();
    void ShowMemo();
    void StoreControls(DVMEMO& memo);
    void EnableSave();
    void ShowColours(const DVMEMO& memo);
    void ChooseColour(bool text);
    void CopyToHorizontal(const DVMEMO& memo, int32_t depth);
    void TakeKickOffDepth(const std::string& text);
    // The file's memos with the dialog's change applied; false when there is no file.
    bool MergeIntoFile(std::vector<DVMEMO>& merged, int32_t& savedAt);
    void Journal(const char* format);
    // The close: clears the main window's slot and flag, reloads its memos and repaints.
    void Finished() override;
    DVMEMO* Current();

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    int32_t initialIndex_;
    std::vector<DVMEMO> list_;
    int32_t count_ = 0;
    int32_t current_ = 0;
    int32_t saved_ = 0;
    int32_t startingSlot_ = 0;
    int32_t savedDepth_ = 0;
    bool noFile_ = false;
    bool deleted_ = false;
    bool newMemoPending_ = false;
    bool alreadyOnHorizontal_ = false;
    bool destroyed_ = false;
    // What SAVE carries over: the memo shown as it was read (what an edit replaces), and the
    // memos deleted since the last save as they were read.
    std::optional<DVMEMO> changedOriginal_;
    std::vector<DVMEMO> deletedOriginals_;
    // SET AS DEFAULT cleared the template mark of every other memo.
    bool noteDefaultMoved_ = false;
    bool descriptionDefaultMoved_ = false;
};
