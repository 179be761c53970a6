// Dialogs opened by their commands on a real well stand without large empty areas: what the
// logger reads and types sits together, the buttons close under it.
#include <QFontMetrics>

#include "common/CommandIds.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/window/EmptyBands.h"
#include "support/window/WellOpeningFixture.h"
#include "transfer/live/LUCFGDLG.h"

namespace {

struct LayoutCase {
    const char* dialog;
    int command;
};

const LayoutCase kLayoutCases[] = {
    {"Live Update", kCmLiveUpdateSetup},
    {"DST", kCmDstReport},
    {"Custom WITS", kCmCustomWitsSetup},
};

class DialogLayout : public WellOpeningFixture {
protected:
    ui::ScriptedDialogHost dialogs_;
};

TEST_F(DialogLayout, NoDialogHasALargeEmptyArea)
{
    const std::string path = MakeWell("w", 8000, 9120);
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.dialog);
        auto window = OpenWindow();
        ASSERT_EQ(window->OpenWell(path), 1);
        // No empty area four rows of text high spans half the dialog.
        int widest = -1;
        int half = 0;
        dialogs_.Script([&](ui::Dialog& d) {
            d.Window()->show();
            widest = WidestEmptyArea(*d.Window(), 4 * QFontMetrics(d.Window()->font()).height());
            half = d.Window()->width() / 2;
            d.Press(ui::IDCANCEL);
        });
        window->EvCommand(c.command);
        ASSERT_GE(widest, 0) << "the dialog did not open";
        EXPECT_LT(widest, half);
    }
}

// The file kinds the live update offers stand side by side, the WITS file first.
TEST_F(DialogLayout, TheLiveUpdatesFileKindsShareARow)
{
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(MakeWell("w", 8000, 9120)), 1);
    QRect wits;
    QRect chart;
    dialogs_.Script([&](ui::Dialog& d) {
        wits = d.Control(LUCFGDLG::kWits)->geometry();
        chart = d.Control(LUCFGDLG::kChart)->geometry();
        d.Press(ui::IDCANCEL);
    });
    window->EvCommand(kCmLiveUpdateSetup);
    EXPECT_EQ(wits.top(), chart.top());
    EXPECT_LT(wits.right(), chart.left());
}

} // namespace
