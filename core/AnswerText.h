#pragma once

#include "Common.h"

#include <QStringList>
#include <QVector>

// The answer texts of the question views and the texts their answer panels show.
namespace AnswerText {

// Choices, blanks or options a question shows: in order, up to the first empty one, at most eight.
QStringList shownOptions(const Question& question);
QChar letterOf(int index);
// A stored choice answer chooses an option when it holds its letter anywhere.
bool choosesOption(const QString& stored, int index);
// The letters of the chosen options, in option order, joined by ";".
QString joinLetters(const QVector<bool>& chosen);
// One part per blank (empty: no choice), joined by ";", without ";" at the end.
QString joinBlanks(const QStringList& parts);
// The caption of a text-completion choice: long choices get one line break.
QString choiceCaption(const QString& choice);
// A stored typed answer as the entry box shows it.
QString typedDisplay(const QString& stored);

struct PanelTexts {
    QString correct;
    QString yours;
};
// For typed entries: an answer accepted by one of the "|" separated alternatives (a number
// by value) is shown as the correct one.
PanelTexts acceptedAlternatives(const QString& typeCode, const QString& key, const QString& stored);

int wordCount(const QString& text);

} // namespace AnswerText
