#pragma once

#include "TableModel.h"

#include <QBrush>
#include <QTableView>
#include <QTest>

// Reads and clicks the cells of a result or notebook table by model index and role.
namespace TableProbe {

inline QModelIndex cell(const QTableView& t, int row, int column) {
    return t.model()->index(row, column);
}
inline int rows(const QTableView& t) {
    return t.model()->rowCount();
}
inline QString text(const QTableView& t, int row, int column) {
    return cell(t, row, column).data().toString();
}
inline QString colour(const QTableView& t, int row, int column) {
    return cell(t, row, column).data(Qt::ForegroundRole).value<QBrush>().color().name();
}
inline bool hasButton(const QTableView& t, int row, int column) {
    return cell(t, row, column).data(TableModel::ButtonRole).toBool();
}
inline bool isChecked(const QTableView& t, int row, int column) {
    return cell(t, row, column).data(TableModel::CheckedRole).toBool();
}
// A click where the student clicks: on the drawn button of the shown table.
inline void click(QTableView& t, int row, int column) {
    const QModelIndex index = cell(t, row, column);
    t.scrollTo(index);
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, t.visualRect(index).center());
}

} // namespace TableProbe
