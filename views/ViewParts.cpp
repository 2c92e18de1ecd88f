#include "ViewParts.h"

#include "AnswerView.h"
#include "BaseView.h"
#include "PassageStore.h"
#include "PictureFit.h"
#include "WidgetCommon.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QVariant>
#include <QtMath>

namespace ViewParts {

namespace {
QFont questionFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(18);
    return font;
}
} // namespace

PassageRow fetchPassage(int passageId) {
    const PassageStore::Passage passage = PassageStore::load(passageId);
    // A passage that cannot be read says so where the student looks for it.
    if (!passage.ok)
        return {QStringLiteral("The passage could not be read from the question bank: %1").arg(passage.error),
                QString()};
    return {passage.text, passage.heading};
}

QString bannerText(const Question& question, const QString& passageHeading) {
    return question.passageHeading.isEmpty() ? passageHeading : question.passageHeading;
}

QString showPassageBanner(const Question& question, QLabel* banner) {
    const PassageRow row = fetchPassage(question.passageId);
    banner->setText(bannerText(question, row.heading));
    return row.text;
}

void showPassage(const Question& question, QLabel* banner, QTextBrowser* browser, bool framed) {
    const QString text = showPassageBanner(question, banner);
    if (framed)
        browser->setHtml(formatPassageHtml(text));
    else
        browser->setText(text);
    PictureFit::keepFitted(browser);
}

void showDataPassageAbove(const Question& question, QScrollArea* area) {
    auto* column = area->widget() ? qobject_cast<QVBoxLayout*>(area->widget()->layout()) : nullptr;
    if (question.passageId == 0 || !column)
        return;
    auto* banner = new QLabel;
    banner->setObjectName(QStringLiteral("p_tip"));
    banner->setFont(QFont(QStringLiteral("Calibri"), 14));
    banner->setStyleSheet(QStringLiteral("background-color:#000080;color:white;"));
    banner->setWordWrap(true);
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("text_question"));
    browser->setFont(QFont(QStringLiteral("Calibri"), 18));
    browser->setStyleSheet(QStringLiteral("color:black;"));
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showPassage(question, banner, browser, false);
    // The page scrolls as a whole, so the passage takes the height of its text at every width.
    const auto fitHeight = [browser](const QSizeF& size) {
        browser->setFixedHeight(qCeil(size.height()) + 2 * browser->frameWidth());
    };
    QObject::connect(browser->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     browser, fitHeight);
    fitHeight(browser->document()->size());
    column->insertWidget(0, banner);
    column->insertWidget(1, browser);
}

void showScrollBarsPlainly(QWidget* view) {
    static const QString bars = QStringLiteral(
        "QScrollBar:vertical{width:14px;background:#e4e4e4;border:none;margin:0;}"
        "QScrollBar:horizontal{height:14px;background:#e4e4e4;border:none;margin:0;}"
        "QScrollBar::handle{background:#6e6e6e;border-radius:4px;margin:2px;}"
        "QScrollBar::handle:hover,QScrollBar::handle:pressed{background:#3f3f3f;}"
        "QScrollBar::handle:vertical{min-height:40px;}QScrollBar::handle:horizontal{min-width:40px;}"
        "QScrollBar::add-line,QScrollBar::sub-line{width:0;height:0;border:none;}"
        "QScrollBar::add-page,QScrollBar::sub-page{background:none;}");
    QString sheet = view->styleSheet();
    if (sheet.contains(bars))
        return;
    // A sheet of bare declarations is read as one rule for every widget; beside rules it needs its selector.
    if (!sheet.contains(QLatin1Char('{')) && !sheet.trimmed().isEmpty())
        sheet = QStringLiteral("*{%1}").arg(sheet);
    view->setStyleSheet(sheet + bars);
    // A bar already polished inside a shown, styled page ignores rules from above it.
    for (QScrollBar* bar : view->findChildren<QScrollBar*>())
        bar->setStyleSheet(bars);
}

QLabel* newTextLabel(const QString& text, Qt::TextFormat format, bool wordWrap) {
    auto* label = new QLabel;
    label->setTextFormat(format);
    label->setWordWrap(wordWrap);
    label->setFont(questionFont());
    label->setText(text);
    return label;
}

QButtonGroup* addOptionRows(QFormLayout* form, const Question& question, const OptionRows& style,
                            QObject* owner) {
    auto* group = new QButtonGroup(owner);
    group->setExclusive(!style.checkBoxes);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    if (style.indented) {
        form->setFormAlignment(Qt::AlignVCenter);
        form->setContentsMargins(40, 0, 0, 0);
    }
    const QStringList options = AnswerText::shownOptions(question);
    for (int i = 0; i < options.size(); ++i) {
        QAbstractButton* button = nullptr;
        if (style.checkBoxes) {
            button = new QCheckBox;
            button->setStyleSheet(checkBoxStyleSheet());
        } else {
            button = new QRadioButton;
            button->setStyleSheet(radioButtonStyleSheet());
        }
        QLabel* label = newTextLabel(options.at(i), style.format, style.wordWrap);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        label->adjustSize();
        form->addRow(button, label);
        button->setChecked(AnswerText::choosesOption(question.q_y_ans, i));
        group->addButton(button, i);
    }
    if (auto* view = qobject_cast<BaseView*>(owner))
        QObject::connect(group, &QButtonGroup::idClicked, view, &BaseView::answerChanged);
    form->setSpacing(style.spacing);
    return group;
}

