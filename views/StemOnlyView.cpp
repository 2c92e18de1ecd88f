/*
 * Shows the question text alone in the scrollable area, built anew on each setQuestion call; no
 * question is kept.
 */
#include "StemOnlyView.h"

#include "ViewParts.h"
#include "ui_StemOnlyView.h"

#include <QLabel>
#include <QVBoxLayout>

StemOnlyView::StemOnlyView(QWidget* parent) : BaseView(parent), ui(new Ui::StemOnlyView) {
    ui->setupUi(this);
}

StemOnlyView::~StemOnlyView() = default;

void StemOnlyView::setQuestion(Question question) {
    QWidget* content = ViewParts::newAreaContent();
    auto* column = new QVBoxLayout(content);
    column->addWidget(ViewParts::newTextLabel(question.stem, Qt::AutoText, true));
    // Takes up the spare height, so a short stem stays at the top.
    column->addStretch();
    ui->select_area->setWidget(content);
}

QString StemOnlyView::getAnswer() {
    return QString();
}
