// Dialog layouts as a logger reads them: no label, check box or button cut off by its control,
// headings over the boxes they name, no field under the button column, no dialog a third empty.
#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/CommandIds.h"
#include "las/catalogue/CUSTLASDLG.h"
#include "platform/ui/dialogs/DialogResource.h"
#include "reports/morning/OlderGasTable.h"
#include "reports/morning/OlderReportResource.h"
#include "reports/morning/reportDlg.h"
#include "reports/show/ShowResources.h"
#include "reports/show/showDlg.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/readback/LabelFit.h"
#include "support/window/WellOpeningFixture.h"
#include "transfer/remote/dLoadDlg.h"

namespace {

// The pointer reaches into the resource's own controls, so it lasts no longer than they do. A
// repeated id gives the first match and an absent one gives nullptr, which callers assert against
// before use.
const ui::ControlResource* Find(const ui::DialogResource& resource, int id)
{
    for (const ui::ControlResource& control : resource.controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

class DialogLayouts : public WellOpeningFixture {
protected:
    // Runs `open` on a window of a real well; `look` sees the dialog it opens, on screen.
    void Look(const std::function<void(LogWindow&)>& open,
              const std::function<void(ui::Dialog&)>& look)
    {
        auto window = OpenWindow();
        ASSERT_EQ(window->OpenWell(MakeWell("w", 8000, 9120)), 1);
        // The step is queued before open runs, because it has to act while the dialog is up;
        // ending the dialog inside the step lets open return.
        dialogs_.Script([&](ui::Dialog& d) {
            d.Window()->show();
            look(d);
            d.EndDialog(ui::IDCANCEL);
        });
        open(*window);
        // A step still waiting would mean that no dialog opened and the checks in look never ran.
        EXPECT_EQ(dialogs_.StepsLeft(), 0u);
    }

    ui::ScriptedDialogHost dialogs_;
};

struct CommandCase {
    const char* dialog;
    int command;
};

constexpr CommandCase kCommandCases[] = {
    {"Short Report", kCmShortReport},
    {"Lines and Scales", kCmLinesAndScales},
};

TEST_F(DialogLayouts, NoLabelOrButtonTextIsCutOff)
{
    for (const CommandCase& c : kCommandCases) {
        Look([&](LogWindow& w) { w.EvCommand(c.command); },
             [&](ui::Dialog& d) {
                 // Comparing with an empty list, rather than checking a count, makes a failure
                 // print the texts that were cut.
                 EXPECT_EQ(ClippedTexts(*d.Window()), std::vector<std::string>{}) << c.dialog;
                 EXPECT_EQ(ClippedButtonTexts(*d.Window()), std::vector<std::string>{})
                     << c.dialog;
             });
    }
    Look(
        [](LogWindow& w) {
            CUSTLASDLG::ViewName viewName{};
            CUSTLASDLG dialog(w.las, viewName);
            (void)dialog.Execute();
        },
        [](ui::Dialog& d) {
            EXPECT_EQ(ClippedButtonTexts(*d.Window()), std::vector<std::string>{}) << "Custom LAS";
        });
}

TEST_F(DialogLayouts, TheShowReportsGasHeadingsStandOverTheirColumns)
{
    const ui::DialogResource& show = show_resources::ShowDialog();
    // The first row of boxes stands for the whole column. y grows downwards, so a heading above
    // its box has the smaller y.
    for (std::size_t column = 0; column < showDlg::kGasHeadings.size(); ++column) {
        const ui::ControlResource* heading = Find(show, showDlg::kGasHeadings[column]);
        const ui::ControlResource* box = Find(show, showDlg::kGasEdits[0][column]);
        ASSERT_NE(heading, nullptr) << column;
        ASSERT_NE(box, nullptr) << column;
        EXPECT_EQ(heading->x, box->x) << column;
        EXPECT_EQ(heading->w, box->w) << column;
        EXPECT_LT(heading->y, box->y) << column;
    }
}

TEST_F(DialogLayouts, TheOlderMorningReportKeepsItsFieldsLeftOfTheButtonsAndItsGasTitlesApart)
{
    const ui::DialogResource& report = older_report_resource::Resource();
    const ui::ControlResource* titles = Find(report, reportDlg::kGasTitles);
    ASSERT_NE(titles, nullptr);
    const auto& titleIds = older_gas_table::kTitleIds;
    // Measured in the resource's own units, as x and w are. Buttons are skipped in the loop
    // because they may reach past this edge.
    constexpr int kButtonColumn = 580;
    for (const ui::ControlResource& c : report.controls) {
        if (c.kind == ui::ControlKind::PushButton || c.kind == ui::ControlKind::DefPushButton)
            continue;
        EXPECT_LE(c.x + c.w, kButtonColumn) << c.id << " \"" << c.text << "\"";
        if (std::find(titleIds.begin(), titleIds.end(), c.id) != titleIds.end())
            continue;
        // Two vertical spans overlap when each starts before the other ends. With titles at y 100
        // and 8 high, a control at 107 shares the row and one at 108 does not. The titles control
        // overlaps itself, so its id has to be in kTitleIds.
        const bool sharesRow = c.y < titles->y + titles->h && titles->y < c.y + c.h;
        EXPECT_FALSE(sharesRow) << c.id << " \"" << c.text << "\" at " << c.y;
    }
}

TEST_F(DialogLayouts, TheWebUpdateHasNoEmptyBand)
{
    for (const bool webUpdate : {false, true}) {
        Look(
            [&](LogWindow& w) {
                RemoteMonitorSetupData data;
                dLoadDlg dialog(w.transfer, data, webUpdate);
                (void)dialog.Execute();
            },
            [&](ui::Dialog& d) {
                // The rows of the window that some visible control covers.
                const QWidget& window = *d.Window();
                std::vector<bool> covered(static_cast<std::size_t>(window.height()), false);
                // findChildren also returns nested widgets, whose y counts from their own parent,
                // so only direct children of the window are used.
                for (const QWidget* child : window.findChildren<QWidget*>()) {
                    if (!child->isVisibleTo(&window) || child->parentWidget() != &window)
                        continue;
                    // A child at y -5 that is 20 high marks rows 0 to 14; without the clamping the
                    // index would leave the vector.
                    for (int y = std::max(child->y(), 0);
                         y < std::min(child->y() + child->height(), window.height()); ++y)
                        covered[static_cast<std::size_t>(y)] = true;
                }
                int longest = 0;
                int run = 0;
                for (const bool row : covered) {
                    // For rows covered, bare, bare, bare, covered, bare the run climbs to 3, falls
                    // to 0 and ends at 1, so longest stays 3.
                    run = row ? 0 : run + 1;
                    longest = std::max(longest, run);
                }
                // The division drops the remainder: in a window 304 high the longest bare band may
                // be 59 rows.
                EXPECT_LT(longest, window.height() / 5) << (webUpdate ? "Web Update" : "monitor");
            });
    }
}

} // namespace
