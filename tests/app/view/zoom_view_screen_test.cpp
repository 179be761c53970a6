// The zoom view turned on in the running program: the miniature shows beside the log, and no
// paint draws on the window from inside itself (Qt refuses such a paint and says so).
#include <QApplication>
#include <QImage>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <string>
#include <vector>

#include "app/DemoProgramFixture.h"
#include "common/CommandIds.h"
#include "common/WindowSurface.h"

namespace {

std::vector<std::string> qtMessages;

void KeepQtMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    qtMessages.push_back(text.toStdString());
}

// Qt's messages while it stands, for the test to read.
class QtMessages {
public:
    QtMessages() : before_(qInstallMessageHandler(KeepQtMessage)) { qtMessages.clear(); }
    ~QtMessages() { qInstallMessageHandler(before_); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    const std::vector<std::string>& Said() const { return qtMessages; }

private:
    QtMessageHandler before_;
};

using ZoomViewOnScreen = DemoProgramFixture;

TEST_F(ZoomViewOnScreen, TurnedOnItShowsTheMiniatureAndNoPaintDrawsFromInsideItself)
{
    CopyTheDemoWellIn();
    RememberTheDemoWell();
    LogWindow& window = Start();
    ASSERT_FALSE(window.zoomViewShown);

    std::vector<std::string> said;
    {
        const QtMessages messages;
        window.EvCommand(kCmToggleZoom);
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        said = messages.Said();
    }

    ASSERT_TRUE(window.zoomViewShown);
    ASSERT_TRUE(window.zoomImage);
    for (const std::string& text : said)
        EXPECT_EQ(text.find("Recursive repaint"), std::string::npos) << text;
    // The miniature's light blue, where it draws no track, stands in its box on the screen.
    const QImage screen = window.surface->Widget().grab().toImage();
    const gfx::Rect box = window.zoomBox;
    int lightBlue = 0;
    for (int y = box.top; y < std::min(box.bottom, screen.height()); ++y)
        for (int x = box.left; x < std::min(box.right, screen.width()); ++x)
            lightBlue += screen.pixel(x, y) == qRgb(223, 239, 255) ? 1 : 0;
    EXPECT_GT(lightBlue, 0) << "box " << box.left << "," << box.top << " " << box.right << ","
                            << box.bottom;
}

} // namespace
