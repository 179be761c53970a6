#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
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

// The visible texts of a dialog's check boxes, radio buttons and push buttons that do not fit
// beside their indicator or between their button's margins.
inline std::vector<std::string> ClippedButtonTexts(const QWidget& window)
{
    std::vector<std::string> clipped;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        QString shown = button->text().trimmed();
        shown.remove('&');
        if (!button->isVisibleTo(&window) || shown.isEmpty() || shown.contains('\n'))
            continue;
        const QStyle* style = button->style();
        int frame = 0;
        if (qobject_cast<const QCheckBox*>(button))
            frame = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        else if (qobject_cast<const QRadioButton*>(button))
            frame = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        else if (qobject_cast<const QPushButton*>(button))
            frame = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        else
            continue;
        if (QFontMetrics(button->font()).horizontalAdvance(shown) + frame > button->width())
            clipped.push_back(shown.toStdString());
    }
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
