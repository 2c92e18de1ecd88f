#include "QuestionTypeInfo.h"

#include "TableButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QSqlQuery>
#include <QVariant>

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
    // By name: the flag columns do not stand at the same place in every bank.
    QSqlQuery query;
    query.exec(QStringLiteral("SELECT question_type_name, group_1, group_2, group_3, group_4, group_5 "
                              "FROM QUESTION_TYPE_INFO"));
    for (int r = 0; r < TypeRows; ++r) {
        setRowHeight(r, 60);
        const bool found = query.next();
        auto* name = new QTableWidgetItem(found ? query.value(0).toString() : QString());
        if (r % 2 == 0) {
            name->setBackground(stripe);
            auto* empty = new QTableWidgetItem;
            empty->setBackground(stripe);
            setItem(r, 1, empty);
        }
        setItem(r, 0, name);

        auto* cell = new QWidget;
        auto* row = new QHBoxLayout(cell);
        row->setSpacing(1);
        row->setContentsMargins(0, 0, 0, 0);
        for (int n = 1; n <= Groups; ++n) {
            // Only "0" is not done; a missing flag reads as done.
            const bool done = !found || query.value(n).toString() != QLatin1String("0");
            auto* button = new QPushButton(done ? QStringLiteral(" 已完成 \n点击重做")
                                                : QStringLiteral("Group %1").arg(n));
            button->setFlat(true);
            button->setIcon(QIcon(QStringLiteral(":/ui/ui/button_group.png")));
            button->setToolTip(QString::number(n));
            connect(button, &QPushButton::clicked, this, &QuestionTypeInfo::actionBegin);
            row->addWidget(button);
        }
        setCellWidget(r, 1, cell);
    }
    query.finish();
}

void QuestionTypeInfo::actionBegin() {
    // The button lies inside its row's container, so its own corner finds the row.
    const int row = TableButtons::rowOfSender(this, sender());
    if (row < 0)
        return;
    emit setCurrentId(row + 1, static_cast<QPushButton*>(sender())->toolTip().toInt());
}

void QuestionTypeInfo::resizeEvent(QResizeEvent* event) {
    const int w = width();
    setColumnWidth(0, int(w * 0.2));
    setColumnWidth(1, int(w * 0.8));
    QTableWidget::resizeEvent(event);
}
