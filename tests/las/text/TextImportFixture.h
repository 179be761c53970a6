#pragma once

#include <functional>
#include <string>
#include <vector>

#include "LasFixture.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/RECORD.h"

// The open well "T" in a temporary folder that is its data folder too, its records every two
// feet from `start` to `current`; message boxes and dialogs are scripted.
class TextImportTest : public LasFileTest {
protected:
    void OpenWell(int32_t start, int32_t current, const std::function<void(RECORD&)>& fill = {})
    {
        window.dataFolder = folder.Path();
        window.wellFolder = folder.Path();
        window.wellBaseName = "T";
        window.dvwPath = folder.File("T.dvw");
        window.wellFileOpen = true;
        window.startDepth = start;
        window.currentDepth = current;
        std::vector<RECORD> records;
        for (int32_t depth = start; depth <= current; depth += 2) {
            RECORD record{};
            record.depth = depth;
            if (fill)
                fill(record);
            records.push_back(record);
        }
        folder.WriteRecords<RECORD>("T.dvw", records);
    }

    // Writes the text as "input.txt" and answers its path.
    std::string WriteText(std::string_view text) const
    {
        folder.WriteBytes("input.txt", text);
        return folder.File("input.txt");
    }

    RECORD RecordAt(int32_t depth) const
    {
        return folder.ReadRecords<RECORD>("T.dvw").at(
            static_cast<std::size_t>((depth - window.startDepth) / 2));
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : messages.Boxes())
            texts.push_back(box.text + " / " + box.caption);
        return texts;
    }

    LogWindow window;
    ui::ScriptedDialogHost dialogs;
};
