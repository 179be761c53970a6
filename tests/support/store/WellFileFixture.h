#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "wellfile/settings/DefaultRecords.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"

// A store (the well store alone, or the main window) whose open well "well" lives in a temporary
// folder, which is also its data folder. File dialogs are answered by script (Cancel unless a
// test queues a file).
template <class Window>
class WellFileFixture : public ::testing::Test {
protected:
    WellFileFixture()
    {
        window.dataFolder = folder.Path();
        window.BeginWellFileName(folder.File("well.dvw"));
    }

    // Records of depths start, start + 2, ..., end; every byte not set here carries a pattern
    // so that a test sees whether unknown fields survive.
    static std::vector<RECORD> MakeRecords(int32_t start, int32_t end)
    {
        std::vector<RECORD> records;
        for (int32_t depth = start; depth <= end; depth += 2) {
            RECORD record;
            auto* bytes = reinterpret_cast<unsigned char*>(&record);
            for (std::size_t i = 0; i < sizeof(RECORD); ++i)
                bytes[i] = static_cast<unsigned char>((i * 7 + depth) & 0x7F);
            record.depth = depth;
            records.push_back(record);
        }
        return records;
    }

    // Writes the records as the well's main record file and makes its depths the window's.
    void WriteWell(const std::vector<RECORD>& records)
    {
        folder.WriteRecords<RECORD>("well.dvw", records);
        window.startDepth = records.front().depth;
        window.currentDepth = records.back().depth;
    }

    std::vector<RECORD> WellRecords() const { return folder.ReadRecords<RECORD>("well.dvw"); }

    TempWellFolder folder;
    ui::ScriptedMessageHost messages;
    ui::ScriptedCommonDialogs fileDialogs;
    Window window;
};
