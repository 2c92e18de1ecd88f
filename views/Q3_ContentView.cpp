/*
 * Builds a text completion page in which each blank is a column of checkable buttons. initContent
 * splits the options into columns, checks the buttons that match the stored answer and places the
 * row of columns with the sentence. Stored parts, columns and blankGroups share one index per
 * blank, and getAnswer walks the groups in that order to put the answer together again.
 */
#include "Q3_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "ui_Q3_ContentView.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The button keeps the choice as written; its caption may carry a line break.
const char choiceTextProperty[] = "choiceText";

// Cells are stacked without spacing, so this sheet leaves out the bottom border: the top border of
// the cell beneath draws that line. A full border here would double it.
const QString cellSheet = QStringLiteral(
    "QPushButton{border-left:1px solid black; border-top:1px solid black;border-right:1px solid black;"
    "background:white ; color:black;padding-top:6px;padding-bottom:6px;}"
    "QPushButton:hover{background:black; color:white;}QPushButton:pressed{background:black; color:white;}"
    "QPushButton:checked{background:black; color:white;}");
// The last cell has no neighbour beneath, so it draws its own bottom edge and closes the column.
const QString lastCellSheet = QStringLiteral(
    "QPushButton{border:1px solid black;background:white ; color:black;padding-top:6px;padding-bottom:6px;}"
    "QPushButton:hover{background:black; color:white;}QPushButton:pressed{background:black; color:white;}"
    "QPushButton:checked{background:black; color:white;}");

QPushButton* newChoiceButton(const QString& choice, bool last) {
    QString caption = AnswerText::choiceCaption(choice);
    // An ampersand is text here, not a shortcut marker.
    auto* button = new QPushButton(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setCheckable(true);
    button->setMaximumWidth(320);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(18);
    button->setFont(font);
    // Takes the untouched choice, not the caption: for "R&D" the caption doubles the ampersand,
    // while the property, and so the answer, keeps "R&D".
    button->setProperty(choiceTextProperty, choice);
    button->setStyleSheet(last ? lastCellSheet : cellSheet);
    return button;
}
} // namespace

Q3_ContentView::Q3_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::Q3_ContentView) {
    ui->setupUi(this);
    ui->text_tips->setAlignment(Qt::AlignCenter);
}

Q3_ContentView::~Q3_ContentView() = default;

void Q3_ContentView::setQuestion(Question question) {
    this->question = question;
    initContent();
}

void Q3_ContentView::initContent() {
    ui->text_tips->setText(question.tips);
    ui->text_tips->setAlignment(Qt::AlignCenter);
    const QStringList blanks = AnswerText::shownOptions(question);
    blankCount = blanks.size();
    // Part j belongs to blank j. The empty case is handled apart because splitting an empty string
    // gives one empty part, not an empty list.
    const QStringList stored =
        question.q_y_ans.isEmpty() ? QStringList() : question.q_y_ans.split(QLatin1Char(';'));

    auto* blankRow = new QHBoxLayout;
    for (int j = 0; j < blankCount; ++j) {
        // A button group is exclusive by default, so a choice unchecks the others in its column; a
        // group per blank keeps the columns independent. The view owns the groups.
        auto* group = new QButtonGroup(this);
        blankGroups << group;
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        column->setContentsMargins(5, 5, 5, 5);
        // A single blank needs no number. Otherwise the letter i is repeated j + 1 times: j = 0
        // gives Blank(i), j = 2 gives Blank(iii).
        if (blankCount != 1) {
            QLabel* header = ViewParts::newTextLabel(QStringLiteral("Blank(") +
                                                         QString(j + 1, QLatin1Char('i')) + QLatin1Char(')'),
                                                     Qt::AutoText, false);
            header->setAlignment(Qt::AlignCenter);
            header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            column->addWidget(header);
        }
        // One option string holds all the choices of a blank: "a;b;c" makes three buttons, and the
        // third gets the closed bottom edge.
        const QStringList choices = blanks.at(j).split(QLatin1Char(';'));
        for (int k = 0; k < choices.size(); ++k) {
            QPushButton* button = newChoiceButton(choices.at(k), k + 1 == choices.size());
            // The size test comes first because the stored answer may have fewer parts than there
            // are blanks, and at(j) must stay in range.
            button->setChecked(j < stored.size() && stored.at(j) == choices.at(k));
            group->addButton(button);
            ViewParts::chooseByText(button, nullptr);
            column->addWidget(button);
        }
        // idClicked reports clicks, not setChecked, so restoring the stored answer above does not
        // count as a change.
        connect(group, &QButtonGroup::idClicked, this, &BaseView::answerChanged);
        // Columns of different heights start level with each other.
        column->addStretch();
        blankRow->addLayout(column);
    }

    // The body tag lets Qt::AutoText recognise rich text even when the stem has no markup of its
    // own.
    QLabel* sentence = ViewParts::newTextLabel(
        QStringLiteral("<body  >") + question.stem + QStringLiteral("</body>"), Qt::AutoText, true);
    ViewParts::QuestionBox box;
    box.centred = true;
    answerView = ViewParts::fillQuestionArea(ui->select_area, sentence, blankRow, box,
                                             ViewParts::storedPanelTexts(question), question.explanation);
}

QString Q3_ContentView::getAnswer() {
    QStringList parts;
    for (const QButtonGroup* group : qAsConst(blankGroups)) {
        const QAbstractButton* chosen = group->checkedButton();
        // A blank without a choice adds an empty part instead of being skipped, so later parts
        // keep their index: with the second of three blanks open, the list is "a", "", "c".
        parts << (chosen ? chosen->property(choiceTextProperty).toString() : QString());
    }
    return AnswerText::joinBlanks(parts);
}

void Q3_ContentView::showAnswer(bool show) {
    ViewParts::showPanel(answerView, show);
}
