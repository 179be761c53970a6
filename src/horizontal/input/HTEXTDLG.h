#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/companions/HTEXTEX.h"

class LogWindow;
class QWidget;

// The memo dialog of the horizontal view (dialog 69, modal): pages through the view's memos,
// edits the depth of a new memo, the text and the look of one at a time, adds, deletes and
// marks the template of new memos. It works on the view's memo array itself and writes the
// whole array to the memo file; it ends with CLOSE (IDOK), after which the view reads its memos
// again.
class HTEXTDLG final : public ui::Dialog {
public:
    static constexpr int kResourceId = 69;
    static constexpr int kTextEdit = 102;
    static constexpr int kTextColourButton = 103;
    static constexpr int kTextColourShown = 104;
    static constexpr int kBackColourButton = 105;
    static constexpr int kBackColourShown = 106;
    static constexpr int kDepthEdit = 107;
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
    static constexpr int kAllCapsCheck = 130;
    static constexpr int kSetAsDefaultButton = 131;

    // memos and count are the view's; the dialog shows memo `index` first.
    HTEXTDLG(LogWindow& owner, QWidget* parent, std::vector<HTEXTEX>& memos, int32_t index,
             int32_t& count);

    int32_t CurrentIndex() const { return current_; }
    int32_t Count() const { return count_; }

    void CmSave();
    void CmSetAsDefault();
    void CmNew();
    void CmPrevious();
    void CmNext();
    void CmDelete();
    void CmTextColor();
    void CmBackgroundColor();
    void EnableSave();
    // Writes every memo of the array to the memo file when it exists; false when the write
    // failed (the user was told).
    bool WriteMemoFile();

protected:
    void SetupWindow() override;
    // Escape and the close box are CLOSE: the dialog has changed the view's memos in place, and
    // the view reads them again only after CLOSE.
    void Escape() override { Command(ui::IDOK); }
    bool WindowEvent(QEvent& event) override;

private:
    // towardsControls: the memo shown into the controls, else the controls into the memo.
    void TransferMemo(bool towardsControls);
    void ShowColours(const HTEXTEX& memo);
    void ChooseColour(bool text);
    void SortAndNumber();
    void Journal(const char* format);
    HTEXTEX& Current() { return memos_[static_cast<std::size_t>(current_)]; }

    LogWindow& owner_;
    std::vector<HTEXTEX>& memos_;
    int32_t& viewCount_;
    int32_t count_;
    int32_t current_;
    bool newMemo_ = false;
};
