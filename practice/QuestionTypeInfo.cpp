/*
 * Shows one row per question type with a button for each group, marked by whether that group is
 * done. The header step sets the row count that initData then fills. A click travels from the
 * button through actionBegin, which works out row and group, to setCurrentId.
 */
#include "QuestionTypeInfo.h"

#include "PracticeStore.h"
#include "TableButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>

QuestionTypeInfo::QuestionTypeInfo(QWidget* parent) : QTableWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    initHeader();
    initData();
}

QuestionTypeInfo::~QuestionTypeInfo() = default;

void QuestionTypeInfo::initHeader() {
    TableButtons::setUpTable(this, {QStringLiteral("Question Type"), QStringLiteral("Group No.")});
    horizontalHeader()->setStretchLastSection(true);
    setRowCount(TypeRows);
}

void QuestionTypeInfo::initData() {
    clearContents();
    const QColor stripe(239, 244, 250);
    const StoreResult<QVector<PracticeStore::GroupRow>> read = PracticeStore::groupRows();
    const QVector<PracticeStore::GroupRow>& stored = read.value;
    for (int r = 0; r < TypeRows; ++r) {
        setRowHeight(r, 60);
        // A missing row shows an empty name and every group done.
        const PracticeStore::GroupRow row = r < stored.size() ? stored.at(r) : PracticeStore::GroupRow();
        auto* name = new QTableWidgetItem(row.name);
        if (r % 2 == 0) {
            name->setBackground(stripe);
            // Column 1 holds a widget rather than text, so an empty item is placed there to carry
            // the stripe colour.
            auto* empty = new QTableWidgetItem;
            empty->setBackground(stripe);
            setItem(r, 1, empty);
        }
        setItem(r, 0, name);
        // Flags that could not be read (the student was told) are shown neither done nor not done.
        if (!read.ok())
            continue;

        auto* cell = new QWidget;
        auto* buttons = new QHBoxLayout(cell);
        buttons->setSpacing(1);
        buttons->setContentsMargins(0, 0, 0, 0);
        for (int n = 1; n <= Groups; ++n) {
            // Only "0" is not done; a missing flag reads as done.
            const bool done = row.flags[n - 1] != QLatin1String("0");
            auto* button = new QPushButton(done ? QStringLiteral(" 已完成 \n点击重做")
                                                : QStringLiteral("Group %1").arg(n));
            button->setFlat(true);
            button->setIcon(QIcon(QStringLiteral(":/ui/ui/button_group.png")));
            // The tooltip is also the data actionBegin reads back as the group number, so changing
            // its text changes what is emitted.
            button->setToolTip(QString::number(n));
            connect(button, &QPushButton::clicked, this, &QuestionTypeInfo::actionBegin);
            buttons->addWidget(button);
        }
        setCellWidget(r, 1, cell);
    }
}

void QuestionTypeInfo::actionBegin() {
    // The button lies inside its row's container, so its own corner finds the row.
    const int row = TableButtons::rowOfSender(this, sender());
    if (row < 0)
        return;
    // Rows count from 0 and the emitted type from 1: group 3 in the top row gives setCurrentId(1,
    // 3).
    emit setCurrentId(row + 1, static_cast<QPushButton*>(sender())->toolTip().toInt());
}

void QuestionTypeInfo::resizeEvent(QResizeEvent* event) {
    const int w = width();
    // The fractions are cut off: a width of 1003 gives 200 and 802, and the stretched last column
    // takes up the remainder.
    setColumnWidth(0, int(w * 0.2));
    setColumnWidth(1, int(w * 0.8));
    QTableWidget::resizeEvent(event);
}
