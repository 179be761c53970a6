// A copy that opened a well another user's copy holds, read-only: it makes no save the logger
// did not ask for, and a save the logger asks for is refused once, naming the holder.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/CommandIds.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/Dialog.h"
#include "settings/SchemeDlg.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/programs/OtherUsersCopy.h"
#include "support/wells/WellBuilder.h"
#include "support/window/ShellFixture.h"
#include "wellfile/companions/REPORTEX.h"

namespace {

// A lateral with stations for the horizontal view, and a morning report to save as text, held
// by another user's copy of the program on the same data folder.
class ReadOnlySaves : public ShellFixture {
protected:
    ReadOnlySaves()
    {
        WellBuilder well(1000, 9000);
        for (int32_t md = 6000; md <= 8000; md += 500)
            well.Station(static_cast<float>(md), 6000, 45);
        well.Write(temp_, "program/W");
        std::vector<REPORTEX> reports(1);
        reports[0].depth = 8000;
        temp_.WriteRecords<REPORTEX>("program/W.rpt", reports);
    }

    // The other copy holds the well once it has opened it (its lock names it) and has written
    // what its opening and first paint write of the well: its files have stood still for a
    // second.
    bool HolderStarted()
    {
        const std::string lock = sys::WellLock::LockPathOf(DataFile("W.dvw"));
        std::map<std::string, std::string> files;
        int stillFor = 0;
        return holder_.Start({DataFile("W.dvw")}, [&] {
            if (sys::ReadWholeFile(lock).value_or("").find(
                    "(process " + std::to_string(holder_.Pid()) + ")") == std::string::npos)
                return false;
            const std::map<std::string, std::string> now = WellFiles();
            stillFor = now == files ? stillFor + 1 : 0;
            files = now;
            return stillFor >= 20;
        });
    }

    // Every file of the well, with its bytes.
    std::map<std::string, std::string> WellFiles() const
    {
        std::map<std::string, std::string> files;
        for (const std::string& name : sys::ListMatchingNames(DataFile("W.*")))
            files[name] = temp_.ReadBytes("program/" + name);
        return files;
    }

    OtherUsersCopy holder_{temp_, DataFile("")};
    ui::ScriptedDialogHost dialogs_;
};

TEST_F(ReadOnlySaves, OnlyASaveAskedForIsToldAndOnce)
{
    ASSERT_TRUE(HolderStarted());
    auto window = SetUpWindow();
    window->screenWidth = 1920;
    window->screenHeight = 1080;
    ASSERT_EQ(window->OpenWell(DataFile("W.dvw")), 1);
    ASSERT_TRUE(window->wellLock.HeldElsewhere());
    const std::map<std::string, std::string> before = WellFiles();
    // The scheme editor with a box changed, "Save" pressed or not, then "Close".
    const auto editSchemes = [&](bool save) {
        return [this, save](LogWindow& w) {
            dialogs_.Script([save](ui::Dialog& d) {
                d.Check(SchemeDlg::kGammaRay, !d.IsChecked(SchemeDlg::kGammaRay));
                if (save)
                    d.Press(SchemeDlg::kSave);
                d.Press(ui::IDOK);
            });
            w.EvCommand(kCmEditSchemes);
        };
    };
    struct Case {
        const char* name;
        std::function<void(LogWindow&)> run;
        std::size_t boxes; // each "Well Open Elsewhere", naming the holder
    };
    const Case cases[] = {
        {"View > Horizontal opened and closed",
         [](LogWindow& w) {
             w.EvCommand(kCmViewHorizontal);
             ASSERT_TRUE(w.horizontalView);
             w.EvCommand(kCmViewHorizontal);
         },
         0},
        {"Setup > Log Colors, Save",
         [&](LogWindow& w) {
             dialogs_.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
             w.EvCommand(kCmLogColours);
         },
         1},
        {"Setup > Schemes, a change, Save and Close", editSchemes(true), 1},
        {"Setup > Schemes, a change left unsaved, Close", editSchemes(false), 0},
        {"Options > Save Reports As Text", [](LogWindow& w) { w.EvCommand(kCmSaveReportsAsText); },
         1},
    };
    const std::string holder = "(process " + std::to_string(holder_.Pid()) + ")";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes_.Clear();

        c.run(*window);

        EXPECT_EQ(dialogs_.StepsLeft(), 0u);
        EXPECT_EQ(boxes_.Boxes().size(), c.boxes);
        for (const auto& box : boxes_.Boxes()) {
            EXPECT_EQ(box.caption, "Well Open Elsewhere") << box.text;
            EXPECT_NE(box.text.find(holder), std::string::npos) << box.text;
        }
        const auto after = WellFiles();
        for (const auto& [name, bytes] : after)
            if (!before.count(name) || before.at(name) != bytes)
                ADD_FAILURE() << "changed " << name;
    }
}

} // namespace
