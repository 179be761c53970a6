/*
 * Builds the starting state for tests that move or cut a well's depths, and reads the result back.
 * A test first calls MakeWell, then AddCompanionsAt if it needs a memo, a top and a show, then
 * queues its prompt answers and runs the command. The depth and interval queries read the files
 * rather than the window, so they show what the command saved.
 */
#pragma once

#include <string>
#include <vector>

#include "app/WindowWellFixtures.h"
#include "wellfile/companions/DVMEMO.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/InputText.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/extRecord.h"

// A well of depths 3000..end with per-foot files, a memo, a top and a show, and the prompts of
// the commands answered from a script.
class DepthShiftTest : public WellFileTest {
protected:
    static constexpr int32_t kStart = 3000;

    void MakeWell(int32_t end)
    {
        // The main file has a record every two feet up to end itself, the per-foot files one for
        // each foot up to end - 1: with end 3100 that is 51 records against 100, the last at 3099.
        WriteWell(MakeRecords(kStart, end));
        folder.WriteRecords<extRecord>("well.dvx", PerFoot<extRecord>(kStart, end - 1));
        folder.WriteRecords<FITRECORD>("well.fit", PerFoot<FITRECORD>(kStart, end - 1));
        window.fitFileInUse = true;
        window.fitStartDepth = kStart;
        window.fitEndDepth = end;
        window.firstPaintPending = false;
        window.wellFileOpen = true;
    }

    template <class R>
    static std::vector<R> PerFoot(int32_t first, int32_t last)
    {
        // Both ends are included, so last must not be less than first - 1, or the unsigned size
        // wraps.
        std::vector<R> records(static_cast<std::size_t>(last - first + 1));
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i].depth = static_cast<float>(first + static_cast<int32_t>(i));
        return records;
    }

    void AddCompanionsAt(int32_t memoDepth, int32_t topDepth, int32_t showTop)
    {
        DVMEMO memo;
        memo.depth = memoDepth;
        SetFixedText(memo.text, "trip gas");
        // The memo and the top are set in window memory here, while the show goes straight to its
        // file; the memo and top files read below are left for the command under test to write.
        window.memos = {memo, DVMEMO{}};
        window.memoCount = 1;
        TOPSEX top;
        top.depth = topDepth;
        window.tops = {top};
        SHOWREPORT show;
        show.showNumber = 1;
        SetFixedText(show.interval, FormatText(" %5d to %5d", showTop, showTop + 10));
        folder.WriteRecords<SHOWREPORT>("well.sho", std::vector<SHOWREPORT>{show});
    }

    // Answers the next one-line prompt with text, or cancels it when text is empty.
    void Answer(const std::string& text)
    {
        // An empty answer cancels, which is how a test ends a prompt that keeps asking; pressing
        // OK on an empty box takes Type.
        if (text.empty())
            dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
        else
            Type(text);
    }
    // Answers the next one-line prompt with OK on text as typed, empty too.
    void Type(const std::string& text)
    {
        dialogs.Script([text](ui::Dialog& d) {
            d.SetText(ui::InputEditId, text);
            d.Press(ui::IDOK);
        });
    }

    template <class R>
    std::vector<int32_t> Depths(std::string_view name) const
    {
        std::vector<int32_t> depths;
        for (const R& record : folder.ReadRecords<R>(name))
            depths.push_back(static_cast<int32_t>(record.depth));
        return depths;
    }

    int32_t MemoFileDepth() const { return folder.ReadRecords<DVMEMO>("well.mem").at(0).depth; }
    int32_t TopFileDepth() const { return folder.ReadRecords<TOPSEX>("well.topx").at(0).depth; }
    std::string ShowInterval() const
    {
        return std::string(FixedText(folder.ReadRecords<SHOWREPORT>("well.sho").at(0).interval));
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : messages.Boxes())
            texts.push_back(box.text);
        return texts;
    }

    ui::ScriptedDialogHost dialogs;
};
