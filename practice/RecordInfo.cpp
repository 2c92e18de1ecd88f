/*
 * Fills the log table of the set-up page with the attempts of one pool. initData reads the
 * entries, turns each into a row of display texts and flags, and hands all rows to the base table
 * at once; reflash repeats this for the pool last asked for.
 */
#include "RecordInfo.h"

#include "PracticeLog.h"
#include "QuestionCategory.h"
#include "TableText.h"

namespace {
// The order must follow the Column enum, whose values index the row texts. The three columns named
// here come first, and the shared answer columns continue from Key.
QVector<TableColumn> logColumns() {
    return QVector<TableColumn>{{QStringLiteral("Date"), TableColumn::Text, true, true},
                                {QStringLiteral("Question Type"), TableColumn::Text, false, true},
                                {QStringLiteral("Difficulty"), TableColumn::Text, true, true}} +
           TableModel::answerColumns();
}
} // namespace

RecordInfo::RecordInfo(QWidget* parent)
    : TableModelView(logColumns(),
                     {{6, 40}, {7, 40}, {1, 10}, {1, 10}, {1, 10}, {1, 10}, {1, 10}, {1, 20}, {1, 10}},
                     QStringLiteral("加入错题本"), parent, QFont(), 1) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(QStringLiteral("QTableView{background:white}"));
}

RecordInfo::~RecordInfo() = default;

void RecordInfo::initData(int type) {
    pool = type;
    const QVector<PracticeLog::Entry> entries = PracticeLog::listPool(type, MaxRows);
    QVector<TableRow> rows;
    rows.reserve(entries.size());
    for (const PracticeLog::Entry& e : entries) {
        const Question& q = e.question;
        TableRow row;
        row.qId = q.q_id;
        // Texts are stored up to Answer only. The outcome, the note and the collected mark travel
        // as flags of the row instead.
        row.texts.resize(Answer + 1);
        // At most 16 characters are kept: a text of 19 loses its last three, a shorter one stays
        // whole.
        row.texts[Date] = e.date.left(16);
        const auto category = categoryOf(q.typeCode, q.q_from);
        // A question that fits no category keeps an empty type cell, but its attempt is still
        // listed.
        if (category)
            row.texts[Type] = categoryText(*category);
        row.texts[Difficulty] = difficultyText(q.q_level);
        row.texts[Key] = TableText::cell(q.typeCode, q.q_ans);
        row.texts[Answer] = TableText::cell(q.typeCode, e.answer);
        // Every attempt is judged by its own answer, not by the latest stored one.
        row.right = isAnswerCorrect(q.typeCode, e.answer, q.q_ans);
        row.hasNote = !q.q_note.isEmpty();
        row.collected = e.collected;
        rows.append(row);
    }
    setRows(std::move(rows));
}

void RecordInfo::reflash() {
    initData(pool);
}
