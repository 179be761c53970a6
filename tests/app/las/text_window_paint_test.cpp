// The open data-as-text window follows the log: each paint of the page lists the records from
// the page's top, at the five-inch and the coarse scales.
#include <QCoreApplication>
#include <QEvent>

#include "las/TextDlg.h"
#include "support/painting/LogViewFixture.h"

namespace {

struct TextWindowPaintCase {
    int scaleMode;
    int32_t lead; // feet the page starts above the window top
};

class TextWindowPaint : public LogViewFixture,
                        public ::testing::WithParamInterface<TextWindowPaintCase> {
protected:
    TextWindowPaint() : LogViewFixture(600) {}
};

TEST_P(TextWindowPaint, ThePaintListsTheRecordsFromThePageTop)
{
    LogWindow& w = Window(2000);
    const TextWindowPaintCase c = GetParam();
    w.scaleMode = c.scaleMode;
    w.CmDataAsText();
    ASSERT_TRUE(w.las.dataTextWindow);
    const TextDlg& dialog = *w.las.dataTextWindow;

    for (const int32_t top : {2400, 1500}) {
        w.windowTopDepth = top;
        Render();
        ASSERT_GT(dialog.GetCount(TextDlg::kRowList), 1);
        EXPECT_EQ(dialog.GetString(TextDlg::kRowList, 1).substr(0, 5),
                  " " + std::to_string(top - c.lead))
            << "scale mode " << c.scaleMode;
    }
    w.las.dataTextWindow->Press(TextDlg::kClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(ScaleModes, TextWindowPaint, ::testing::Values(TextWindowPaintCase{1, 0}, TextWindowPaintCase{3, 10}));

} // namespace
