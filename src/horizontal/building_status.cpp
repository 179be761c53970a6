/*
 * Puts up a one-line notice near the screen's bottom right corner and sizes it to its text. The
 * window is created and filled first, because its fonts and the line's position feed the size
 * worked out afterwards. The log window owns the notice, which outlives the call.
 */
#include "horizontal/BuildingStatus.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <algorithm>

#include "app/LogWindow.h"
#include "app/dialogs/STATUSDLG.h"

namespace {

constexpr const char* kBuildingText = "ONE MOMENT..BUILDING HORIZONTAL VIEW";
// The window stands this far from the screen's right edge and bottom, at this least size.
constexpr int32_t kStatusWidth = 260;
constexpr int32_t kStatusHeight = 30;
constexpr int32_t kStatusFromRight = 300;
constexpr int32_t kStatusFromBottom = 50;
// Beside its caption a title bar holds its buttons; a line edit keeps a margin round its text.
constexpr int kTitleButtonsRoom = 120;
constexpr int kLineTextMargins = 16;
constexpr int32_t kScreenEdgeRoom = 20;

} // namespace

void ShowBuildingStatus(LogWindow& w)
{
    // Destroys an earlier notice before the next one is constructed; the assignment alone would
    // have both alive for a moment.
    w.statusWindow.reset();
    w.statusWindow = std::make_unique<STATUSDLG>(w);
    STATUSDLG& status = *w.statusWindow;
    status.Create();
    status.SetCaption(kBuildingText);
    status.SetLines(kBuildingText, nullptr, false);

    QWidget& window = *status.Window();
    QWidget& line = *status.Control(STATUSDLG::kLine1);
    const QString text = QString::fromLatin1(kBuildingText);
    // This bold copy only measures the caption; the window's own font stays unchanged.
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const int lineWidth = line.fontMetrics().horizontalAdvance(text) + kLineTextMargins;
    const int width = std::max({kStatusWidth,
                                QFontMetrics(titleFont).horizontalAdvance(text) + kTitleButtonsRoom,
                                lineWidth + 2 * line.x()});
    const int height = std::max(kStatusHeight, line.height() + 2 * line.y());
    line.resize(width - 2 * line.x(), line.height());
    // Qt holds setGeometry within the size limits, so these are lifted first.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // On a screen 1920 wide, a width of 260 gives min(1620, 1640) = 1620; a width of 400 gives
    // min(1620, 1500) = 1500, leaving 20 pixels free at the right.
    window.setGeometry(std::min(w.screenWidth - kStatusFromRight,
                                w.screenWidth - width - kScreenEdgeRoom),
                       std::min(w.screenHeight - kStatusFromBottom,
                                w.screenHeight - height - kScreenEdgeRoom),
                       width, height);
}
