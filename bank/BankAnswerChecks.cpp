/*
 * Checks one question's answer against the rule of its type code and rewrites the answer in a
 * normal form. The shape is checked first, then the answer by its kind, and last the 'check'
 * expression is compared with it. A step returns false when the later ones could not work with the
 * answer; a lesser fault is reported and the checks go on. The order matters, because the later
 * steps index options and answer parts whose number the earlier ones have established.
 */
#include "BankSource.h"

#include "CheckExpression.h"

#include <QRegularExpression>
#include <QSet>

using namespace BankRules;

void BankSource::checkAnswer(Entry& e) {
    Question& q = e.question;
    if (q.typeCode.isEmpty())
        return;
    const TypeRule rule = ruleOf(q.typeCode);
    if (!rule.valid) {
        questionError(e, QStringLiteral("type"), QStringLiteral("unknown type code %1").arg(q.typeCode));
        return;
    }
    // Counting stops at the first empty option, so A, B and D without a C count as 2.
    int options = 0;
    while (options < 8 && !q.options[options].isEmpty())
        ++options;
    // A comparison question may leave its options out. They are filled in before checkShape, which
    // judges the count.
    if (isComparison(q.typeCode) && options == 0) {
        for (const QString& option : comparisonOptions())
            q.options[options++] = option;
    }
    if (!checkShape(e, rule, options))
        return;

    // Taken after checkShape, so a fault reported there that did not end the checks, such as a
    // missing stem, does not hold back the 'check' expression below.
    const int errorsBefore = errorList.size();
    bool checked = true;
    switch (rule.kind) {
    case Kind::Essay:
        break;
    case Kind::Several:
    case Kind::One:
        checked = checkLetters(e, rule, options);
        break;
    case Kind::Completion:
        checked = checkCompletion(e, options);
        break;
    case Kind::Select:
        // With a passage name that is not in the index there are no sentences to compare with, and
        // the answer is just trimmed.
        if (passageIndex.contains(e.passage))
            checkSelectInPassage(e, passages.at(passageIndex.value(e.passage)));
        q.q_ans = q.q_ans.trimmed();
        break;
    case Kind::Typed:
    case Kind::Numeric:
        checked = checkAccepted(e, rule);
        break;
    }
    if (!checked)
        return;
    if (rule.kind == Kind::Numeric && e.check.trimmed().isEmpty()) {
        // A typed number cannot be seen to be right from its options, so it is always worked out.
        questionError(e, QString(), QStringLiteral("a numeric-entry question needs a 'check' expression"));
        return;
    }
    // The expression is compared only if the kind's own check added no errors. For a single-choice
    // question the letter is turned into the option's text: 'C' is index 2, so q.options[2] is
    // compared. The index is in range because checkLetters has accepted the letter. Other answers
    // are split into their '|' alternatives.
    if (!e.check.isEmpty() && errorList.size() == errorsBefore)
        checkNumbers(e, rule.kind == Kind::One ? QStringList{q.options[q.q_ans.at(0).unicode() - 'A']}
                                               : q.q_ans.split(QLatin1Char('|')));
}

// The fields a type needs: stem or prompt, answer, passage and the number of options.
bool BankSource::checkShape(Entry& e, const TypeRule& rule, int options) {
    // Faults in the stem, prompt or passage are reported and the checks go on. A missing answer or
    // a wrong number of options ends them, since the checks by kind read both.
    const Question& q = e.question;
    if (rule.kind == Kind::Select) {
        if (q.tips.trimmed().isEmpty())
            questionError(e, QString(),
                          QStringLiteral("a select-in-passage question has its prompt in 'tips'"));
    } else if (q.stem.trimmed().isEmpty()) {
        questionError(e, QString(), QStringLiteral("'stem' is missing"));
    }
    if (q.q_ans.trimmed().isEmpty()) {
        questionError(e, QString(), QStringLiteral("'answer' is missing"));
        return false;
    }
    if (rule.passage && e.passage.isEmpty())
        questionError(e, QString(), QStringLiteral("type %1 needs a 'passage'").arg(q.typeCode));
    // M2 and M3 may show a data passage above the stem.
    if (!rule.passage && !e.passage.isEmpty() && !QStringList{"M2", "M3"}.contains(q.typeCode))
        questionError(e, QStringLiteral("passage"),
                      QStringLiteral("type %1 shows no passage").arg(q.typeCode));
    if (options < rule.minOptions || options > rule.maxOptions) {
        // Equal limits of 5 read "5 options", limits of 2 and 8 read "2 to 8 options".
        const QString wanted =
            rule.maxOptions == 0 ? QStringLiteral("no options")
            : rule.minOptions == rule.maxOptions
                ? QStringLiteral("%1 options").arg(rule.minOptions)
                : QStringLiteral("%1 to %2 options").arg(rule.minOptions).arg(rule.maxOptions);
        questionError(e, QString(),
                      QStringLiteral("type %1 takes %2, not %3").arg(q.typeCode, wanted).arg(options));
        return false;
    }
    return true;
}

