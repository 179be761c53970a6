#pragma once

#include <string>
#include <string_view>

#include "EntryFixture.h"
#include "entry/DescEdit.h"
#include "entry/MultiNote.h"
#include "platform/ui/VirtualKeys.h"

// The well of EntryTest with the in-place editors driven through the window's key handlers, as
// the log view hands them the keyboard.
class InPlaceEditorTest : public EntryTest {
protected:
    void Type(std::string_view text)
    {
        for (const char c : text)
            window.EvChar(static_cast<unsigned char>(c));
    }
    void Press(uint32_t virtualKey, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            window.EvKeyDown(virtualKey);
    }

    // Puts descriptions (five-inch, or one-inch with oneInch) into the file's records from depth
    // on, one a record.
    void WriteDescriptions(int32_t depth, std::initializer_list<std::string_view> lines,
                           bool oneInch = false, int32_t step = 2)
    {
        std::vector<RECORD> records = FileRecords();
        for (const std::string_view line : lines) {
            RECORD& record = records[static_cast<std::size_t>((depth - kStart) / 2)];
            if (oneInch)
                SetFixedText(record.description2, line);
            else
                SetFixedText(record.description, line);
            depth += step;
        }
        folder.WriteRecords<RECORD>("well.dvw", records);
    }

    std::string Description(int32_t depth) const
    {
        return std::string(FixedText(FileRecord(depth).description));
    }
    std::string OneInchDescription(int32_t depth) const
    {
        return std::string(FixedText(FileRecord(depth).description2));
    }

    // Opens the description editor at the start depth typed into its prompt.
    void OpenDescriptions(int32_t start)
    {
        AnswerPrompt(std::to_string(start));
        window.CmEditDescriptions();
    }
};
