#pragma once

#include "AnswerText.h"
#include "Common.h"
#include "SentenceLinks.h"

#include <QSizePolicy>
#include <QString>

class AnswerView;
class QAbstractButton;
class BaseView;
class QBoxLayout;
class QButtonGroup;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class QTextBrowser;
class QTextDocument;
class QWidget;

// The pieces the question views build their pages from.
namespace ViewParts {

struct PassageRow {
    QString text;
    QString heading;
};
// The question's passage row; empty texts when there is none.
PassageRow fetchPassage(int passageId);
// The banner above the passage: the question's own heading first, else the passage's.
QString bannerText(const Question& question, const QString& passageHeading);
// Room between the banner's edges and its words; a data passage keeps as much around its own.
constexpr int BannerMargin = 8;
// Fetches the passage, shows its banner and returns its text for the view to show.
QString showPassageBanner(const Question& question, QLabel* banner);
// Shows the banner and the passage, in the passage frame or as stored (rich text when it
// looks like markup), its pictures and tables fitted to the browser's width. A data
// passage is shown as stored, and `split` (passage column first) gets the split that every
// view of a data set shares.
void showPassage(const Question& question, QLabel* banner, QTextBrowser* browser, QBoxLayout* split,
                 bool framed = true);
// For a question with a data passage: a passage column beside the area, in `host`'s layout
// that holds the area, split as every view of a data set; nothing without one.
void showDataPassageBeside(const Question& question, QWidget* host, QScrollArea* area);

// Gives the view's scroll bars a width and a handle a student sees and can grab.
void showScrollBarsPlainly(QWidget* view);

QLabel* newTextLabel(const QString& text, Qt::TextFormat format, bool wordWrap);

// A click on the option's text (when given) chooses it exactly as a click on its button
// does, and the pointer shows that both choose.
void chooseByText(QAbstractButton* button, QWidget* text);

struct OptionRows {
    bool checkBoxes = false;
    bool wordWrap = true;
    Qt::TextFormat format = Qt::AutoText;
    int spacing = 20;
    // Vertically centred, 40 px in from the left.
    bool indented = false;
};
// One row per shown option, the button starting as the stored answer chooses it. The
// group, owned by `owner`, numbers the buttons by option index; check boxes do not
// exclude each other.
QButtonGroup* addOptionRows(QFormLayout* form, const Question& question, const OptionRows& style,
                            QObject* owner);
// One letter for a group whose buttons exclude each other, else the chosen letters;
// "" before the group exists.
QString choiceAnswer(const QButtonGroup* group);
// Shows or hides a panel that may not exist yet.
void showPanel(AnswerView* panel, bool show);

struct QuestionBox {
    QSizePolicy::Policy vertical = QSizePolicy::Minimum;
    int gap = 30;
    // Between stretches 1 : 6 : 1 instead of the full width.
    bool centred = false;
};
// The widget a question's scroll area shows: wrapped, it is as high as its texts need at
// the area's width.
QWidget* newAreaContent();
// Fills the scroll area: the box with the label, the gap and the controls, below it the
// hidden answer panel made from `panel`, and a stretch. Returns the panel.
AnswerView* fillQuestionArea(QScrollArea* area, QLabel* label, QLayout* controls, const QuestionBox& box,
                             const AnswerText::PanelTexts& panel, const QString& explanation);

struct ChoicePage {
    OptionRows rows;
    // The options between two stretches of a row.
    bool rowsCentred = false;
    QuestionBox box;
};
// The options indented between stretches in a box centred 1 : 6 : 1.
ChoicePage centredChoicePage(bool checkBoxes);
// As the centred page, with rich-text options across the box, in a box that grows.
ChoicePage quantityChoicePage(bool checkBoxes);
// The question part of an option view: the stem label, the option rows and the panel of
// the stored answer.
void buildChoicePage(QScrollArea* area, const Question& question, QLabel* stem, const ChoicePage& page,
                     QObject* owner, QButtonGroup** group, AnswerView** panel);
// The stem as centred rich text.
QLabel* newCentredStem(const Question& question);
AnswerView* newAnswerPanel(const AnswerText::PanelTexts& panel, const QString& explanation);
// The entry box of a typed answer, starting with the stored answer as it is shown,
// which also becomes the record's stored answer for the panel.
QLineEdit* newAnswerEdit(Question& question, BaseView* view);
// The typed-entry question part: the entry row below the stem, the panel by the
// accepted answers.
AnswerView* buildEntryPage(QScrollArea* area, const Question& question, QLabel* stem, QLayout* entryRow,
                           const QuestionBox& box);
// The answer texts every choice view hands to its panel.
AnswerText::PanelTexts storedPanelTexts(const Question& question);
// The sentence links of a shown document in their order, with the places they really take.
QVector<SentenceLinks::Link> sentenceLinksIn(const QTextDocument* document);

} // namespace ViewParts
