/*
 * Builds and wires the widgets that question pages share: passage columns, option rows, entry
 * boxes, scroll areas and answer panels. A choice page runs from the stored question through
 * option rows and a button group into a filled scroll area; the ids in that group are option
 * indexes, which later turn the checked buttons back into answer letters. A typed page fills its
 * area the same way but starts from an edit box. Nothing is remembered here between calls except
 * one constant style sheet, so lasting state sits in the widgets and in the question record.
 */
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
#include <QMouseEvent>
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

// A failed load comes back as ordinary passage text with an empty heading, so callers show it the
// usual way and need no error path of their own.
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
    // The words keep off the band's edges, as the passage's own keep off its pane's.
    banner->setContentsMargins(BannerMargin, BannerMargin / 2, BannerMargin, BannerMargin / 2);
    return row.text;
}

namespace {
// A passage that holds a figure or a table is the data of a set of questions.
bool isDataPassage(const QString& text) {
    // Only the start of each tag is matched, so attributes after it do not matter, and upper-case
    // markup counts too.
    return text.contains(QLatin1String("<img"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("<table"), Qt::CaseInsensitive);
}

QFont dataPassageFont() {
    return QFont(QStringLiteral("Calibri"), 18);
}

// Every view of a data set splits alike, so the chart stays where the eye left it.
void splitForData(QBoxLayout* split) {
    split->setContentsMargins(0, 0, 0, 0);
    split->setSpacing(6);
    // Stretch is set by position, so the passage column and the question area must both be in the
    // layout by now.
    split->setStretch(0, 1);
    split->setStretch(1, 1);
}
} // namespace

void showPassage(const Question& question, QLabel* banner, QTextBrowser* browser, QBoxLayout* split,
                 bool framed) {
    const QString text = showPassageBanner(question, banner);
    const bool data = isDataPassage(text);
    if (framed && !data)
        browser->setHtml(formatPassageHtml(text));
    else
        browser->setText(text);
    // A null split is allowed and leaves the page's proportions to the caller; the font and margin
    // of a data passage are still applied below.
    if (data && split)
        splitForData(split);
    // The passage of a data set reads alike in every view of the set.
    if (data) {
        browser->setFont(dataPassageFont());
        browser->document()->setDocumentMargin(BannerMargin);
    }
    PictureFit::keepFitted(browser);
}

void showDataPassageBeside(const Question& question, QWidget* host, QScrollArea* area) {
    // The cast gives null for a missing layout or one that is not a box, and indexOf gives -1 when
    // the area is not held directly. These cases return before any widget is made, so the page
    // stays untouched.
    auto* holder = host ? qobject_cast<QBoxLayout*>(host->layout()) : nullptr;
    if (question.passageId == 0 || !holder || holder->indexOf(area) < 0)
        return;
    auto* banner = new QLabel;
    banner->setObjectName(QStringLiteral("p_tip"));
    banner->setFont(QFont(QStringLiteral("Calibri"), 14));
    banner->setStyleSheet(QStringLiteral("background-color:#000080;color:white;"));
    banner->setWordWrap(true);
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("text_question"));
    browser->setStyleSheet(QStringLiteral("color:black;"));
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(banner);
    column->addWidget(browser);
    auto* split = new QHBoxLayout;
    // The position is read before the area leaves the layout, since afterwards indexOf could no
    // longer find it. The split then goes between the same neighbours.
    const int at = holder->indexOf(area);
    // This takes the area out of the layout without deleting it, so it can join the split below.
    holder->removeWidget(area);
    holder->setContentsMargins(0, 0, 0, 0);
    split->addLayout(column);
    split->addWidget(area);
    // The banner and browser were made without a parent; joining the host's layout makes them its
    // children, and it deletes them with itself.
    holder->insertLayout(at, split);
    showPassage(question, banner, browser, split, false);
    // showPassage splits evenly only for a figure or a table, so this call gives a plain passage
    // the same halves.
    splitForData(split);
    // Made after the view's bars were styled.
    showScrollBarsPlainly(browser);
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
    // The exact rule text marks a view that is already styled, so a second call does not append
    // the rules again.
    if (sheet.contains(bars))
        return;
    // A sheet of bare declarations is read as one rule for every widget; beside rules it needs its selector.
    if (!sheet.contains(QLatin1Char('{')) && !sheet.trimmed().isEmpty())
        sheet = QStringLiteral("*{%1}").arg(sheet);
    // A sheet of "color:black;" leaves here as "*{color:black;}" followed by the bar rules, and an
    // empty sheet becomes the bar rules alone.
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

namespace {
// Presses on the text count as presses on the button: released over the text, they click it.
class TextChooses : public QObject {
public:
    // The filter is a child of the text and is deleted with it, but it holds a bare pointer to the
    // button, so the button must live as long as the text can receive clicks.
    TextChooses(QAbstractButton* button, QWidget* text) : QObject(text), button(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* text = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends the second press of a quick pair as a double click. Without this case its
        // release would find nothing pressed, and a check box clicked twice would change only
        // once.
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                return false;
            pressed = true;
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !pressed)
                return false;
            // Cleared before the place of the release is checked, so dragging off the text and
            // letting go there cancels the choice.
            pressed = false;
            if (text->rect().contains(mouse->pos()) && button->isEnabled()) {
                // click() does not move the keyboard focus as a real mouse press would, so the
                // focus is set by hand where the button's policy takes it on a click.
                if (button->focusPolicy() & Qt::ClickFocus)
                    button->setFocus(Qt::MouseFocusReason);
                button->click();
            }
            return true;
        }
        default:
            return false;
        }
    }