// Option letters: each an option, in order, as many as the type takes.
bool BankSource::checkLetters(Entry& e, const TypeRule& rule, int options) {
    Question& q = e.question;
    const QString answerKey = QStringLiteral("answer");
    const QString answer = q.q_ans.trimmed();
    const QStringList parts = answer.split(QLatin1Char(';'));
    int previous = -1;
    for (const QString& part : parts) {
        // Parts are not trimmed one by one: in "A; C" the second part is " C", two characters
        // long, and is refused. The limit of 8 below is the number of option slots.
        const int index = part.size() == 1 ? part.at(0).unicode() - 'A' : -1;
        if (index < 0 || index >= 8) {
            questionError(e, answerKey, QStringLiteral("'%1' is not an option letter").arg(part));
            return false;
        }
        if (index >= options) {
            questionError(e, answerKey,
                          QStringLiteral("answer letter %1 is beyond the %2 options").arg(part).arg(options));
            return false;
        }
        // One comparison catches both wrong order and repeats: "A;C" gives 0 then 2 and passes,
        // "C;A" fails at 0 <= 2 and "A;A" at 0 <= 0.
        if (index <= previous) {
            questionError(e, answerKey,
                          QStringLiteral("answer letters are written once each, in option order"));
            return false;
        }
        previous = index;
    }
    // A wrong number of letters still returns true, but the added error keeps checkAnswer from
    // evaluating the expression. For the other types that take several letters the number is not
    // limited here.
    if (rule.kind == Kind::One && parts.size() != 1)
        questionError(e, answerKey, QStringLiteral("type %1 has one answer letter").arg(q.typeCode));
    else if (q.typeCode == QLatin1String("V4") && parts.size() != 2)
        questionError(e, answerKey, QStringLiteral("a sentence equivalence answer is exactly two letters"));
    // Stored trimmed, because checkAnswer takes the letter from position 0.
    q.q_ans = answer;
    return true;
}

// Text completion: one blank in the stem per option, each answer part among its blank's choices.
bool BankSource::checkCompletion(Entry& e, int options) {
    Question& q = e.question;
    const QString answerKey = QStringLiteral("answer");
    // A run of three or more underscores is one blank, whatever its length: "a ___ and a _____"
    // has 2.
    static const QRegularExpression blank(QStringLiteral("_{3,}"));
    int stemBlanks = 0;
    QRegularExpressionMatchIterator it = blank.globalMatch(plainText(q.stem));
    while (it.hasNext()) {
        it.next();
        ++stemBlanks;
    }
    if (stemBlanks != options)
        questionError(e, QStringLiteral("stem"),
                      QStringLiteral("the stem has %1 blanks (_____) for %2 blank options")
                          .arg(stemBlanks)
                          .arg(options));
    const QStringList parts = q.q_ans.trimmed().split(QLatin1Char(';'));
    // Must hold before the loop, which reads parts.at(j) for each option.
    if (parts.size() != options) {
        questionError(e, answerKey,
                      QStringLiteral("the answer has %1 parts for %2 blanks").arg(parts.size()).arg(options));
        return false;
    }
    QStringList normalised;
    for (int j = 0; j < options; ++j) {
        QStringList choices = q.options[j].split(QLatin1Char(';'));
        for (QString& c : choices)
            c = c.trimmed();
        // A set drops repeats, so "big;small;big" has 3 choices but a set of 2 and is refused. The
        // choices are trimmed beforehand, so they cannot differ by outer spaces alone.
        if (choices.size() < 2 || choices.contains(QString()) ||
            QSet<QString>(choices.begin(), choices.end()).size() != choices.size())
            questionError(
                e, QString(QChar('A' + j)),
                QStringLiteral("blank %1 needs two or more different, non-empty choices").arg(j + 1));
        // Choices and answer parts are both stored trimmed, so that the stored answer matches its
        // choice character for character.
        q.options[j] = choices.join(QLatin1Char(';'));
        const QString part = parts.at(j).trimmed();
        if (!choices.contains(part))
            questionError(e, answerKey,
                          QStringLiteral("'%1' is not among the choices of blank %2").arg(part).arg(j + 1));
        normalised << part;
    }
    q.q_ans = normalised.join(QLatin1Char(';'));
    return true;
}

