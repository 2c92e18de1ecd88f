/*
 * Fills the test list from MockTestStore and turns button clicks into signals that carry a test
 * id. initData() rebuilds the whole table and records each row's test id in rowIds; rowButton()
 * stamps the row on each button. A click then goes back the same way: the slot asks senderTestId()
 * for the button's row and looks up the id. Redo also resets the stored test and refills the table
 * before it signals.
 */
#include "MockTestInfo.h"

#include "MessageBox.h"
#include "MockTestLayout.h"
#include "MockTestStore.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>

namespace {
// Ties a button to its row: written in rowButton(), read back in senderTestId().
const char rowProperty[] = "mockTestRow";
}

MockTestInfo::MockTestInfo(QWidget* parent) : QTableWidget(parent) {
    initHeader();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QTableWidget::item{color:black;}"));
}

void MockTestInfo::initHeader() {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter);
    setColumnCount(5);
    setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Title"), QStringLiteral("Status"),
                               QStringLiteral("Action"), QStringLiteral("Redo")});
}

int MockTestInfo::testIdOfRow(int row) const {
    // 0 stands for no test, so the slots can use the id itself as their condition.
    return row >= 0 && row < MockTestStore::MaxListed ? rowIds[row] : 0;
}

QWidget* MockTestInfo::rowButton(const QString& objectName, const QString& text, const QString& picture,
                                 int row, void (MockTestInfo::*slot)()) {
    // Created without a parent; setCellWidget() gives it to the table.
    auto* button = new QPushButton(QIcon(picture), text);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("color:black;"));
    button->setProperty(rowProperty, row);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void MockTestInfo::initData() {
    // The reset also drops the bars and buttons of the previous fill, so a test that has just been
    // redone does not keep its old redo button.
    clearContents();
    setCursor(Qt::ArrowCursor);
    const QVector<MockTestStore::TestRow> tests = MockTestStore::loadAll();
    setRowCount(tests.size());
    for (int r = 0; r < tests.size(); ++r) {
        const MockTestStore::TestRow& test = tests.at(r);
        const QBrush brush(r % 2 == 0 ? QColor(239, 244, 250) : QColor(Qt::white));
        for (int c = 0; c < columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setBackground(brush);
            setItem(r, c, item);
        }
        rowIds[r] = test.id;
        item(r, 0)->setText(QString::number(r + 1));
        item(r, 0)->setTextAlignment(Qt::AlignCenter);
        item(r, 1)->setText(test.name);

        auto* progress = new QProgressBar;
        progress->setRange(0, MockTestLayout::FinishedPage);
        // QProgressBar ignores a value outside its range, so a stored page is bounded first: -1
        // shows as an empty bar, one past FinishedPage as a full one.
        progress->setValue(qBound(0, test.lastSession, MockTestLayout::FinishedPage));
        setCellWidget(r, 2, progress);

        const MockTestLayout::Progress state = MockTestLayout::progressOf(test);
        if (state == MockTestLayout::Progress::Finished)
            setCellWidget(r, 3,
                          rowButton(QStringLiteral("button_report"), QStringLiteral("查看报告"),
                                    QStringLiteral(":/ui/ui/button_report.png"), r,
                                    &MockTestInfo::actionResult));
        else
            setCellWidget(
                r, 3,
                rowButton(QStringLiteral("button_begin"),
                          state == MockTestLayout::Progress::NotStarted ? QStringLiteral("开始测试")
                                                                        : QStringLiteral("继续测试"),
                          QStringLiteral(":/ui/ui/button_start.png"), r, &MockTestInfo::actionBegin));
        // A test not started has nothing to clear, so its last column stays empty.
        if (state != MockTestLayout::Progress::NotStarted)
            setCellWidget(r, 4,
                          rowButton(QStringLiteral("button_redo"), QStringLiteral("重新测试"),
                                    QStringLiteral(":/ui/ui/button_restart.png"), r,
                                    &MockTestInfo::actionRedo));
    }
}

int MockTestInfo::senderTestId() const {
    // sender() is set only while a slot runs for a signal; a direct call finds no button and
    // yields 0.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return 0;
    return testIdOfRow(button->property(rowProperty).toInt());
}

void MockTestInfo::actionBegin() {
    if (const int id = senderTestId())
        emit setCurrentId(id);
}

void MockTestInfo::actionResult() {
    if (const int id = senderTestId())
        emit setResultId(id);
}

void MockTestInfo::actionRedo() {
    // A call that no button made ends here, before the student is asked anything.
    if (!qobject_cast<QPushButton*>(sender()))
        return;
    if (!MessageBox::confirm(nullptr,
                             QStringLiteral("请确定要重新测试这套题吗？\n\n"
                                            "（注意：选择YES，清空上一次的做题记录，重新开始测试）")))
        return;
    // Taken before initData() replaces the buttons and row ids, so the signal at the end still
    // names the test that was clicked.
    const int id = senderTestId();
    if (!id)
        return;
    MockTestStore::redo(id);
    // The list shows the test as not started even when no timing mode is chosen next.
    initData();
    emit setCurrentId(id);
}

void MockTestInfo::resizeEvent(QResizeEvent* event) {
    // The event carries the viewport's new width, so a visible vertical scroll bar is already left
    // out of what the columns share.
    const QVector<int> widths = MockTestLayout::listColumnWidths(event->size().width());
    for (int c = 0; c < widths.size(); ++c)
        setColumnWidth(c, widths.at(c));
    QTableWidget::resizeEvent(event);
}
