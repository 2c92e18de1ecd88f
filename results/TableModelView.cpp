#include "TableModelView.h"
#include "ViewParts.h"

#include "ResultStore.h"
#include "TableModelDelegate.h"
#include "WrappingHeader.h"

#include <QHeaderView>
#include <QScrollBar>

TableModelView::TableModelView(QVector<TableColumn> columns, QVector<QPair<int, int>> widths,
                               const QString& uncheckedText, QWidget* parent, const QFont& rowFont,
                               int rowLines)
    : QTableView(parent), rowModel(new TableModel(std::move(columns), uncheckedText, this)),
      fractions(std::move(widths)) {
    setHorizontalHeader(new WrappingHeader(this));
    setModel(rowModel);
    setItemDelegate(new TableModelDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ViewParts::showScrollBarsPlainly(this);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    // rowLines lines, and at least one of the answers' font: a longer text is cut short with "…"
    // and shown whole in its tooltip and in the review.
    const int lines = qMax(rowLines * QFontMetrics(rowFont.resolve(font())).lineSpacing(),
                           QFontMetrics(TableModel::answerFont()).lineSpacing());
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(lines + 8);
    connect(this, &QAbstractItemView::clicked, this, &TableModelView::cellClicked);
}

void TableModelView::setRows(QVector<TableRow> rows) {
    ids.resize(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        ids[r] = rows[r].qId;
    rowModel->setRows(std::move(rows));
}

void TableModelView::refreshMarks() {
    QHash<int, ResultStore::Marks> marks;
    // A failed read is told by the store; the marks shown stay.
    if (!ResultStore::marks(ids, marks))
        return;
    for (int r = 0; r < ids.size(); ++r) {
        const ResultStore::Marks m = marks.value(ids[r]);
        rowModel->setMarks(r, m.collected, m.hasNote);
    }
}

void TableModelView::cellClicked(const QModelIndex& index) {
    if (!index.isValid() || !index.data(TableModel::ButtonRole).toBool())
        return;
    if (rowModel->kind(index.column()) == TableColumn::Toggle)
        actionAdd(index.row(), !index.data(TableModel::CheckedRole).toBool());
    else
        actionOpen(index.row());
}

void TableModelView::actionOpen(int row) {
    if (row >= 0 && row < ids.size())
        emit reviewBySetAndIndex(ids.data(), row, ids.size());
}

void TableModelView::actionAdd(int row, bool collected) {
    if (row < 0 || row >= ids.size())
        return;
    // The toggle shows what is stored: a failed save leaves it as it was and says so.
    if (!ResultStore::setCollect(ids[row], collected))
        return;
    rowModel->setMarks(row, collected, rowModel->row(row).hasNote);
}

void TableModelView::resizeEvent(QResizeEvent* event) {
    // A vertical scroll bar takes its width from the columns, so every column stays in view.
    const int bar = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
    const int w = width() - 2 * frameWidth() - bar;
    for (int c = 0; c < fractions.size(); ++c)
        setColumnWidth(c, w * fractions[c].first / fractions[c].second);
    QTableView::resizeEvent(event);
}