// Typed answers: alternatives joined by '|', each a number for numeric entry.
bool BankSource::checkAccepted(Entry& e, const TypeRule& rule) {
    Question& q = e.question;
    const QString answerKey = QStringLiteral("answer");
    QStringList accepted = q.q_ans.trimmed().split(QLatin1Char('|'));
    // Trimming comes before the test for empty parts, so "3| |4" is refused, while "1/2 | 0.5" is
    // stored as "1/2|0.5".
    for (QString& a : accepted)
        a = a.trimmed();
    if (accepted.contains(QString())) {
        questionError(e, answerKey, QStringLiteral("an accepted answer between '|' is empty"));
        return false;
    }
    q.q_ans = accepted.join(QLatin1Char('|'));
    // A typed answer may be words, so the number test is for numeric entry alone.
    if (rule.kind != Kind::Numeric)
        return true;
    for (const QString& a : qAsConst(accepted)) {
        if (!numberOf(a)) {
            questionError(e, answerKey, QStringLiteral("'%1' is not a number or fraction").arg(a));
            return false;
        }
    }
    return true;
}

// Evaluates the 'check' expression once and compares the result with each given answer. Every
// alternative has to agree: with an expression worth 0.5, the answer "0.5|0.6" gets an error for
// 0.6.
void BankSource::checkNumbers(const Entry& e, const QStringList& answers) {
    const TypeRule rule = ruleOf(e.question.typeCode);
    const QString key = QStringLiteral("check");
    // Completion, essay, select and several-letter answers have no single number to compare, so a
    // 'check' on them is itself an error.
    if (rule.kind != Kind::Numeric && rule.kind != Kind::Typed && rule.kind != Kind::One) {
        questionError(e, key, QStringLiteral("'check' needs a numeric answer"));
        return;
    }
    QString fault;
    const std::optional<double> expected = CheckExpression(e.check).value(&fault);
    if (!expected) {
        questionError(e, key, QStringLiteral("check: %1").arg(fault));
        return;
    }
    for (const QString& a : answers) {
        const std::optional<double> given = numberOf(a);
        if (!given)
            questionError(e, key, QStringLiteral("check: the answer '%1' is not a number").arg(plainText(a)));
        else if (!sameNumber(*given, *expected))
            questionError(e, key,
                          QStringLiteral("check gives %1 but the answer '%2' is %3")
                              .arg(numberText(*expected), plainText(a), numberText(*given)));
    }
}

// Splits the passage into sentences the way the view does and requires the answer to be one of
// them. Text that would split differently is refused first, so that the comparison at the end is
// meaningful.
void BankSource::checkSelectInPassage(const Entry& e, const Passage& passage) {
    const QString text = passage.text;
    const QString where = QStringLiteral("passage %1 ").arg(passage.name);
    // Matches a tag with a '.' inside it, such as an img with a file name, which splitting at full
    // stops would cut in two.
    static const QRegularExpression dotInMarkup(QStringLiteral("<[^>]*\\.[^>]*>"));
    if (text.contains(dotInMarkup)) {
        questionError(e, QStringLiteral("passage"),
                      where + QStringLiteral("holds markup with a '.' (such as a figure), "
                                             "which breaks its sentences"));
        return;
    }
    if (text.contains(QLatin1String("  ")) || text.contains(QLatin1Char('\t')) ||
        text.contains(QLatin1Char('&'))) {
        questionError(e, QStringLiteral("passage"),
                      where +
                          QStringLiteral("has double spaces, tabs or '&' entities, which shift the sentence "
                                         "ranges of the select-in-passage view"));
        return;
    }
    // "Is it? Yes." becomes "Is it. Yes." and splits into "Is it", " Yes" and an empty rest,
    // giving the sentences "Is it." and "Yes.". The answer must therefore be written "Is it." with
    // a full stop. A '!' does not end a sentence, but the point in "3.5" does.
    QStringList sentences;
    const QStringList paragraphs =
        QString(text).replace(QLatin1Char('?'), QLatin1Char('.')).split(QLatin1Char('\n'));
    for (int i = 0; i < paragraphs.size(); ++i) {
        const QStringList parts = paragraphs.at(i).split(QLatin1Char('.'));
        // split returns at least one part, so last() is valid; an empty paragraph has an empty
        // rest and adds no sentence.
        const QString rest = plainText(parts.last()).trimmed();
        if (!rest.isEmpty()) {
            questionError(e, QStringLiteral("passage"),
                          where + QStringLiteral("paragraph %1 ends in '%2' after its last full stop; the "
                                                 "select-in-passage view would not show it")
                                      .arg(i + 1)
                                      .arg(shortened(rest)));
            return;
        }
        // Stops before the last part, which is the empty rest, and gives back the full stop that
        // split removed.
        for (int j = 0; j + 1 < parts.size(); ++j)
            sentences << plainText(parts.at(j) + QLatin1Char('.')).trimmed();
    }
    if (!sentences.contains(e.question.q_ans.trimmed()))
        questionError(
            e, QStringLiteral("answer"),
            QStringLiteral("the answer is not a sentence of passage %1 as the view shows it (every '.' "
                           "ends a sentence; '?' is shown as '.')")
                .arg(passage.name));
}
