#include "RecordInfo.h"

#include "PracticeLog.h"
#include "QuestionCategory.h"
#include "TableButtons.h"

#include <QHash>
#include <QHeaderView>
#include <QResizeEvent>

using namespace TableButtons;

namespace {
// Made once: a picture decoded per cell is what made long tables slow.
const QIcon& sharedIcon(const QString& path) {
    static QHash<QString, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(path));
    return *it;
}

QTableWidgetItem* pictureItem(const QString& icon, const QString& text) {
    auto* item = new QTableWidgetItem(sharedIcon(icon), text);
    item->setForeground(QColor(QStringLiteral("#000000")));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
} // namespace

RecordInfo::RecordInfo(QWidget* parent) : QTableWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QTableWidget{background:white}"));
    initHeader();
    connect(this, &QTableWidget::clicked, this, &RecordInfo::cellClicked);
}

RecordInfo::~RecordInfo() = default;

void RecordInfo::initHeader() {
    setUpTable(this,
               {QStringLiteral("Date"), QStringLiteral("Question Type"), QStringLiteral("Difficulty"),
                QStringLiteral("Correct Answer"), QStringLiteral("Your Answer"), QStringLiteral("Result"),
                QStringLiteral("Read"), QStringLiteral("Note"), QStringLiteral("Action")});
    // One height for every row, room for a line of the answers' font.
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    const int line = QFontMetrics(QFont(QStringLiteral("Times New Roman"), 16)).height();
    rows->setDefaultSectionSize(line + 4);
}

void RecordInfo::initData(int type) {
    pool = type;
    const QVector<PracticeLog::Entry> entries = PracticeLog::listPool(type, MaxRows);
    setUpdatesEnabled(false);
    clearContents();
    setRowCount(entries.size());
    logCount = entries.size();
    for (int i = 0; i < logCount; ++i) {
        const PracticeLog::Entry& e = entries.at(i);
        const Question& q = e.question;
        ids[i] = q.q_id;
        records[i] = Question();
        records[i].q_id = q.q_id;
        records[i].q_no = q.q_no;
        records[i].q_from = q.q_from;

        setItem(i, Date, textItem(e.date.left(16), "#000000", true));
        const auto category = categoryOf(q.typeCode, q.q_from);
        QTableWidgetItem* typeItem =
            textItem(category ? categoryText(*category) : QString(), "#000000", false);
        typeItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setItem(i, Type, typeItem);
        setItem(i, Difficulty, textItem(difficultyText(q.q_level), "#000000", true));
        setItem(i, Key, textItem(displayAnswer(q.q_ans), "#097a00", false));
        // Every attempt is judged by its own answer, not by the latest stored one.
        const bool right = isAnswerCorrect(q.typeCode, e.answer, q.q_ans);
        setItem(i, Answer, textItem(displayAnswer(e.answer), right ? "#097a00" : "#ff0000", false));
        setItem(i, Result,
                pictureItem(right ? QStringLiteral(":/ui/ui/true.png") : QStringLiteral(":/ui/ui/false.png"),
                            right ? QStringLiteral("True") : QStringLiteral("False")));
        setItem(i, Read, pictureItem(QStringLiteral(":/ui/ui/search.png"), QStringLiteral("查看解析")));
        if (!q.q_note.isEmpty())
            setItem(i, Note, pictureItem(QStringLiteral(":/ui/note.png"), QString()));
        setItem(i, Action, pictureItem(QString(), QString()));
        showCollected(i, e.collected);
    }
    setUpdatesEnabled(true);
}

void RecordInfo::reflash() {
    initData(pool);
}

void RecordInfo::cellClicked(const QModelIndex& index) {
    if (index.column() == Read || (index.column() == Note && item(index.row(), Note)))
        actionOpen(index.row());
    else if (index.column() == Action)
        actionAdd(index.row());
}

void RecordInfo::actionOpen(int row) {
    if (row >= 0 && row < logCount)
        emit reviewBySetAndIndex(ids, row, logCount);
}

bool RecordInfo::isCollected(int row) const {
    const QTableWidgetItem* toggle = item(row, Action);
    return toggle && toggle->data(Qt::UserRole).toBool();
}

void RecordInfo::showCollected(int row, bool collected) {
    QTableWidgetItem* toggle = item(row, Action);
    toggle->setIcon(
        sharedIcon(collected ? QStringLiteral(":/ui/ui/add.png") : QStringLiteral(":/ui/ui/unadd.png")));
    toggle->setText(collected ? QStringLiteral("移出错题本") : QStringLiteral("加入错题本"));
    toggle->setData(Qt::UserRole, collected);
}

void RecordInfo::actionAdd(int row) {
    if (row < 0 || row >= logCount)
        return;
    // Only the clicked row changes; other rows of the question keep their look until the next listing.
    const bool collected = !isCollected(row);
    showCollected(row, collected);
    storeCollectById(ids[row], collected);
}

void RecordInfo::resizeEvent(QResizeEvent* event) {
    const int w = geometry().width();
    const int widths[] = {6 * w / 40, 7 * w / 40, w / 10, w / 10, w / 10, w / 10, w / 10, w / 20, w / 10};
    for (int c = 0; c < ColumnCount; ++c)
        setColumnWidth(c, widths[c]);
    QTableWidget::resizeEvent(event);
}
