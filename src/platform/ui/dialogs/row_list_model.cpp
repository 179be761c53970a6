/*
 * Supplies a list view with rows whose text comes from a callback each time it is needed, so the
 * model stores only the count and the callback.
 */
#include "platform/ui/dialogs/RowListModel.h"

#include <algorithm>

#include <QFontMetrics>
#include <QSize>
#include <QWidget>

#include "platform/ui/DisplayText.h"

namespace ui {

RowListModel::RowListModel(QWidget* view) : QAbstractListModel(view), view_(view) {}

void RowListModel::SetRows(int count, RowText text)
{
    beginResetModel();
    // Without a callback the count is forced to 0, so Row never calls an empty function.
    count_ = text ? std::max(count, 0) : 0;
    text_ = std::move(text);
    endResetModel();
}

std::string RowListModel::Row(int row) const
{
    return row >= 0 && row < count_ ? text_(row) : std::string();
}

int RowListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children.
    return parent.isValid() ? 0 : count_;
}

QVariant RowListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return DisplayText(Row(index.row()));
    if (role == Qt::SizeHintRole)
        return LineSize();
    return {};
}

// Measures only the first two rows, so a long list costs no more than a short one; a wider row
// further down does not count.
QSize RowListModel::LineSize() const
{
    const QFontMetrics metrics(view_->font());
    int width = 0;
    for (int row = 0; row < std::min(count_, 2); ++row)
        width = std::max(width, metrics.horizontalAdvance(DisplayText(Row(row))));
    constexpr int kLineMargin = 8;
    return {width + kLineMargin, metrics.height() + 2};
}

} // namespace ui
