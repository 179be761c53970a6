#pragma once

#include <QAbstractListModel>

#include <functional>
#include <string>

// The lines of a row list box: a count and a function that makes line i (Windows-1252) when the
// view shows it, so a long list of formatted records costs only the lines in sight. Only the
// dialog base's own sources include this header.
namespace ui {

class RowListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using RowText = std::function<std::string(int)>;

    explicit RowListModel(QObject* parent) : QAbstractListModel(parent) {}

    void SetRows(int count, RowText text);
    std::string Row(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int count_ = 0;
    RowText text_;
};

} // namespace ui
