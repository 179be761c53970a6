#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/Clock.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/InputText.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/window/WidgetSurface.h"
#include "wellfile/records/FixedText.h"

// A main window on a 1024 x 768 screen, laid out for the standard profile, over a well "well"
// with records every 2 ft from 1000 to 3000 ft in a temporary folder. Dialogs and boxes are
// answered by script; the clock stands at 10:05:03.
class EntryTest : public ::testing::Test {
public:
    static constexpr int32_t kStart = 1000;
    static constexpr int32_t kEnd = 3000;

protected:
    EntryTest() { OpenWell(); }

    // records: the well's records, depth start + 2i at i.
    void OpenWell(std::vector<RECORD> records = Records(kStart, kEnd), uint16_t profile = 1)
    {
        folder.WriteRecords<RECORD>("well.dvw", records);
        window.screenWidth = 1024;
        window.screenHeight = 768;
        window.gasSystem = -1;
        window.dataFolder = data.Path();
        window.siteProfile = profile;
        window.scaleMode = 1;
        window.BeginWellFileName(folder.File("well.dvw"));
        window.startDepth = records.front().depth;
        window.currentDepth = records.back().depth;
        window.windowTopDepth = window.startDepth;
        window.wellFileOpen = true;
        window.ApplyLogLayout(profile, 0);
        window.visibleBottomY = 760;
    }

    static std::vector<RECORD> Records(int32_t start, int32_t end)
    {
        std::vector<RECORD> records;
        for (int32_t depth = start; depth <= end; depth += 2) {
            RECORD record{};
            record.depth = depth;
            records.push_back(record);
        }
        return records;
    }

    std::vector<RECORD> FileRecords() const { return folder.ReadRecords<RECORD>("well.dvw"); }
    // The file's record of the depth; a record of depth 0 when there is none.
    RECORD FileRecord(int32_t depth) const
    {
        for (const RECORD& record : FileRecords())
            if (record.depth == depth)
                return record;
        return RECORD{};
    }

    // Answers the start-depth prompt with the text.
    void AnswerPrompt(const std::string& text)
    {
        dialogs.Script([text](ui::Dialog& d) {
            d.SetText(ui::InputEditId, text);
            d.Press(ui::IDOK);
        });
    }

    static void Key(ui::Dialog& d, int qtKey, int editId = 101)
    {
        QKeyEvent key(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(d.Control(editId), &key);
    }
    // Types the text into the entry edit and presses Enter.
    static void Enter(ui::Dialog& d, const std::string& text = {}, int editId = 101)
    {
        d.SetText(editId, text);
        Key(d, Qt::Key_Return, editId);
    }

    std::string Journal() const { return data.ReadBytes("dvdata.txt"); }

    // Under RunWithWritesRefused, writes from this byte of a file on are refused: the records
    // from 1990 ft on, which the tests edit, lie beyond it; the journals stay below it.
    static constexpr std::int64_t kRefusedFromByte = 200000;
    // What the logger sees after a save the disk refused: the last box (text and caption), the
    // journal line, whether the editor is still open and whether the record file kept its bytes.
    std::string AfterRefusedSave(bool editorOpen, const std::string& fileBefore) const
    {
        const std::string box =
            messages.Boxes().empty() ? "" : messages.Boxes().back().Headline() + "|" +
                                                messages.Boxes().back().caption;
        const bool journalled = Journal().find("save error cannot write " + folder.File("well.dvw")) !=
                                std::string::npos;
        return box + "|" + (journalled ? "journalled" : "") + "|" + (editorOpen ? "open" : "closed") +
               "|" + (folder.ReadBytes("well.dvw") == fileBefore ? "unchanged" : "changed");
    }
    // AfterRefusedSave as the tests expect it.
    std::string RefusedSaveSeen() const
    {
        return "save error|" + folder.File("well.dvw") + "|journalled|open|unchanged";
    }
    // A journal line as the session writes it, the clock standing where the fixture holds it.
    std::string JournalTime()
    {
        std::string time;
        window.FormatTimeOfDay(time, 10, 5, 3);
        return time;
    }
    // A command's journal line: the hour and minute only.
    std::string CommandJournalTime()
    {
        std::string time;
        window.FormatTimeOfDay(time, 10, 5, 0);
        return time;
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : messages.Boxes())
            texts.push_back(box.text + "|" + box.caption);
        return texts;
    }

    TempWellFolder folder;
    TempWellFolder data;
    ui::ScriptedMessageHost messages;
    ui::ScriptedDialogHost dialogs;
    sys::FakeClock clock{sys::SystemTime{2026, 12, 1, 14, 10, 5, 3, 0}};
    LogWindow window;
};
