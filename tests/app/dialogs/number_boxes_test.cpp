// The number boxes of the program's dialogs, opened through the window's own commands on a real
// well: text that is no number in a box's range is refused with a message naming the box and the
// range, the dialog stays open with the typed text, and no file of the well changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/CommandIds.h"
#include "entry/OutLineDlg.h"
#include "gasmon/GasPercDlg.h"
#include "gasmon/setup/AutoGasDlgResource.h"
#include "horizontal/HorzSetupDlg.h"
#include "horizontal/TvdDlg.h"
#include "platform/sys/FileOps.h"
#include "settings/HeaderDlg.h"
#include "settings/HeaderFields.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/window/WellOpeningFixture.h"
#include "transfer/live/LUCFGDLG.h"
#include "transfer/remote/dLoadDlg.h"

namespace {

// The message is compared whole with the text of the box shown, so a changed label or limit in a
// dialog has to be changed here as well.
struct BoxCase {
    const char* dialog;
    int command;
    int box;
    const char* typed;
    int press; // the button that would store the box
    const char* message;
};

using namespace header_control;

// The rows mix text that is no number, numbers past either limit, digits with a unit behind them
// ("9000ft") and an empty folder name. Limits of 8000 and 9120 are the depths of the well the test
// makes, so they move with the MakeWell call.
const BoxCase kBoxCases[] = {
    {"Header", kCmHeader, kStartDepth, "abc", HeaderDlg::kSave,
     "START DEPTH must be a number from 0 to 60000"},
    {"Header", kCmHeader, kEndDepth, "99999", HeaderDlg::kSave,
     "END DEPTH must be a number from 0 to 60000"},
    {"Header", kCmHeader, kKellyBushing, "xyz", HeaderDlg::kSave,
     "K.B. must be a number from -2000 to 30000"},
    {"Horizontal Setup", kCmHorizontalOptions, HorzSetupDlg::kRegionalDip, "abc",
     HorzSetupDlg::kSave, "Regional Dip must be a number from -5280 to 5280"},
    {"Horizontal Setup", kCmHorizontalOptions, HorzSetupDlg::kDrawFrom, "99999",
     HorzSetupDlg::kSave, "Draw From (depth) must be a whole number from 0 to 9120"},
    {"Horizontal Setup", kCmHorizontalOptions, HorzSetupDlg::kNumberOfGases, "9",
     HorzSetupDlg::kSave, "Number of Gases must be a whole number from 0 to 7"},
    {"Live Update", kCmLiveUpdateSetup, LUCFGDLG::kInterval, "abc", ui::IDOK,
     "Update Interval (FT) must be a whole number from 0 to 5280"},
    {"Remote Monitor Setup", kCmRemoteMonitorSetup, dLoadDlg::kInterval, "abc", ui::IDOK,
     "Update Interval (sec) must be a whole number from 0 to 86400"},
    {"Remote Monitor Setup", kCmRemoteMonitorSetup, dLoadDlg::kReceiveFolder, "", ui::IDOK,
     "Receive Directory must name a folder"},
    {"Survey", kCmSurveyInputs, TvdDlg::kInclination, "abc", TvdDlg::kSave,
     "INCL must be a number from 0 to 120"},
    {"Survey", kCmSurveyInputs, TvdDlg::kAzimuth, "400", TvdDlg::kSave,
     "AZM must be a number from 0 to 360"},
    {"Test Gas Values", kCmTestGasValues, GasPercDlg::kC1, "abc", GasPercDlg::kSave,
     "C1 must be a number from 0 to 1000"},
    {"Test Gas Values", kCmTestGasValues, GasPercDlg::kTo, "9000ft", GasPercDlg::kSave,
     "To must be a whole number from 0 to 100000"},
    {"Interval Outline", kCmOutline, OutLineDlg::kTop, "8500ft", OutLineDlg::kSave,
     "Top of Interval must be a whole number from 8000 to 9120"},
    {"Gas Monitor Setup", kCmGasMonitorSetup, AutoGasId::SurfaceLagTime, "x", AutoGasId::Save,
     "Surface Lag Time must be a whole number from 0 to 600"},
    {"Gas Monitor Setup", kCmGasMonitorSetup, AutoGasId::HwSpan, "-5", AutoGasId::Save,
     "HW Span must be a number from 0 to 100000"},
};

class NumberBoxes : public WellOpeningFixture {
protected:
    // Every file of the machine but the journals, which record the dialog's opening.
    std::map<std::string, std::string> Files() const
    {
        // Maps each path to the file's bytes. Comparing two such maps shows a file added, removed
        // or changed, and a file that can't be read counts as empty.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp_.Path())) {
            const std::string path = entry.path().string();
            if (entry.is_regular_file() && !path.ends_with(".txt"))
                files[path] = sys::ReadWholeFile(path).value_or("");
        }
        return files;
    }

    // Runs the script below in place of a user when the command opens its dialog.
    ui::ScriptedDialogHost dialogs_;
};

// Each row opens the well in a new window, types the bad text, presses the storing button and
// notes what became of the dialog, the text and the files. The expectations are checked after the
// command returns, when the dialog is gone.
TEST_F(NumberBoxes, TextThatIsNoNumberInRangeIsRefusedNamingTheBoxAndItsRange)
{
    const std::string path = MakeWell("w", 8000, 9120);
    for (const BoxCase& c : kBoxCases) {
        auto window = OpenWindow();
        ASSERT_EQ(window->OpenWell(path), 1);
        // Drops the messages of earlier rows, so that front() below is the first one this row
        // caused.
        boxes_.Clear();
        // Both flags start at the value that fails, so a dialog that never opens and never runs
        // the script can't pass as a refusal.
        bool ended = true;
        std::string kept;
        bool stored = true;
        dialogs_.Script([&](ui::Dialog& d) {
            // A survey is saved only with its depths filled in.
            if (c.command == kCmSurveyInputs) {
                d.SetText(TvdDlg::kMd, "9000");
                d.SetText(TvdDlg::kTvd, "8990");
            }
            // Taken once the dialog is open and the survey depths are filled in, so that only what
            // the press does can make a difference.
            const auto before = Files();
            d.SetText(c.box, c.typed);
            d.Press(c.press);
            // The state, the text and the files are all read before the cancel, which ends the
            // dialog and could hide what the press did.
            ended = d.Ended();
            kept = d.GetText(c.box);
            stored = Files() != before;
            // Cancels only a dialog still open; one that wrongly accepted the text has ended
            // already and is reported below.
            if (!d.Ended())
                d.Press(ui::IDCANCEL);
        });
        window->EvCommand(c.command);
        // The dialog and the typed text together name the row in a failure, for example: Survey
        // "400".
        const std::string where = std::string(c.dialog) + " \"" + c.typed + "\"";
        EXPECT_FALSE(ended) << where;
        EXPECT_EQ(kept, c.typed) << where;
        EXPECT_FALSE(stored) << where;
        // Stops here when no message came, as front() on an empty list is undefined.
        ASSERT_FALSE(boxes_.Boxes().empty()) << where;
        EXPECT_EQ(boxes_.Boxes().front().text, c.message) << where;
        EXPECT_EQ(boxes_.Boxes().front().caption, "Invalid Entry") << where;
        window.reset();
    }
}

} // namespace
