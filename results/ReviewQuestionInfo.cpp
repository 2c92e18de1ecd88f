/*
 * Fills the notebook table with the collected questions, naming for each its source, category,
 * difficulty and answers. initData reads the rows, then the mock test names, and builds the whole
 * list before handing it to setRows. The two text helpers turn stored codes into cell texts.
 */
#include "ReviewQuestionInfo.h"

#include "BusyCursor.h"
#include "NotebookStore.h"
#include "QuestionCategory.h"
#include "TableText.h"

#include <QHeaderView>

namespace {

QVector<TableColumn> notebookColumns() {
    return QVector<TableColumn>{{QStringLiteral("No."), TableColumn::Text, true},
                                {QStringLiteral("From"), TableColumn::Text},
                                {QStringLiteral("Question Type"), TableColumn::Text, true},
                                {QStringLiteral("Difficulty"), TableColumn::Text, true}} +
           TableModel::answerColumns();
}

} // namespace

ReviewQuestionInfo::ReviewQuestionInfo(QWidget* parent)
    : TableModelView(notebookColumns(),
                     {{1, 20}, {1, 5}, {1, 8}, {1, 10}, {1, 10}, {1, 10}, {3, 40}, {1, 10}, {1, 20}, {1, 10}},
                     QStringLiteral("添加错题本"), parent) {
    setStyleSheet(QStringLiteral("QTableView{background:white}"));
    horizontalHeader()->setStretchLastSection(true);
    tableModel()->setStripes(QColor(239, 244, 250), QColor(250, 250, 250));
}

// The range of q_from tells the source, and the larger bound must be tested first: 1203 is caught
// by the first test, 305 by the second, and 7 is looked up as a mock test. An id without a name
// gives an empty cell.
QString ReviewQuestionInfo::sourceText(int q_from, const QHash<int, QString>& mockTests) {
    if (q_from >= 1000)
        return QStringLiteral("Practice by question types - 机经题库");
    if (q_from >= 100)
        return QStringLiteral("Practice by question types - Corvel");
    return mockTests.value(q_from);
}

// Codes starting with neither M nor V count as writing, so categoryOf is asked only about the
// others; where it finds no category, the cell stays empty.
QString ReviewQuestionInfo::categoryCell(const QString& typeCode, int q_from) {
    if (!typeCode.startsWith(QLatin1Char('M')) && !typeCode.startsWith(QLatin1Char('V')))
        return QStringLiteral("Writing");
    const auto category = categoryOf(typeCode, q_from);
    return category ? categoryText(*category) : QString();
}

void ReviewQuestionInfo::initData() {
    const BusyCursor busy;
    QVector<ResultStore::Row> found;
    // The names are read only if the rows could be; after a failed row read there may be nothing
    // to name.
    QHash<int, QString> mockTests;
    // A failed read is told by the store.
    if (NotebookStore::collectedRows(MaxRows, found))
        ResultStore::mockTestNames(mockTests);
    QVector<TableRow> list;
    list.reserve(found.size());
    for (const ResultStore::Row& q : found) {
        TableRow row;
        row.qId = q.q_id;
        // The number shown is the question's stored one, not its place in this list, so it can
        // repeat between sources.
        row.texts = {QString::number(q.q_no),
                     sourceText(q.q_from, mockTests),
                     categoryCell(q.typeCode, q.q_from),
                     difficultyText(q.q_level),
                     TableText::cell(q.typeCode, q.q_ans),
                     TableText::cell(q.typeCode, q.q_y_ans)};
        row.right = isAnswerCorrect(q.typeCode, q.q_y_ans, q.q_ans);
        row.hasNote = !q.q_note.isEmpty();
        row.collected = q.collect != 0;
        list.append(row);
    }
    setRows(std::move(list));
}
