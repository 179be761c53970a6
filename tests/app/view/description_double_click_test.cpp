// A double click on the DESCRIPTIONS column of the log view, as Qt delivers it to the window:
// the description editor opens in place, or, where the column holds memo descriptions, the memo
// editor for a new description memo at the click.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/view/LogView.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "entry/memos/MemoEdit.h"
#include "support/painting/CustomTrackLayouts.h"
#include "support/painting/LogViewFixture.h"
#include "support/wells/WellBuilder.h"

namespace {

class DescriptionDoubleClickTest : public LogViewFixture {
protected:
    DescriptionDoubleClickTest() : LogViewFixture(900) {}

    // A well described down to 2900 ft, shown from 2940 at the five-inch scale.
    LogWindow& Window()
    {
        WellBuilder well(1000, 3000);
        for (int32_t depth = 1000; depth <= 2900; depth += 10)
            std::snprintf(well.At(depth).description, sizeof well.At(depth).description,
                          "Sh gy frm");
        return WindowOn(well.Write(temp_, "wells/well"), {1600, 900}, 2940);
    }

    void DoubleClick(int32_t x, int32_t y)
    {
        const QPointF at(x, y);
        QMouseEvent click(QEvent::MouseButtonDblClick, at, view_->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view_.get(), &click);
    }

    // Types as the keyboard does: each key goes to the widget holding the window's focus.
    void Type(const QString& text)
    {
        for (const QChar c : text) {
            QWidget* focused = view_->focusWidget() ? view_->focusWidget() : view_.get();
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(focused, &press);
        }
    }
};

TEST_F(DescriptionDoubleClickTest, OpensTheDescriptionEditorAtTheLastDescribedDepth)
{
    for (const bool drilling : {false, true}) {
        LogWindow& w = Window();
        w.drillingMode = drilling;
        w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchDescriptions, 1));
        w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchMemoDescriptions, 0));
        w.ApplyLogLayout(w.siteProfile, 0);
        const int32_t y = (w.logTopY + w.logRect.bottom) / 2;
        DoubleClick(w.descriptionTrackX + 2 * w.charWidth, y);
        EXPECT_TRUE(w.descriptionEditorOpen) << drilling;
        EXPECT_TRUE(w.inPlaceEditorOpen) << drilling;
        EXPECT_EQ(w.windowTopDepth, w.depthFacts.lastDescribedDepth - 10) << drilling;
        w.drillingMode = false;
    }
}

// The scheme a new well opens with (the demo well's too) shows memo descriptions in the column.
TEST_F(DescriptionDoubleClickTest, OverMemoDescriptionsOpensTheMemoEditorAtTheClick)
{
    LogWindow& w = Window();
    ASSERT_TRUE(w.SwitchOn(LogPainter::kSwitchMemoDescriptions));
    const int32_t y = (w.logTopY + w.logRect.bottom) / 2;
    DoubleClick(w.descriptionTrackX + 2 * w.charWidth, y);
    ASSERT_TRUE(w.memoEditor);
    EXPECT_FALSE(w.descriptionEditorOpen);
}

// With neither descriptions nor memo descriptions drawn the column stays empty: a double click
// there opens no editor the user could not see, and the menus stay free.
TEST_F(DescriptionDoubleClickTest, OverAColumnWithoutDescriptionsOpensNoEditor)
{
    LogWindow& w = Window();
    w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchDescriptions, 0));
    w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchMemoDescriptions, 0));
    w.ApplyLogLayout(w.siteProfile, 0);
    const int32_t y = (w.logTopY + w.logRect.bottom) / 2;
    DoubleClick(w.descriptionTrackX + 2 * w.charWidth, y);
    EXPECT_FALSE(w.descriptionEditorOpen);
    EXPECT_FALSE(w.inPlaceEditorOpen);
    EXPECT_FALSE(w.memoEditor);
}

// The custom tracks repaint the quick-view bar's captions with every page; the bar hands the
// focus back to the log then, never out of an editor open on it.
TEST_F(DescriptionDoubleClickTest, WithCustomTracksOnTheMemoEditorTakesWhatIsTyped)
{
    LogWindow& w = Window();
    CUSTCHARTCFGEX layout = CustomLayout({CustomTrack(25, 5, {9})});
    layout.mudlogTrack[mudlog_switch::kMemoDescriptions] = 1;
    layout.mudlogTrack[mudlog_switch::kLithology] = 1;
    layout.mudlogTrack[mudlog_switch::kGas] = 1;
    ShowCustomTracks(w, layout);
    // The first page makes the quick-view bar once it is painted.
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.quickViewBar);
    w.quickViewBar->Press(QBTNDLG::kCustomTracks);
    ASSERT_TRUE(w.Options().customTracksOn);
    ASSERT_TRUE(w.SwitchOn(LogPainter::kSwitchMemoDescriptions));
    view_->show();
    (void)Render();

    const int32_t y = (w.logTopY + w.logRect.bottom) / 2;
    DoubleClick(w.descriptionTrackX + 2 * w.charWidth, y);
    ASSERT_TRUE(w.memoEditor);
    (void)Render();
    Type("Sand");
    const gfx::Bitmap shown = Render();

    EXPECT_EQ(w.memoEditor->Text(), "Sand");
    const QWidget* box = view_->focusWidget();
    ASSERT_NE(box, view_.get()) << "the keys went to the log, not the editor";
    ASSERT_TRUE(box && box->isVisible());
    int ink = 0;
    for (int32_t py = box->y(); py < box->y() + box->height(); ++py)
        for (int32_t px = box->x(); px < box->x() + box->width(); ++px)
            ink += gfx::RedOf(shown.Pixel(px, py)) < 128 ? 1 : 0;
    EXPECT_GT(ink, 20) << "the typed text is drawn where the editor stands";
}

} // namespace
