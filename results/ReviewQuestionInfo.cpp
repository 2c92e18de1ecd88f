#include "ReviewQuestionInfo.h"

#include "QuestionCategory.h"
#include "TableButtons.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSqlQuery>
#include <QVariant>

using namespace TableButtons;

namespace {
const QString uncheckedText = QStringLiteral("添加错题本");
const QColor evenRow(239, 244, 250);
const QColor oddButtons(250, 250, 250);
} // namespace

ReviewQuestionInfo::ReviewQuestionInfo(QWidget* parent) : QTableWidget(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QTableWidget{background:white}"));
    setUpTable(this, {QStringLiteral("No."), QStringLiteral("From"), QStringLiteral("Question Type"),
                      QStringLiteral("Difficulty"), QStringLiteral("Correct Answer"),
                      QStringLiteral("Your Answer"), QStringLiteral("Result"), QStringLiteral("Read"),
                      QStringLiteral("Note"), QStringLiteral("Action")});
    horizontalHeader()->setStretchLastSection(true);
}

QString ReviewQuestionInfo::sourceText(int q_from) {
    if (q_from >= 1000)
        return QStringLiteral("Practice by question types - 机经题库");
    if (q_from >= 100)
        return QStringLiteral("Practice by question types - Magoosh");
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM TQB_MOCK_TEST_INFO WHERE mock_test_id = ?"));
    query.addBindValue(q_from);
    return query.exec() && query.next() ? query.value(1).toString() : QString();
}

QString ReviewQuestionInfo::categoryCell(const QString& typeCode, int q_from) {
    if (!typeCode.startsWith(QLatin1Char('M')) && !typeCode.startsWith(QLatin1Char('V')))
        return QStringLiteral("Writing");
    const auto category = categoryOf(typeCode, q_from);
    return category ? categoryText(*category) : QString();
}

void ReviewQuestionInfo::initData() {
    clearContents();
    count = 0;
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM TQB_QUESTION_INFO WHERE collect = 1"));
    if (query.exec() && query.last())
        count = qMin(query.at() + 1, int(MaxRows));
    setRowCount(count);

    for (int i = 0; i < count && query.seek(i); ++i) {
        const bool even = i % 2 == 0;
        for (int c = 0; c < columnCount(); ++c) {
            auto* empty = new QTableWidgetItem;
            empty->setBackground(even ? evenRow : oddButtons);
            setItem(i, c, empty);
        }
        ids[i] = query.value(0).toInt();
        const int qFrom = query.value(2).toInt();
        const QString code = query.value(3).toString();
        const QString correct = query.value(15).toString();
        const QString answer = query.value(17).toString();
        const bool right = isAnswerCorrect(code, answer, correct);

        QTableWidgetItem* cells[7] = {
            new QTableWidgetItem(query.value(1).toString()),
            new QTableWidgetItem(sourceText(qFrom)),
            new QTableWidgetItem(categoryCell(code, qFrom)),
            new QTableWidgetItem(difficultyText(query.value(20).toInt())),
            textItem(displayAnswer(correct), "#097a00", false),
            textItem(displayAnswer(answer), right ? "#097a00" : "#ff0000", false),
            resultItem(right),
        };
        cells[0]->setTextAlignment(Qt::AlignCenter);
        cells[2]->setTextAlignment(Qt::AlignCenter);
        cells[3]->setTextAlignment(Qt::AlignCenter);
        for (int c = 0; c < 7; ++c) {
            if (c < 4)
                cells[c]->setForeground(QColor(QStringLiteral("#000000")));
            if (even)
                cells[c]->setBackground(evenRow);
            setItem(i, c, cells[c]);
        }

        QPushButton* review = reviewButton();
        connect(review, &QPushButton::clicked, this, &ReviewQuestionInfo::actionOpen);
        setCellWidget(i, 7, review);
        if (!query.value(21).toString().isEmpty()) {
            QPushButton* note = noteButton();
            connect(note, &QPushButton::clicked, this, &ReviewQuestionInfo::actionOpen);
            setCellWidget(i, 8, note);
        }
        QPushButton* toggle = notebookToggle(false, uncheckedText);
        connect(toggle, &QPushButton::clicked, this, &ReviewQuestionInfo::actionAdd);
        showNotebookState(toggle, query.value(19).toInt() != 0, uncheckedText);
        setCellWidget(i, 9, toggle);
    }
    fitRowHeights(this);
}

void ReviewQuestionInfo::actionAdd(bool) {
    const int row = rowOfSender(this, sender());
    if (row < 0 || row >= count)
        return;
    auto* toggle = static_cast<QPushButton*>(sender());
    const bool collected = toggle->isChecked();
    showNotebookState(toggle, collected, uncheckedText);
    storeCollectById(ids[row], collected);
}

void ReviewQuestionInfo::actionOpen() {
    const int row = rowOfSender(this, sender());
    if (row >= 0 && row < count)
        emit reviewBySetAndIndex(ids, row, count);
}

void ReviewQuestionInfo::resizeEvent(QResizeEvent* event) {
    const int w = geometry().width();
    const int widths[] = {w / 20, w / 5, w / 8, w / 8, w / 10, w / 10, w / 20, w / 10, w / 20, w / 10};
    bool changed = false;
    for (int c = 0; c < 10; ++c) {
        changed = changed || columnWidth(c) != widths[c];
        setColumnWidth(c, widths[c]);
    }
    // A narrow window wraps a long category instead of cutting it.
    if (changed)
        fitRowHeights(this);
    QTableWidget::resizeEvent(event);
}