private:
    QAbstractButton* button;
    bool pressed = false;
};
} // namespace

void chooseByText(QAbstractButton* button, QWidget* text) {
    button->setCursor(Qt::PointingHandCursor);
    if (!text)
        return;
    text->setCursor(Qt::PointingHandCursor);
    text->installEventFilter(new TextChooses(button, text));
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
        chooseByText(button, label);
        button->setChecked(AnswerText::choosesOption(question.q_y_ans, i));
        // The id is the option's index, which choiceAnswer relies on to find the letter.
        group->addButton(button, i);
    }
    // idClicked comes from clicks and not from setChecked, so restoring the stored choice above
    // reports no change. A click on the text does report one, as it goes through click(). An owner
    // that is not a BaseView gets the group without this connection.
    if (auto* view = qobject_cast<BaseView*>(owner))
        QObject::connect(group, &QButtonGroup::idClicked, view, &BaseView::answerChanged);
    form->setSpacing(style.spacing);
    return group;
}

QString choiceAnswer(const QButtonGroup* group) {
    if (group->exclusive()) {
        // checkedId is -1 while no button is chosen, which gives the empty answer.
        const int id = group->checkedId();
        return id < 0 ? QString() : QString(AnswerText::letterOf(id));
    }
    // The group lists its buttons in the order they were added, so flag i belongs to option i: the
    // first and third of four chosen give true, false, true, false.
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

// Both output pointers are written without a check and must not be null. The group belongs to the
// owner, while the panel lives in the area's content and goes when that is replaced.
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

// The stem is inserted as markup, so its own tags take effect and a literal "<" has to be escaped
// in the stored text.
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
    // textEdited fires for the user's edits and not for setText, so filling in the stored answer
    // below reports no change.
    QObject::connect(edit, &QLineEdit::textEdited, view, &BaseView::answerChanged);
    edit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    edit->setMinimumWidth(100);
    edit->setFont(questionFont());
    // buildEntryPage reads this same field for its panel, so the edit box has to be made first if
    // both are to work from the same text.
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

namespace {
// A form of wrapped option texts asks, as its least height, for the height they take wrapped
// at their longest word; the pane sized its content to that and scrolled over empty space.
// Wrapped content takes the height it needs at the pane's width instead.
class AreaContent : public QWidget {
public:
    QSize minimumSizeHint() const override {
        QSize least = QWidget::minimumSizeHint();
        // A layout whose height does not depend on its width keeps its ordinary least height.
        if (layout() && layout()->hasHeightForWidth())
            least.setHeight(0);
        return least;
    }
    // Measured at the width a shown bar leaves, texts that fit the whole pane kept the bar.
    int heightForWidth(int width) const override {
        const int needed = QWidget::heightForWidth(width);
        // Inside a scroll area the parent is the viewport and the grandparent the area itself.
        // Before the content is placed there, the plain height is returned.
        auto* area =
            parentWidget() ? qobject_cast<QAbstractScrollArea*>(parentWidget()->parentWidget()) : nullptr;
        if (!area || needed < 0)
            return needed;
        // Say the pane offers 400 by 600 without bars and a shown bar leaves a width of 386. Texts
        // needing 620 at 386 but 590 at 400 report 590, and the bar can go; reporting 620 would
        // keep a bar needed only for the width it takes itself.
        const QSize room = area->maximumViewportSize();
        if (width < room.width()) {
            const int whole = QWidget::heightForWidth(room.width());
            if (whole <= room.height())
                return whole;
        }
        return needed;
    }
};
} // namespace

QWidget* newAreaContent() {
    return new AreaContent;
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
    QWidget* content = newAreaContent();
    auto* column = new QVBoxLayout(content);
    if (box.centred) {
        auto* row = new QHBoxLayout;
        // Of 800 px the box gets about 600 and each side about 100, spacing and least sizes aside.
        row->addStretch(1);
        row->addWidget(frame, 6);
        row->addStretch(1);
        column->addLayout(row);
    } else {
        column->addWidget(frame);
    }
    column->addWidget(answerView);
    // Takes up spare height below the panel, so that it does not open a gap between the box and
    // the panel.
    column->addStretch();
    answerView->hide();
    // The layout is filled before this call, as QScrollArea expects. The area takes ownership of
    // the content and deletes the widget it held before, so pointers into an earlier page become
    // invalid.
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
            // The end is one past the last character. A link at 10 in fragments of 5 and 3
            // characters is first 10 to 15, then stretched to 18. Only the last link is compared,
            // so neighbouring sentences need different targets to stay apart.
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
