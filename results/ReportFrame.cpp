#include "ReportFrame.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStackedWidget>

namespace ReportFrame {

void placeContentBox(QWidget* box, QSize page) {
    const int w = page.width();
    const int h = page.height();
    if (w > 0 && double(h) / w > 0.6) {
        box->setGeometry(0, 0, w, h);
        return;
    }
    const double width = h * 5.0 / 3.0;
    box->setGeometry(int((w - width) * 0.5), 0, int(width), h);
}

void appendInnerStack(QVBoxLayout* layout, QStackedWidget* stack) {
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    row->addWidget(stack);
    row->addSpacing(20);
    layout->addSpacing(20);
    layout->addLayout(row);
    layout->addSpacing(20);
}

void addCounts(int* sum, const int* counts) {
    for (int i = 0; i < CategoryCount; ++i)
        sum[i] += counts[i];
}

void showCategoryLines(QLabel* const (&labels)[CategoryCount], const int* correct, const int* total) {
    for (int i = 0; i < CategoryCount; ++i)
        labels[i]->setText(scoreLine(correct[i], total[i]));
}

} // namespace ReportFrame
