#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "horizontal/HorizontalViewFixture.h"
#include "horizontal/input/HorzNoteEdit.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/records/FixedText.h"

// The lateral well "lat" (current depth 9000, five stations 500 ft apart at 88 degrees, 10 ft
// deeper each) in office-edit mode, its memo file written before the view opens.
class HorizontalEditTest : public HorizontalViewTest {
protected:
    HorzDlg* OpenWithMemos(const std::vector<HTEXTEX>& memos)
    {
        Open(SteepLateral(), "lat");
        if (!memos.empty())
            WriteMemoFile(memos);
        window->reports.officeEditMode = true;
        return OpenView();
    }

    static HTEXTEX Memo(int32_t depth, std::string_view text)
    {
        HTEXTEX memo{};
        memo.depth = depth;
        SetFixedText(memo.text, text);
        return memo;
    }

    void WriteMemoFile(const std::vector<HTEXTEX>& memos) const
    {
        temp_.WriteRecords<HTEXTEX>("wells/lat.hxt", memos);
    }
    std::vector<HTEXTEX> MemoFile() const { return temp_.ReadRecords<HTEXTEX>("wells/lat.hxt"); }

    // The window x of a measured depth on the view, and back.
    static int32_t WindowX(const HorzDlg& view, int32_t md)
    {
        return (md - view.firstMd) * view.scale + 2 * view.leftMargin - view.horizontalOffset;
    }

    ui::ScriptedDialogHost dialogs_;
};
