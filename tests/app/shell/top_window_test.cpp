// The search for a top-level window by its caption, as the mail helper is looked for.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "app/LogWindow.h"

namespace {

TEST(TopWindow, IsFoundByItsExactCaptionShownOrNot)
{
    LogWindow window;
    EXPECT_FALSE(window.IsTopWindowOpen("DVMAIL"));

    auto helper = std::make_unique<QWidget>();
    helper->setWindowTitle("DVMAIL");
    EXPECT_TRUE(window.IsTopWindowOpen("DVMAIL")) << "a hidden window counts";
    helper->show();
    EXPECT_TRUE(window.IsTopWindowOpen("DVMAIL"));
    EXPECT_FALSE(window.IsTopWindowOpen("DVMAI"));
    EXPECT_FALSE(window.IsTopWindowOpen("DVMAIL "));
    EXPECT_FALSE(window.IsTopWindowOpen("dvmail"));

    // A window inside another is no top-level window.
    QWidget frame;
    auto* inner = new QWidget(&frame);
    inner->setWindowTitle("INNER");
    EXPECT_FALSE(window.IsTopWindowOpen("INNER"));

    helper.reset();
    EXPECT_FALSE(window.IsTopWindowOpen("DVMAIL"));
}

} // namespace
