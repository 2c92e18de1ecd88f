#include "TableModelDelegate.h"

#include "TableModel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void TableModelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    if (!index.data(TableModel::ButtonRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    // The cell's background and selection, without its text.
    cell.text.clear();
    cell.icon = QIcon();
    cell.features &= ~QStyleOptionViewItem::HasDecoration;
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    QStyleOptionButton button;
    button.rect = option.rect;
    button.text = index.data(Qt::DisplayRole).toString();
    button.icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    button.iconSize = QSize(16, 16);
    button.features = QStyleOptionButton::Flat;
    button.state = QStyle::State_Enabled;
    if (index.data(TableModel::CheckedRole).toBool())
        button.state |= QStyle::State_On;
    button.palette = option.palette;
    button.palette.setColor(QPalette::ButtonText, Qt::black);
    button.fontMetrics = option.fontMetrics;
    painter->save();
    painter->setFont(option.font);
    style->drawControl(QStyle::CE_PushButtonLabel, &button, painter, cell.widget);
    painter->restore();
}
