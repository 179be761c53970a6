// The open data-as-text window follows the log: each paint of the page lists the records from
// the page's top, at the five-inch and the coarse scales alike, never from the records the
// coarse rows read above it.
#include <QCoreApplication>
#include <QEvent>

#include "las/TextDlg.h"
#include "support/painting/LogViewFixture.h"

namespace {

struct TextWindowPaintCase {
    int scaleMode;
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
        EXPECT_EQ(dialog.GetString(TextDlg::kRowList, 1).substr(0, 5), " " + std::to_string(top))
            << "scale mode " << c.scaleMode;
        EXPECT_EQ(w.windowTopDepth, top) << "the log's top";
    }
    w.las.dataTextWindow->Press(TextDlg::kClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(ScaleModes, TextWindowPaint,
                         ::testing::Values(TextWindowPaintCase{1}, TextWindowPaintCase{3},
                                           TextWindowPaintCase{4}));

} // namespace
