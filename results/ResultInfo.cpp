/*
 * Lists questions with their answers and tallies them in the same pass, so the report covers
 * exactly the rows shown. Rows come either from the store, by q_from and range, or from an array
 * of records owned by the caller. Both ways share buildRow and hand the finished list to setRows;
 * the arguments are kept so that the reflash methods can repeat the fill.
 */
#include "ResultInfo.h"

#include "ResultStore.h"
#include "TableText.h"

namespace {

QVector<TableColumn> resultColumns() {
    return QVector<TableColumn>{{QStringLiteral("No."), TableColumn::Text, true, true},
                                {QStringLiteral("Question Type"), TableColumn::Text, true, true},
                                {QStringLiteral("Difficulty"), TableColumn::Text, true, true}} +
           TableModel::answerColumns();
}

} // namespace

ResultInfo::ResultInfo(QWidget* parent)
    : TableModelView(resultColumns(),
                     {{1, 20}, {1, 5}, {1, 10}, {6, 40}, {6, 40}, {1, 10}, {1, 10}, {1, 20}, {1, 10}},
                     QStringLiteral("加入错题本"), parent, TableModel::answerFont()) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(QStringLiteral("QTableView{background:white;}"));
}

ResultInfo::~ResultInfo() = default;

void ResultInfo::initData(int qFrom, int first, int rows) {
    q_from = qFrom;
    start = first;
    count = rows;
    // Starts from empty tallies; otherwise a second fill would add to the first.
    tallies = ScoreReport();
    tableModel()->setColumnColour(1, QColor(0x01, 0x01, 0x01));

    QVector<ResultStore::Row> found;
    // A failed read is told by the store.
    ResultStore::sectionRows(qFrom, first, qBound(0, rows, int(MaxRows)), found);
    QVector<TableRow> list;
    list.reserve(found.size());
    for (const ResultStore::Row& q : found) {
        const ReportRow listed{q.typeCode, q.q_from, q.q_y_ans, q.q_ans};
        tallies.add(listed);
        TableRow row = buildRow(list.size(), listed, q.q_level, true);
        row.qId = q.q_id;
        row.hasNote = !q.q_note.isEmpty();
        row.collected = q.collect != 0;
        list.append(row);
    }
    setRows(std::move(list));
}

void ResultInfo::initSetData(int totalQ, Question* records) {
    // A null array or a negative total lists nothing, and a total of 801 is cut to 800.
    const int rows = records ? qBound(0, totalQ, int(MaxRows)) : 0;
    tallies = ScoreReport();
    total_q = rows;
    // Only the pointer is kept, so the records must stay alive for as long as reflashSetData may
    // be called.
    t_q = records;
    tableModel()->setColumnColour(1, QColor(0, 0, 0));

    QVector<TableRow> list;
    list.reserve(rows);
    QVector<int> qIds;
    qIds.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        Question& q = records[i];
        // The answers are rewritten in the caller's records, not in a copy, before they are
        // compared and shown.
        q.q_ans = TableText::answer(q.q_ans);
        q.q_y_ans = TableText::answer(q.q_y_ans);
        const ReportRow listed{q.typeCode, q.q_from, q.q_y_ans, q.q_ans};
        tallies.add(listed);
        TableRow row = buildRow(i, listed, q.q_level, false);
        row.qId = q.q_id;
        list.append(row);
        qIds.append(q.q_id);
    }
    // The marks of all records in one go, not a statement per row.
    QHash<int, ResultStore::Marks> marks;
    // A failed read is told by the store.
    ResultStore::marks(qIds, marks);
    // An id without an entry in the hash gets default marks, so a failed read still lists the
    // rows.
    for (TableRow& row : list) {
        const ResultStore::Marks m = marks.value(row.qId);
        row.collected = m.collected;
        row.hasNote = m.hasNote;
    }
    setRows(std::move(list));
}

// Row is zero-based and shown from 1. A type code without a category leaves its cell empty, and
// the row is still listed. The note, the collected flag and the question id are left for the
// caller to set.
TableRow ResultInfo::buildRow(int row, const ReportRow& listed, int level, bool sectionTexts) const {
    TableRow cells;
    cells.texts.resize(5);
    cells.texts[0] = QString::number(row + 1);
    if (const auto category = categoryOf(listed.typeCode, listed.qFrom))
        cells.texts[1] = sectionTexts ? sectionCategoryText(*category) : categoryText(*category);
    cells.texts[2] = difficultyText(level);
    cells.right = ScoreReport::isRight(listed);
    cells.texts[3] = TableText::cell(listed.typeCode, listed.key);
    cells.texts[4] = TableText::cell(listed.typeCode, listed.answer);
    return cells;
}

void ResultInfo::reflashData() {
    initData(q_from, start, count);
}

// Does nothing until an array of records has been given.
void ResultInfo::reflashSetData() {
    if (t_q)
        initSetData(total_q, t_q);
}
