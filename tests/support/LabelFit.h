#pragma once

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <string>
#include <vector>

// The visible texts of a dialog's labels and group titles that are wider than the
// control that shows them, so a logger would read them cut off.
inline std::vector<std::string> ClippedTexts(const QWidget& window)
{
    std::vector<std::string> clipped;
    const auto tooWide = [&clipped, &window](const QWidget& widget, const QString& text,
                                             int room) {
        const QString shown = text.trimmed();
        if (!widget.isVisibleTo(&window) || shown.isEmpty() || shown.contains('\n'))
            return;
        if (QFontMetrics(widget.font()).horizontalAdvance(shown) > room)
            clipped.push_back(shown.toStdString());
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        tooWide(*label, label->text(), label->width());
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        tooWide(*group, group->title(), group->width());
    return clipped;
}

// The group titles of a dialog, as a logger reads them above their frames.
inline std::vector<std::string> GroupTitles(const QWidget& window)
{
    std::vector<std::string> titles;
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        titles.push_back(group->title().toStdString());
    return titles;
}
