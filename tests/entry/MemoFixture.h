#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "wellfile/companions/DVMEMO.h"
#include "support/PackedValue.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "wellfile/records/FixedText.h"


// A window with the well "well" in a temporary folder, from 1000 ft to 3000 ft, and no memo file
// yet; message boxes are recorded.
class MemoTest : public ::testing::Test {
protected:
    MemoTest()
    {
        window.wellFolder = folder.Path();
        window.wellBaseName = "well";
        window.dataFolder = data.Path();
        window.startDepth = 1000;
        window.currentDepth = 3000;
    }

    static DVMEMO Memo(int32_t depth, const char* text)
    {
        DVMEMO memo;
        memo.depth = depth;
        SetFixedText(memo.text, text);
        memo.visible = 1;
        return memo;
    }

    void WriteMemoFile(const std::vector<DVMEMO>& memos) const
    {
        folder.WriteRecords<DVMEMO>("well.mem", memos);
    }

    std::vector<DVMEMO> MemoFile() const { return folder.ReadRecords<DVMEMO>("well.mem"); }

    TempWellFolder folder;
    TempWellFolder data;
    ui::ScriptedMessageHost messages;
    LogWindow window;
};