QString choiceAnswer(const QButtonGroup* group) {
    if (group->exclusive()) {
        const int id = group->checkedId();
        return id < 0 ? QString() : QString(AnswerText::letterOf(id));
    }
    QVector<bool> chosen;
    for (const QAbstractButton* button : group->buttons())
        chosen << button->isChecked();
    return AnswerText::joinLetters(chosen);
}

ChoicePage centredChoicePage(bool checkBoxes) {
    ChoicePage page;
    page.rows.checkBoxes = checkBoxes;
    page.rows.indented = true;
    page.rowsCentred = true;
    page.box.centred = true;
    return page;
}

ChoicePage quantityChoicePage(bool checkBoxes) {
    ChoicePage page = centredChoicePage(checkBoxes);
    // A long option wraps across the box: unwrapped it pushed a narrow page sideways, and
    // between stretches it wrapped into a narrow column cut at its foot.
    page.rowsCentred = false;
    page.rows.format = Qt::RichText;
    page.box.vertical = QSizePolicy::Expanding;
    return page;
}

void buildChoicePage(QScrollArea* area, const Question& question, QLabel* stem, const ChoicePage& page,
                     QObject* owner, QButtonGroup** group, AnswerView** panel) {
    auto* options = new QFormLayout;
    *group = addOptionRows(options, question, page.rows, owner);
    QLayout* placed = options;
    if (page.rowsCentred) {
        auto* row = new QHBoxLayout;
        row->addStretch(0);
        row->addLayout(options);
        row->addStretch(0);
        placed = row;
    }
    *panel = fillQuestionArea(area, stem, placed, page.box, storedPanelTexts(question), question.explanation);
}

QLabel* newCentredStem(const Question& question) {
    return newTextLabel(QStringLiteral("<body align=\"center\">") + question.stem + QStringLiteral("</body>"),
                        Qt::RichText, true);
}

AnswerView* newAnswerPanel(const AnswerText::PanelTexts& panel, const QString& explanation) {
    auto* view = new AnswerView;
    view->showResult(panel.correct, panel.yours, explanation);
    return view;
}

void showPanel(AnswerView* panel, bool show) {
    if (panel)
        panel->setVisible(show);
}

QLineEdit* newAnswerEdit(Question& question, BaseView* view) {
    auto* edit = new QLineEdit;
    QObject::connect(edit, &QLineEdit::textEdited, view, &BaseView::answerChanged);
    edit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    edit->setMinimumWidth(100);
    edit->setFont(questionFont());
    question.q_y_ans = AnswerText::typedDisplay(question.q_y_ans);
    edit->setText(question.q_y_ans);
    return edit;
}

AnswerView* buildEntryPage(QScrollArea* area, const Question& question, QLabel* stem, QLayout* entryRow,
                           const QuestionBox& box) {
    return fillQuestionArea(
        area, stem, entryRow, box,
        AnswerText::acceptedAlternatives(question.typeCode, question.q_ans, question.q_y_ans),
        question.explanation);
}

AnswerText::PanelTexts storedPanelTexts(const Question& question) {
    return {question.q_ans, question.q_y_ans};
}

AnswerView* fillQuestionArea(QScrollArea* area, QLabel* label, QLayout* controls, const QuestionBox& box,
                             const AnswerText::PanelTexts& panel, const QString& explanation) {
    auto* frame = new QFrame;
    frame->setSizePolicy(QSizePolicy::Expanding, box.vertical);
    auto* boxLayout = new QVBoxLayout(frame);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    boxLayout->addWidget(label);
    boxLayout->addSpacing(box.gap);
    boxLayout->addLayout(controls);

    AnswerView* answerView = newAnswerPanel(panel, explanation);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    if (box.centred) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(frame, 6);
        row->addStretch(1);
        column->addLayout(row);
    } else {
        column->addWidget(frame);
    }
    column->addWidget(answerView);
    column->addStretch();
    answerView->hide();
    area->setWidget(content);
    return answerView;
}

QVector<SentenceLinks::Link> sentenceLinksIn(const QTextDocument* document) {
    QVector<SentenceLinks::Link> links;
    for (QTextBlock block = document->begin(); block != document->end(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            const QString target = fragment.charFormat().anchorHref();
            const int end = fragment.position() + fragment.length();
            // Markup inside a sentence splits its link into several fragments.
            if (!links.isEmpty() && links.last().href == target)
                links.last().range.end = end;
            else
                links << SentenceLinks::Link{target, {fragment.position(), end}};
        }
    }
    return links;
}

} // namespace ViewParts
