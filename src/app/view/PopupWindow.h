#pragma once

#include <QPointer>
#include <string_view>

#include "platform/gfx/Geometry.h"

class QLabel;
class QWidget;

// The log's one popup: a static text with a thin border over the log view, shown without taking
// the focus. The view owns the label; when the view goes first the popup is simply gone.
class PopupWindow {
public:
    static constexpr int kControlId = 1001;

    // Made hidden at (100, 100), 100 x 16, as a child of the view.
    explicit PopupWindow(QWidget& view);
    ~PopupWindow();
    PopupWindow(const PopupWindow&) = delete;
    PopupWindow& operator=(const PopupWindow&) = delete;

    bool IsVisible() const;
    void Hide();
    // The size that shows the whole text inside the border with a little room below its
    // last line.
    gfx::Size RoomFor(std::string_view text) const;
    // The text at place, raised above nothing and not activated.
    void Show(std::string_view text, const gfx::Rect& place);

private:
    QPointer<QLabel> label_;
};
