#include "ReportFrame.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QVariant>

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

void fitScoreBlock(QWidget* block, int width) {
    const QList<QLabel*> labels = block->findChildren<QLabel*>();
    const char* const designed = "designedPointSize";
    const auto scaleTo = [&](double scale) {
        for (QLabel* label : labels) {
            if (!label->property(designed).isValid())
                label->setProperty(designed, label->font().pointSizeF());
            QFont font = label->font();
            font.setPointSizeF(label->property(designed).toDouble() * scale);
            if (font != label->font())
                label->setFont(font);
        }
        // The layouts keep the sizes of the fonts before: ask them afresh.
        for (QLayout* layout : block->findChildren<QLayout*>())
            layout->invalidate();
        // The blocks at their size, their spacing and margins; the spacers beside them may vanish.
        QLayout* row = block->layout();
        const QMargins margins = row->contentsMargins();
        int needed = margins.left() + margins.right() + row->spacing() * (row->count() - 1);
        for (int i = 0; i < row->count(); ++i) {
            if (QWidget* part = row->itemAt(i)->widget())
                needed += part->sizeHint().width();
        }
        return needed;
    };
    // Margins and spacings do not shrink with the text, so a few steps find the size.
    double scale = 1.0;
    for (int needed = scaleTo(scale); needed > width && scale > 2.0 / 3.0; needed = scaleTo(scale))
        scale = qMax(2.0 / 3.0, qMin(scale * width / needed, scale - 0.02));
}

void showCategoryLines(QLabel* const (&labels)[CategoryCount], const ScoreReport& report) {
    for (int i = 0; i < CategoryCount; ++i)
        labels[i]->setText(report.categoryLine(QuestionCategory(i)));
}

} // namespace ReportFrame
