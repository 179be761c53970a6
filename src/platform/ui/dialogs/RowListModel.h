#pragma once

#include <QAbstractListModel>

class QWidget;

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

    // The view whose font sizes the lines; it owns the model.
    explicit RowListModel(QWidget* view);

    void SetRows(int count, RowText text);
    std::string Row(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // The size of every line (the view takes them all alike): wide enough for the first two,
    // as a heading line may be shorter than the lines under it.
    QSize LineSize() const;

    QWidget* view_;
    int count_ = 0;
    RowText text_;
};

} // namespace ui
