/*
 * Lays a section's questions out over two tables and keeps one picked question across both.
 * fillTable sets the row count, question count and reached count that pick later needs to turn a
 * clicked row back into a question index. selectRow holds that index, not a table row, and is -1
 * while nothing valid is picked. The columns follow the width of each table through an event
 * filter.
 */
#include "ReviewView.h"
#include "ViewParts.h"

#include "ReviewGrid.h"
#include "ui_ReviewView.h"

#include <QEvent>
#include <QHeaderView>

ReviewView::ReviewView(QWidget* parent) : QWidget(parent), ui(new Ui::ReviewView) {
    ui->setupUi(this);
    ViewParts::showScrollBarsPlainly(this);
    selectRow = -1;
    for (QTableWidget* table : {ui->table_left, ui->table_right}) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->verticalHeader()->setVisible(false);
        table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        // The picked row is shown by its colour; the headers stay as they are.
        table->horizontalHeader()->setHighlightSections(false);
        table->setColumnCount(3);
        table->setHorizontalHeaderLabels(
            {QStringLiteral("No."), QStringLiteral("Status"), QStringLiteral("Marked")});
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The filter sits on the viewport because spreadColumns measures that width, so the
        // columns are spread again whenever it changes.
        table->viewport()->installEventFilter(this);
    }
    connect(ui->table_left, &QTableWidget::clicked, this, &ReviewView::setLeftSelectRow);
    connect(ui->table_right, &QTableWidget::clicked, this, &ReviewView::setRightSelectRow);
}

ReviewView::~ReviewView() = default;

// Can be called again for another state of the section: the old pick is dropped first. With no
// questions or a null pointer it stops there, leaving shownQuestions at 0 so that no click can
// pick anything.
void ReviewView::fillTable(const Question* questions, int questionCount, int reachedCount, int shownIndex) {
    rowsPerTable = ReviewGrid::rowsPerTable(questionCount);
    shownQuestions = questions ? qMax(questionCount, 0) : 0;
    reached = reachedCount;
    ui->table_left->setRowCount(rowsPerTable);
    ui->table_right->setRowCount(rowsPerTable);
    selectRow = -1;
    ui->table_left->clearSelection();
    ui->table_right->clearSelection();
    if (questionCount <= 0 || !questions)
        return;
    for (int i = 0; i < questionCount; ++i) {
        const Question& q = questions[i];
        const ReviewGrid::Cell cell = ReviewGrid::cellOf(i, rowsPerTable);
        QTableWidget* table = cell.right ? ui->table_right : ui->table_left;
        const bool encountered = ReviewGrid::isEncountered(i, reachedCount);
        const QStringList texts{QString::number(i + 1), ReviewGrid::status(q, i, reachedCount),
                                ReviewGrid::markText(q)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(texts.at(c));
            item->setTextAlignment(Qt::AlignCenter);
            if (encountered) {
                item->setFlags(item->flags() | Qt::ItemIsSelectable);
                item->setBackground(Qt::white);
            } else {
                // Grey rows cannot be highlighted; pick() makes its own check against the reached
                // count as well.
                item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
                item->setBackground(QColor(192, 192, 192));
            }
            // The table takes ownership of the item and deletes the one it replaces.
            table->setItem(cell.row, c, item);
        }
    }
    // An index outside the section, or one not encountered, leaves no row picked.
    if (shownIndex < 0 || shownIndex >= questionCount || !ReviewGrid::isEncountered(shownIndex, reachedCount))
        return;
    const ReviewGrid::Cell shown = ReviewGrid::cellOf(shownIndex, rowsPerTable);
    QTableWidget* table = shown.right ? ui->table_right : ui->table_left;
    table->setCurrentCell(shown.row, 0);
    table->scrollToItem(table->item(shown.row, 0));
    // Set by hand, since setCurrentCell does not emit the clicked signal that leads to pick().
    selectRow = shownIndex;
}

void ReviewView::pick(QTableWidget* other, int row, int firstIndex) {
    // Each table has its own selection, so the other one is cleared to leave a single highlighted
    // row.
    other->clearSelection();
    const int index = firstIndex + row;
    // An empty row below an odd count is no question either.
    const bool question = row >= 0 && row < rowsPerTable && index < shownQuestions;
    selectRow = question && ReviewGrid::isEncountered(index, reached) ? index : -1;
}

void ReviewView::setLeftSelectRow(QModelIndex index) {
    pick(ui->table_right, index.row(), 0);
}

void ReviewView::setRightSelectRow(QModelIndex index) {
    // The right table continues where the left one ends: with 10 rows per table, its row 2 is
    // index 12, shown as question 13.
    pick(ui->table_left, index.row(), rowsPerTable);
}

void ReviewView::spreadColumns(QTableWidget* table) {
    // The viewport, not the frame: the columns then fill the table without clipping.
    const int width = table->viewport()->width();
    // Shares of one, two and two fifths. Integer division rounds down, so the sum never exceeds
    // the viewport: a width of 303 gives 60, 121 and 121, 302 in all.
    table->setColumnWidth(0, width / 5);
    table->setColumnWidth(1, 2 * width / 5);
    table->setColumnWidth(2, 2 * width / 5);
}

bool ReviewView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        // The watched object is a viewport, whose parent is the table to adjust.
        if (auto* table = qobject_cast<QTableWidget*>(watched->parent()))
            spreadColumns(table);
    }
    // The resize is passed on, so the table still handles it itself.
    return QWidget::eventFilter(watched, event);
}
