#include "platform/ui/dialogs/RowListModel.h"

#include <algorithm>

#include "platform/ui/DisplayText.h"

namespace ui {

void RowListModel::SetRows(int count, RowText text)
{
    beginResetModel();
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
    return parent.isValid() ? 0 : count_;
}

QVariant RowListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return DisplayText(Row(index.row()));
}

} // namespace ui
