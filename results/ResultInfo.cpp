#include "ResultInfo.h"

#include "TableButtons.h"

#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QSqlQuery>
#include <QVariant>

using namespace TableButtons;

ResultInfo::ResultInfo(QWidget* parent) : QTableWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A section of 15 rows may not fit a small window: its rows then scroll.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QTableWidget{background:white;}"));
    setUpTable(this,
               {QStringLiteral("No."), QStringLiteral("Question Type"), QStringLiteral("Difficulty"),
                QStringLiteral("Correct Answer"), QStringLiteral("Your Answer"), QStringLiteral("Result"),
                QStringLiteral("Read"), QStringLiteral("Note"), QStringLiteral("Action")});
}

ResultInfo::~ResultInfo() = default;

void ResultInfo::beginFill(int rows) {
    std::fill(std::begin(score), std::end(score), 0);
    std::fill(std::begin(total), std::end(total), 0);
    clearContents();
    setRowCount(qBound(0, rows, MaxRows));
}

void ResultInfo::initData(int qFrom, int first, int rows) {
    q_from = qFrom;
    start = first;
    count = rows;
    loadedRows = 0;
    beginFill(rows);

    QSqlQuery query;
    query.prepare(
        QStringLiteral("SELECT * FROM TQB_QUESTION_INFO WHERE q_from = ? AND q_no >= ? AND q_no < ? ORDER BY q_no"));
    query.addBindValue(qFrom);
    query.addBindValue(first);
    query.addBindValue(first + rows);
    if (!query.exec())
        return;
    for (int i = 0; i < rowCount() && query.seek(i); ++i) {
        ++loadedRows;
        ids[i] = query.value(0).toInt();
        buildRow(i, query.value(3).toString(), query.value(2).toInt(), query.value(20).toInt(),
                 query.value(17).toString(), query.value(15).toString(), true, query.value(21).toString(),
                 query.value(19).toInt() != 0);
    }
}

void ResultInfo::initSetData(int totalQ, Question* records) {
    const int rows = records ? qBound(0, totalQ, MaxRows) : 0;
    loadedRows = rows;
    beginFill(rows);
    total_q = rows;
    t_q = records;
    for (int i = 0; i < rows; ++i) {
        Question& q = records[i];
        ids[i] = q.q_id;
        q.q_ans = displayAnswer(q.q_ans);
        q.q_y_ans = displayAnswer(q.q_y_ans);

        QSqlQuery query;
        query.prepare(QStringLiteral("SELECT * FROM TQB_QUESTION_INFO WHERE q_from = ? AND q_no = ?"));
        query.addBindValue(q.q_from);
        query.addBindValue(q.q_no);
        const bool found = query.exec() && query.next();
        buildRow(i, q.typeCode, q.q_from, q.q_level, q.q_y_ans, q.q_ans, false,
                 found ? query.value(21).toString() : QString(), found && query.value(19).toInt() != 0);
    }
}

void ResultInfo::buildRow(int row, const QString& typeCode, int qFrom, int level, const QString& answer,
                          const QString& correct, bool sectionTexts, const QString& note, bool collected) {
    setItem(row, 0, textItem(QString::number(row + 1), "#000000", true));
    setItem(row, 3, textItem(displayAnswer(correct), "#097a00", false));

    const auto category = categoryOf(typeCode, qFrom);
    QString categoryCell;
    if (category) {
        categoryCell = sectionTexts ? sectionCategoryText(*category) : categoryText(*category);
        ++total[int(*category)];
    }
    setItem(row, 1, textItem(categoryCell, sectionTexts ? "#010101" : "#000000", true));

    const bool right = isAnswerCorrect(typeCode, answer, correct);
    if (right && category)
        ++score[int(*category)];
    setItem(row, 4, textItem(displayAnswer(answer), right ? "#097a00" : "#ff0000", false));
    setItem(row, 5, resultItem(right));
    setItem(row, 2, textItem(difficultyText(level), "#000000", true));

    QPushButton* review = reviewButton();
    connect(review, &QPushButton::clicked, this, &ResultInfo::actionOpen);
    setCellWidget(row, 6, review);
    if (!note.isEmpty()) {
        QPushButton* noteIcon = noteButton();
        connect(noteIcon, &QPushButton::clicked, this, &ResultInfo::actionOpen);
        setCellWidget(row, 7, noteIcon);
    }
    QPushButton* toggle = notebookToggle(false);
    connect(toggle, &QPushButton::clicked, this, &ResultInfo::actionAdd);
    showNotebookState(toggle, collected);
    setCellWidget(row, 8, toggle);
}

void ResultInfo::reflashData() {
    initData(q_from, start, count);
}

void ResultInfo::reflashSetData() {
    if (t_q)
        initSetData(total_q, t_q);
}

void ResultInfo::actionAdd(bool) {
    const int row = rowOfSender(this, sender());
    if (row < 0)
        return;
    auto* toggle = static_cast<QPushButton*>(sender());
    const bool collected = toggle->isChecked();
    showNotebookState(toggle, collected);
    // The row's own question: q_no may have gaps, so start + row can name another one.
    if (row < loadedRows)
        storeCollectById(ids[row], collected);
}

void ResultInfo::actionOpen() {
    const int row = rowOfSender(this, sender());
    if (row >= 0)
        emit reviewBySetAndIndex(ids, row, loadedRows);
}

void ResultInfo::resizeEvent(QResizeEvent* event) {
    // Called for every resize of the viewport; a scroll bar takes its width from the columns.
    const int barWidth = qMax(0, width() - 2 * frameWidth() - viewport()->width());
    const int w = geometry().width() - barWidth;
    const int widths[] = {w / 20, w / 5, w / 10, 6 * w / 40, 6 * w / 40, w / 10, w / 10, w / 20, w / 10};
    for (int c = 0; c < 9; ++c)
        setColumnWidth(c, widths[c]);
    QTableWidget::resizeEvent(event);
}
