#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QVector>

// What one column of a result, notebook or answer-log table shows.
struct TableColumn {
    enum Kind {
        Text,   // a text in `colour`
        Answer, // the student's answer: green when right, red when wrong
        Result, // a tick with "True" or a cross with "False"
        Review, // the "查看解析" button
        Note,   // the note icon, for questions with a note
        Toggle, // the notebook toggle
    };
    QString header;
    Kind kind = Text;
    bool centred = false;
    bool answerFont = false; // "Times New Roman" 16 points instead of the table's font
    QColor colour = QColor(0, 0, 0);
};

// One listed question: the texts of its text columns (by column) and its states.
struct TableRow {
    int qId = 0;
    QVector<QString> texts;
    bool right = false;
    bool hasNote = false;
    bool collected = false;
};

// Rows of a table whose buttons are drawn by TableModelDelegate, not made as widgets.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        ButtonRole = Qt::UserRole + 1, // true where the cell shows a button
        CheckedRole,                   // the notebook toggle's state
    };

    TableModel(QVector<TableColumn> columns, QString uncheckedText, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setRows(QVector<TableRow> rows);
    const TableRow& row(int r) const { return rows[r]; }
    const QVector<TableRow>& allRows() const { return rows; }
    TableColumn::Kind kind(int column) const { return columns[column].kind; }
    void setColumnColour(int column, const QColor& colour);
    // The notebook's rows: even rows tinted across, odd rows only under the buttons.
    void setStripes(const QColor& even, const QColor& oddButtons);
    // Changes only what differs, and tells the view of those cells alone.
    void setMarks(int r, bool collected, bool hasNote);

    static const QFont& answerFont();
    // "Correct Answer" to "Action": the columns every table of listed questions ends with.
    static QVector<TableColumn> answerColumns();

private:
    QVector<TableColumn> columns;
    QString uncheckedText;
    QVector<TableRow> rows;
    QColor evenStripe, oddButtonStripe;
};
