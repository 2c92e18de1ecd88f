#pragma once

#include "TableModel.h"

#include <QTableView>

// A table of listed questions with review, note and notebook buttons in its rows, for any
// number of rows: the rows are a TableModel, the buttons are drawn, a click on a button
// cell is handled here. Rows have one fixed height.
class TableModelView : public QTableView {
    Q_OBJECT
public:
    // Column widths are whole-width fractions {numerator, denominator}, one per column.
    // A row has room for two lines of `rowFont` (the table's own font when left as it is).
    TableModelView(QVector<TableColumn> columns, QVector<QPair<int, int>> widths,
                   const QString& uncheckedText, QWidget* parent = nullptr, const QFont& rowFont = QFont());

    TableModel* tableModel() const { return rowModel; }
    int listedRows() const { return ids.size(); }
    int* listedIds() { return ids.data(); }

    // The ids handed to a review stay valid until the next call.
    void setRows(QVector<TableRow> rows);
    // Rereads the notebook flags and notes of the listed questions (one statement for
    // every 500) and redraws the rows whose marks changed.
    void refreshMarks();

signals:
    void reviewBySetAndIndex(int* id, int index, int num);

public slots:
    void actionOpen(int row);
    void actionAdd(int row, bool collected);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void cellClicked(const QModelIndex& index);

    TableModel* rowModel;
    QVector<QPair<int, int>> fractions;
    QVector<int> ids;
};
