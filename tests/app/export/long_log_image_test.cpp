// Save As Image over the long intervals a deep well offers: each is written, or refused before
// anything is drawn with the reason, and the program goes on.
#include <string>

#include "export/ImageDlg.h"
#include "export/LogImageNames.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/painting/PaintFixture.h"
#include "support/window/ComboChoice.h"

namespace {

constexpr int32_t kDeepWellFeet = 40000;

struct ImageChoice {
    int type;
    int colourBox; // the dialog's colour, grey-scale or black-and-white box
    bool dpi300;
};

// The sample well the program makes, drilled to 40,000 ft, open in the window.
class LongLogImage : public PaintTest {
protected:
    void SetUp() override
    {
        window.screenWidth = 1024;
        window.screenHeight = 768;
        window.dataFolder = data.Path();
        ASSERT_EQ(window.MakeSampleWell(folder.File("DEEP.dvw"), kDeepWellFeet), 1);
        ASSERT_EQ(window.OpenWell(folder.File("DEEP.dvw")), 1);
    }

    // File > Save As Image: the options chosen, the interval typed, the copy declined. What the
    // last box said.
    std::string SaveAsImage(const ImageChoice& choice, int32_t from, int32_t to)
    {
        dialogs.Script([choice](ui::Dialog& d) {
            ChooseComboEntry(d, ImageDlg::kTypeList, choice.type);
            for (const int box : {ImageDlg::kColour, ImageDlg::kGreyScale, ImageDlg::kBlackAndWhite})
                d.Check(box, box == choice.colourBox);
            d.Check(ImageDlg::kScale300Dpi, choice.dpi300);
            d.Press(ui::IDOK);
        });
        dialogs.Script([from, to](ui::Dialog& d) {
            d.SetText(101, std::to_string(from));
            d.SetText(102, std::to_string(to));
            d.Press(ui::IDOK);
        });
        messages.Clear();
        messages.Answer(ui::IDCANCEL);
        window.logImageExport.CmSaveAsImage();
        return messages.Boxes().empty() ? std::string() : messages.Boxes().back().text;
    }

    ui::ScriptedDialogHost dialogs;
};

// Black and white keeps the test's memory down; the drawing, and the clip around the labels
// that gave way at 15,000 rows, are those of every colour mode.
TEST_F(LongLogImage, ALongIntervalIsDrawnAndSaved)
{
    const std::string told =
        SaveAsImage({kLogImageBmp, ImageDlg::kBlackAndWhite, false}, 2, 30000);

    EXPECT_EQ(told.rfind("FILE HAS BEEN SAVED TO\n", 0), 0u) << told;
    EXPECT_EQ(window.rowsDrawn, 0);
    EXPECT_FALSE(window.logImageExport.image300Dpi);
}

TEST_F(LongLogImage, AnImageBeyondWhatCanBeHeldIsRefusedWithItsSizeBeforeDrawing)
{
    const std::string told = SaveAsImage({kLogImageTif, ImageDlg::kColour, true}, 2, kDeepWellFeet);

    EXPECT_EQ(told.rfind("Memory allocation failed\nThe image of 2 to 40000 ft would be ", 0), 0u)
        << told;
    EXPECT_NE(told.find(" MB): save a shorter interval."), std::string::npos) << told;
    EXPECT_FALSE(sys::Exists(window.dataFolder + "bitmaps/DEEP"));
    // The refusal leaves the window as it was: a shorter interval is written next.
    EXPECT_EQ(SaveAsImage({kLogImagePng, ImageDlg::kBlackAndWhite, false}, 38000, kDeepWellFeet)
                  .rfind("FILE HAS BEEN SAVED TO\n", 0),
              0u);
}

} // namespace
