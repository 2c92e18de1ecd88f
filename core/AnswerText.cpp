/*
 * Converts between chosen options, stored answer strings and the texts a question view shows, with
 * letters from A on and ";" as the separator. The functions keep no changing state.
 */
#include "AnswerText.h"

#include "NumericAnswer.h"

#include <QRegularExpression>

namespace AnswerText {

namespace {
const int maxOptions = 8;
const int captionWidth = 26;
} // namespace

QStringList shownOptions(const Question& question) {
    QStringList options;
    // A gap ends the list: with options 1, 2 and 4 filled, two are returned.
    for (int i = 0; i < maxOptions && !question.options[i].isEmpty(); ++i)
        options << question.options[i];
    return options;
}

QChar letterOf(int index) {
    return QChar(QLatin1Char('A').unicode() + index);
}

bool choosesOption(const QString& stored, int index) {
    return stored.contains(letterOf(index));
}

QString joinLetters(const QVector<bool>& chosen) {
    QStringList letters;
    for (int i = 0; i < chosen.size(); ++i) {
        if (chosen.at(i))
            letters << QString(letterOf(i));
    }
    return letters.join(QLatin1Char(';'));
}

QString joinBlanks(const QStringList& parts) {
    QString answer = parts.join(QLatin1Char(';'));
    // Empty blanks in front keep their place: "", "B", "" gives ";B".
    while (answer.endsWith(QLatin1Char(';')))
        answer.chop(1);
    return answer;
}

QString choiceCaption(const QString& choice) {
    if (choice.size() <= captionWidth)
        return choice;
    // Looks back from index 25, so the first line has at most 26 characters, its space included;
    // the rest is not broken again.
    const int space = choice.lastIndexOf(QLatin1Char(' '), captionWidth - 1);
    // A first word longer than the line is broken where the line ends.
    const int breakAt = space >= 0 ? space + 1 : captionWidth;
    return choice.left(breakAt) + QLatin1Char('\n') + choice.mid(breakAt);
}

QString typedDisplay(const QString& stored) {
    QString shown = stored;
    return shown.replace(QLatin1Char(';'), QStringLiteral("  "));
}

PanelTexts acceptedAlternatives(const QString& typeCode, const QString& key, const QString& stored) {
    const QString yours = stored.trimmed();
    // If "1/2" is accepted for "0.5|1/2", both panels show "1/2"; otherwise the key appears with
    // all its alternatives.
    if (NumericAnswer::isAccepted(typeCode, key, stored))
        return {yours, yours};
    return {key.trimmed(), yours};
}

int wordCount(const QString& text) {
    static const QRegularExpression space(QStringLiteral("(\\s|\\n|\\r)+"));
    return text.split(space, Qt::SkipEmptyParts).size();
}

} // namespace AnswerText
