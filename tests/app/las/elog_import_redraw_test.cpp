// The e-log import as the logger sees it on the log view: what was imported is drawn at once.
#include <vector>

#include "las/import/ImportDlg.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/las/ElogLasText.h"
#include "support/painting/LogViewFixture.h"
#include "support/wells/WellBuilder.h"
#include "support/window/ComboChoice.h"

namespace {

class ElogImportRedraw : public LogViewFixture {
protected:
    ElogImportRedraw() : LogViewFixture(kViewHeight) {}

    // A well of the data folder from 1000 to 1400 ft, where its own curve file goes too.
    std::string MakeDataFolderWell() const
    {
        temp_.WriteRecords<RECORD>("program/well.dvw", WellBuilder(1000, 1400).Records());
        return DataFile("well.dvw");
    }

    // The log rows of the view as they are drawn now.
    std::vector<gfx::Color> Rows()
    {
        const gfx::Bitmap shown = Render();
        const gfx::Rect& rows = window_->logRect;
        std::vector<gfx::Color> pixels;
        for (int32_t y = rows.top; y < rows.bottom; ++y)
            for (int32_t x = rows.left; x < rows.right; ++x)
                pixels.push_back(shown.Pixel(x, y));
        return pixels;
    }

    static constexpr int32_t kViewHeight = 700;
    ui::ScriptedDialogHost dialogs;
};

TEST_F(ElogImportRedraw, AnImportedGammaIsDrawnAtOnceAsTheNextOpeningDrawsIt)
{
    const std::string well = MakeDataFolderWell();
    LogWindow& window = WindowOn(well, {1200, kViewHeight}, 1000);
    const std::vector<gfx::Color> before = Rows();

    temp_.WriteBytes("docs/gamma.las", MakeLas(1000, 1100, 0.5, {"GR"},
                                               [](int, double depth) { return depth - 900; }));
    fileDialogs_.AnswerFile(temp_.File("docs/gamma.las"));
    dialogs.Script([](ui::Dialog& d) {
        ChooseComboEntry(d, ImportDlg::kSourceList, 1);
        ChooseComboEntry(d, ImportDlg::kDestinationList, 0);
        d.Press(ImportDlg::kAdd);
        d.Press(ui::IDOK);
    });
    window.las.CmImportElogData();
    ASSERT_TRUE(window.curves);
    const std::vector<gfx::Color> imported = Rows();

    WindowOn(well, {1200, kViewHeight}, 1000);
    const std::vector<gfx::Color> reopened = Rows();

    ASSERT_NE(before, reopened) << "the reopened well draws its gamma";
    EXPECT_TRUE(imported == reopened) << "the import drew what the next opening draws";
}

} // namespace
