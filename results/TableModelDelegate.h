#pragma once

#include <QStyledItemDelegate>

// Draws the button cells of a TableModel as the flat push buttons they stand for; the
// other cells as any item view does.
class TableModelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
