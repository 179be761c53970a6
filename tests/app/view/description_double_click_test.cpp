// A double click on the DESCRIPTIONS column of the log view, as Qt delivers it to the window:
// the description editor opens in place, or, where the column holds memo descriptions, the memo
// editor for a new description memo at the click.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>

#include "app/LogWindow.h"
#include "app/view/LogView.h"
#include "support/LogViewFixture.h"
#include "support/WellBuilder.h"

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
};

TEST_F(DescriptionDoubleClickTest, OpensTheDescriptionEditorAtTheLastDescribedDepth)
{
    for (const bool drilling : {false, true}) {
        LogWindow& w = Window();
        w.drillingMode = drilling;
        w.trackSwitches[LogPainter::kSwitchDescriptions] = 1;
        w.trackSwitches[LogPainter::kSwitchMemoDescriptions] = 0;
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
    w.trackSwitches[LogPainter::kSwitchDescriptions] = 0;
    w.trackSwitches[LogPainter::kSwitchMemoDescriptions] = 0;
    w.ApplyLogLayout(w.siteProfile, 0);
    const int32_t y = (w.logTopY + w.logRect.bottom) / 2;
    DoubleClick(w.descriptionTrackX + 2 * w.charWidth, y);
    EXPECT_FALSE(w.descriptionEditorOpen);
    EXPECT_FALSE(w.inPlaceEditorOpen);
    EXPECT_FALSE(w.memoEditor);
}

} // namespace
