/*
 * Paints each cell in one of two ways, chosen by the model's ButtonRole. Plain cells go to the
 * style as ordinary items; button cells get the item background first and a push button's label on
 * top. Both shrink text that is too wide, down to 60 percent of its size.
 */
#include "TableModelDelegate.h"

#include "TableModel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void TableModelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    // Copies the model's text, font, icon and colours into the option, which the measuring below
    // relies on.
    initStyleOption(&cell, index);
    QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    if (!index.data(TableModel::ButtonRole).toBool()) {
        // One word that a narrow column cannot hold ("False", a number) takes a smaller text.
        if (!cell.text.isEmpty() && !cell.text.contains(QLatin1Char(' '))) {
            const int decoration =
                cell.features & QStyleOptionViewItem::HasDecoration ? cell.decorationSize.width() + 4 : 0;
            const int room = cell.rect.width() - 8 - decoration;
            const int needed = QFontMetrics(cell.font).horizontalAdvance(cell.text);
            if (needed > room && room > 0) {
                // With 60 pixels of room and a word needing 80, the factor is 0.75 and 16 points
                // become 12. Below 0.6 the size stays at the floor and the style cuts the word
                // short.
                cell.font.setPointSizeF(cell.font.pointSizeF() * qMax(0.6, double(room) / needed));
                cell.fontMetrics = QFontMetrics(cell.font);
            }
        }
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        return;
    }
    // The cell's background and selection, without its text.
    cell.text.clear();
    cell.icon = QIcon();
    // Clearing the flag as well stops the style from reserving space for a picture.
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
    // A narrow column takes a smaller text rather than cutting the picture or the words.
    QFont font = option.font;
    // Picture, 12 pixels of spacing and text: 16 + 12 + 92 = 120, so a cell 90 wide scales the
    // font by 0.75.
    const int needed = button.iconSize.width() + 12 + option.fontMetrics.horizontalAdvance(button.text);
    if (!button.text.isEmpty() && needed > option.rect.width())
        font.setPointSizeF(font.pointSizeF() * qMax(0.6, double(option.rect.width()) / needed));
    button.fontMetrics = QFontMetrics(font);
    // The view reuses this painter for other cells, so the smaller font must not remain set.
    painter->save();
    painter->setFont(font);
    style->drawControl(QStyle::CE_PushButtonLabel, &button, painter, cell.widget);
    painter->restore();
}
