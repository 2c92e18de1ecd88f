#include "RecordInfo.h"

#include "QuestionCategory.h"
#include "TableButtons.h"

#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

using namespace TableButtons;

namespace {
const char* const PoolJoin = "FROM TQB_RECORD_INFO JOIN TQB_QUESTION_INFO WHERE TQB_RECORD_INFO.q_id = "
                             "TQB_QUESTION_INFO.q_id AND TQB_QUESTION_INFO.q_from >= ? AND "
                             "TQB_QUESTION_INFO.q_from < ?";
}

RecordInfo::RecordInfo(QWidget* parent) : QTableWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QTableWidget{background:white}"));
    initHeader();
}

RecordInfo::~RecordInfo() = default;

void RecordInfo::initHeader() {
    setUpTable(this, {QStringLiteral("Date"), QStringLiteral("Question Type"), QStringLiteral("Difficulty"),
                      QStringLiteral("Correct Answer"), QStringLiteral("Your Answer"), QStringLiteral("Result"),
                      QStringLiteral("Read"), QStringLiteral("Note"), QStringLiteral("Action")});
}

void RecordInfo::initData(int type) {
    pool = type;
    const int lower = type * 1000;
    const int upper = lower + 1000;

    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT COUNT(1) ") + QLatin1String(PoolJoin));
    query.addBindValue(lower);
    query.addBindValue(upper);
    int counted = 0;
    if (query.exec() && query.next())
        counted = qMin(query.value(0).toInt(), int(MaxRows));
    query.finish();

    clearContents();
    setRowCount(counted);
    logCount = 0;
    query.prepare(QStringLiteral("SELECT * ") + QLatin1String(PoolJoin) +
                  QStringLiteral(" ORDER BY q_date DESC LIMIT ?"));
    query.addBindValue(lower);
    query.addBindValue(upper);
    query.addBindValue(counted);
    if (query.exec()) {
        const int dateColumn = query.record().indexOf(QStringLiteral("q_date"));
        for (int i = 0; i < counted && query.seek(i); ++i) {
            const QString typeCode = query.value(6).toString();
            const QString attempt = query.value(2).toString();
            const QString key = query.value(18).toString();
            ids[i] = query.value(0).toInt();
            records[i] = Question();
            records[i].q_id = ids[i];
            records[i].q_no = query.value(4).toInt();
            records[i].q_from = query.value(5).toInt();

            setItem(i, 0, textItem(query.value(dateColumn).toString().left(16), "#000000", true));
            const auto category = categoryOf(typeCode, records[i].q_from);
            QTableWidgetItem* typeItem =
                textItem(category ? categoryText(*category) : QString(), "#000000", false);
            typeItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            setItem(i, 1, typeItem);
            setItem(i, 2, textItem(difficultyText(query.value(23).toInt()), "#000000", true));
            setItem(i, 3, textItem(displayAnswer(key), "#097a00", false));
            // Every attempt is judged by its own answer, not by the latest stored one.
            const bool right = isAnswerCorrect(typeCode, attempt, key);
            setItem(i, 4, textItem(displayAnswer(attempt), right ? "#097a00" : "#ff0000", false));
            setItem(i, 5, resultItem(right));

            QPushButton* review = reviewButton();
            connect(review, &QPushButton::clicked, this, &RecordInfo::actionOpen);
            setCellWidget(i, 6, review);
            if (!query.value(24).toString().isEmpty()) {
                QPushButton* note = noteButton();
                connect(note, &QPushButton::clicked, this, &RecordInfo::actionOpen);
                setCellWidget(i, 7, note);
            }
            QPushButton* toggle = notebookToggle(query.value(22).toInt() != 0);
            connect(toggle, &QPushButton::clicked, this, &RecordInfo::actionAdd);
            setCellWidget(i, 8, toggle);
            ++logCount;
        }
    }
    query.finish();
    // Rows the listing could not read are not offered to the review.
    setRowCount(logCount);
}

void RecordInfo::reflash() {
    initData(pool);
}

void RecordInfo::actionOpen() {
    const int row = rowOfSender(this, sender());
    if (row >= 0 && row < logCount)
        emit reviewBySetAndIndex(ids, row, logCount);
}

void RecordInfo::actionAdd(bool ok) {
    Q_UNUSED(ok)
    const int row = rowOfSender(this, sender());
    if (row < 0 || row >= logCount)
        return;
    auto* toggle = static_cast<QPushButton*>(sender());
    const bool collected = toggle->isChecked();
    showNotebookState(toggle, collected);
    storeCollectById(ids[row], collected);
}

void RecordInfo::resizeEvent(QResizeEvent* event) {
    const int w = geometry().width();
    const int widths[] = {6 * w / 40, 7 * w / 40, w / 10, w / 10, w / 10, w / 10, w / 10, w / 20, w / 10};
    for (int c = 0; c < 9; ++c)
        setColumnWidth(c, widths[c]);
    QTableWidget::resizeEvent(event);
}
