/*
 * Measures how the right answers of each question set are distributed and finds questions worded
 * too much alike. checkSpread drives the work: it groups the entries by set, runs the per-set and
 * per-question checks, then the checks that look across sets. The per-set checks share a Spread,
 * whose parts become the set's entry in spreadLines, and spreadReport turns those entries into
 * text. Broken rules pass through contentError, where contentRulesRefuse decides between errorList
 * and warningList. Questions, passages and sets must have been read beforehand, since the checks
 * look them up and leave them unchanged.
 */
#include "BankSource.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

using namespace BankRules;

// The parts of a file's summary line, built while its spread is checked.
struct BankSource::Spread {
    // Holds up to three phrases, in the order the checks run: key positions, longest option,
    // select-all counts. A check with nothing to count adds none.
    QStringList parts;
};

namespace {

// A stem's words shared with more stems than this are the bank's boilerplate
// ("which of the following", "can be inferred from") and do not make two stems alike.
const int kBoilerplateStems = 3;
const double kNearDuplicate = 0.4;
const int kShingleWords = 3;

QString letter(int index) {
    return QString(QChar('A' + index));
}

// Tally for one question type in one set. keys counts key positions and not questions, so a
// select-all question with answers A, C and D adds three. places keeps the largest number of
// positions seen.
struct Positions {
    QMap<int, int> count;
    int keys = 0;
    int places = 0;
    void add(int position, int of) {
        ++count[position];
        ++keys;
        places = qMax(places, of);
    }
};

// Positions of a question's keys: a letter for one-answer and select types, the
// entry among its blank's choices for each blank of a text completion.
void addPositions(const Question& q, Positions& positions) {
    const Kind kind = ruleOf(q.typeCode).kind;
    if (kind == Kind::Completion) {
        const QStringList parts = q.q_ans.split(QLatin1Char(';'));
        // q_ans holds one key per blank, in the same order as options, whose strings hold the
        // choices of each blank. The key "b;f" with options "a;b;c" and "d;e;f" adds positions 1
        // and 2.
        for (int j = 0; j < parts.size() && j < 3; ++j) {
            const QStringList choices = q.options[j].split(QLatin1Char(';'));
            const int at = choices.indexOf(parts.at(j));
            if (at >= 0)
                positions.add(at, choices.size());
        }
    } else if (kind == Kind::One || kind == Kind::Several) {
        for (int index : answerLetters(q))
            positions.add(index, optionCount(q));
    }
}

QString positionName(const QString& code, int position) {
    return code == QLatin1String("V3") ? QStringLiteral("entry %1").arg(position + 1) : letter(position);
}

QString decoded(QString text) {
    // These tags become a space so that the words on either side stay apart. Other tags are
    // removed without one, so that a word partly in bold stays one word.
    static const QRegularExpression lineBreak(QStringLiteral("<(br|p|/p|li|tr|td)\\b[^>]*>"));
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);"));
    text.replace(lineBreak, QStringLiteral(" ")).remove(markup);
    QRegularExpressionMatch m;
    while ((m = numeric.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    // &amp; comes last: decoded earlier, "&amp;lt;" would become "&lt;" and then "<" instead of
    // ending as the text "&lt;".
    return text.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// A stem as runs of words, case, markup and spacing aside.
QSet<QString> shingles(const QString& text) {
    static const QRegularExpression nonWord(QStringLiteral("[^\\w]+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = decoded(text).toLower().split(nonWord, Qt::SkipEmptyParts);
    QSet<QString> result;
    // A stem of one or two words becomes a single run so that it can still be compared; a stem
    // without words gives an empty set.
    if (words.size() < kShingleWords && !words.isEmpty())
        result.insert(words.join(QLatin1Char(' ')));
    // The windows overlap: five words give three runs, starting at words 0, 1 and 2.
    for (int i = 0; i + kShingleWords <= words.size(); ++i)
        result.insert(words.mid(i, kShingleWords).join(QLatin1Char(' ')));
    return result;
}

// Gives text such as "A:3 C:1", or "1st:2 3rd:1" for V3. A position that was never the key is not
// shown.
QString countsText(const QMap<int, int>& counts, const QString& code) {
    static const char* const ordinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1:%2")
                     .arg(code == QLatin1String("V3") ? QString::fromLatin1(ordinals[qBound(0, it.key(), 7)])
                                                      : letter(it.key()))
                     .arg(it.value());
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The switch is read at the moment of the report, so setContentRulesRefuse has to be called before
// the checks run.
void BankSource::contentError(const QString& file, int line, const QString& reason) {
    (contentRulesRefuse ? errorList : warningList) << located(file, line, reason);
}

// Points at the source line of the field named by key, or at the question's own line if none is
// recorded for that field.
void BankSource::contentQuestionError(const Entry& e, const QString& key, const QString& reason) {
    contentError(e.file, e.lines.value(key, e.line),
                 QStringLiteral("question %1: %2").arg(e.question.q_no).arg(reason));
}

// Goes through the sets in order of qFrom. The calls after the loop are made once, because they
// compare or count across sets.
void BankSource::checkSpread() {
    const QMap<int, QVector<const Entry*>> bySet = entriesBySet();
    for (const Set& set : qAsConst(questionSets)) {
        const QVector<const Entry*> entries = bySet.value(set.qFrom);
        Spread spread;
        checkKeyPositions(set, entries, spread);
        if (set.mock) {
            checkFiveOptionKeys(set, entries);
            checkBanners(entries);
        }
        checkLongestOption(set, entries, spread);
        checkSelectAllCounts(set, entries, spread);
        for (const Entry* e : entries) {
            checkNumericKey(*e);
            checkFiveOptions(set, *e);
            checkWording(*e);
            checkTypedForms(*e);
        }
        spreadLines.insert(set.qFrom, spread.parts.join(QStringLiteral("; ")));
    }
    checkNearDuplicates();
    checkFigures();
    checkBankSpread();
}

// (a) No position holds more than max(ceil(n/3), ceil(n/k) + 1) of a type's n keys over k positions.
void BankSource::checkKeyPositions(const Set& set, const QVector<const Entry*>& entries, Spread& spread) {
    QMap<QString, Positions> byType;
    for (const Entry* e : entries)
        addPositions(e->question, byType[e->question.typeCode]);
    QStringList shown;
    for (auto it = byType.cbegin(); it != byType.cend(); ++it) {
        const Positions& p = it.value();
        // A type whose questions added no key is in the map all the same. Skipping it also avoids
        // a division by zero places below.
        if (p.keys == 0)
            continue;
        shown << QStringLiteral("%1 %2").arg(it.key(), countsText(p.count, it.key()));
        // With 20 keys over 5 positions the limit is max(7, 5) = 7. With 10 keys over 2 positions
        // it is max(4, 6) = 6, since two positions cannot both stay within a third.
        const int most = qMax(int(std::ceil(p.keys / 3.0)), int(std::ceil(double(p.keys) / p.places)) + 1);
        for (auto c = p.count.cbegin(); c != p.count.cend(); ++c) {
            if (c.value() > most)
                contentError(
                    set.file, set.line,
                    QStringLiteral("%1 keys: %2 is the key %3 times of %4; at most %5 (spread the keys "
                                   "over the %6 positions)")
                        .arg(it.key(), positionName(it.key(), c.key()))
                        .arg(c.value())
                        .arg(p.keys)
                        .arg(most)
                        .arg(p.places));
        }
    }
    if (!shown.isEmpty())
        spread.parts << QStringLiteral("keys %1").arg(shown.join(QStringLiteral(", ")));
}

// (b) Every letter of the five-option one-answer questions of a mock test is a key at least once.
void BankSource::checkFiveOptionKeys(const Set& set, const QVector<const Entry*>& entries) {
    QSet<int> keys;
    int questions = 0;
    for (const Entry* e : entries) {
        const Question& q = e->question;
        if (ruleOf(q.typeCode).kind != Kind::One || optionCount(q) != 5 || answerLetters(q).size() != 1)
            continue;
        ++questions;
        keys.insert(answerLetters(q).first());
    }
    // A mock without such questions reports nothing; once it has one, it takes at least five to
    // cover the letters. Each missing letter is reported separately, at the line of the set.
    for (int i = 0; i < 5 && questions > 0; ++i) {
        if (!keys.contains(i))
            contentError(
                set.file, set.line,
                QStringLiteral("five-option keys: %1 is never the key of the %2 one-answer questions "
                               "with five options")
                    .arg(letter(i))
                    .arg(questions));
    }
}

// (c) The key is the strictly longest option of one-answer verbal questions about as often as chance.
void BankSource::checkLongestOption(const Set& set, const QVector<const Entry*>& entries, Spread& spread) {
    int questions = 0;
    int longest = 0;
    double expected = 0;
    for (const Entry* e : entries) {
        const Question& q = e->question;
        const int options = optionCount(q);
        const QVector<int> key = answerLetters(q);
        if ((q.typeCode != QLatin1String("V2") && q.typeCode != QLatin1String("V5")) || options < 3 ||
            key.size() != 1)
            continue;
        ++questions;
        expected += 1.0 / options;
        const int keyLength = plainText(q.options[key.first()]).simplified().size();
        bool strictly = true;
        for (int i = 0; i < options; ++i) {
            // One other option as long as the key is enough to clear the flag, so a tie counts as
            // a question but not as a longest key.
            if (i != key.first() && plainText(q.options[i]).simplified().size() >= keyLength)
                strictly = false;
        }
        longest += strictly;
    }
    if (questions == 0)
        return;
    // One and a half times chance, rounded down, plus one: 12 questions of five options give an
    // expectation of 2.4, then 3.6, and a limit of 4.
    const int most = int(std::floor(1.5 * expected)) + 1;
    spread.parts << QStringLiteral("longest option is the key %1 of %2 (chance %3, at most %4)")
                        .arg(longest)
                        .arg(questions)
                        .arg(expected, 0, 'f', 1)
                        .arg(most);
    if (longest > most)
        contentError(
            set.file, set.line,
            QStringLiteral("longest option: the key is the longest option in %1 of %2 one-answer verbal "
                           "questions; at most %3 (chance gives %4)")
                .arg(longest)
                .arg(questions)
                .arg(most)
                .arg(expected, 0, 'f', 1));
}

// (d) No one number of right answers covers more than ceil(0.6 n) of n >= 3 select-all questions.
void BankSource::checkSelectAllCounts(const Set& set, const QVector<const Entry*>& entries, Spread& spread) {
    QMap<int, int> counts;
    int questions = 0;
    for (const Entry* e : entries) {
        const QString& code = e->question.typeCode;
        const int keys = answerLetters(e->question).size();
        if ((code == QLatin1String("V1") || code == QLatin1String("M3")) && keys > 0) {
            ++counts[keys];
            ++questions;
        }
    }
    if (questions == 0)
        return;
    QStringList shown;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        shown << QStringLiteral("%1 right:%2").arg(it.key()).arg(it.value());
    spread.parts << QStringLiteral("select-all %1").arg(shown.join(QStringLiteral(", ")));
    // Four questions allow ceil(2.4) = 3 with the same number of right answers, and three allow 2,
    // so three questions with two right answers each are reported.
    const int most = int(std::ceil(0.6 * questions));
    for (auto it = counts.cbegin(); it != counts.cend() && questions >= 3; ++it) {
        if (it.value() > most)
            contentError(
                set.file, set.line,
                QStringLiteral("select-all: %1 of %2 questions have exactly %3 right answers; at most %4")
                    .arg(it.value())
                    .arg(questions)
                    .arg(it.key())
                    .arg(most));
    }
}

// (e) A banner numbers its questions by their positions within their section.
void BankSource::checkBanners(const QVector<const Entry*>& entries) {
    static const QRegularExpression numbered(
        QStringLiteral("\\bQuestions?\\s+(\\d+)(?:\\s*(?:and|to|through|-|\u2013)\\s*(\\d+))?"));
    // First question number of each section, indexed by the result of sectionOf, which must
    // therefore lie in 0 to 4. Question 16 in the section starting at 14 has place 3.
    static const int sectionStart[] = {1, 2, 14, 26, 41};
    QMap<QString, QVector<const Entry*>> byPassage;
    for (const Entry* e : entries) {
        if (passageIndex.contains(e->passage))
            byPassage[e->passage] << e;
    }
    for (auto it = byPassage.cbegin(); it != byPassage.cend(); ++it) {
        const Passage& passage = passages.at(passageIndex.value(it.key()));
        const QRegularExpressionMatch m = numbered.match(plainText(passage.heading));
        if (!m.hasMatch())
            continue;
        // The first and last entries are taken as the ends of the range, which relies on the
        // entries arriving in question order.
        const Entry* first = it.value().first();
        auto place = [&](const Entry* e) {
            return e->question.q_no - sectionStart[sectionOf(e->question.q_no)] + 1;
        };
        const int from = place(first);
        const int to = place(it.value().last());
        const int saysFrom = m.captured(1).toInt();
        const int saysTo = m.captured(2).isEmpty() ? saysFrom : m.captured(2).toInt();
        if (saysFrom == from && saysTo == to)
            continue;
        const QString numbers = from == to       ? QString::number(from)
                                : to == from + 1 ? QStringLiteral("%1 and %2").arg(from).arg(to)
                                                 : QStringLiteral("%1 to %2").arg(from).arg(to);
        const QString expected =
            (from == to ? QStringLiteral("Question ") : QStringLiteral("Questions ")) + numbers;
        contentQuestionError(
            *first, QStringLiteral("passage"),
            QStringLiteral("the banner of passage %1 says \"%2\" but its questions are %3 of "
                           "their section: write \"%4\"")
                .arg(it.key(), m.captured(0), numbers, expected));
    }
}

// (f) Two stems that are nearly the same text, boilerplate aside.
void BankSource::checkNearDuplicates() {
    // Kept parallel to questionList: index i here is question i there, which the pairwise loop
    // below relies on.
    QVector<QSet<QString>> sets;
    QHash<QString, int> stemsWith;
    for (const Entry& e : qAsConst(questionList)) {
        const Question& q = e.question;
        // Essay prompts share the test's standard directions; they are not compared.
        if (ruleOf(q.typeCode).kind == Kind::Essay) {
            // The empty set keeps the indexes aligned and shares nothing with another stem.
            sets << QSet<QString>();
            continue;
        }
        sets << shingles(q.stem.trimmed().isEmpty() ? q.tips : q.stem);
        for (const QString& s : qAsConst(sets.last()))
            ++stemsWith[s];
    }
    // This needs the finished counts, so it cannot be merged into the loop above. A run found in
    // four or more stems is dropped from all of them.
    for (QSet<QString>& set : sets) {
        QSet<QString> distinct;
        for (const QString& s : qAsConst(set)) {
            if (stemsWith.value(s) <= kBoilerplateStems)
                distinct.insert(s);
        }
        set = distinct;
    }
    for (int b = 1; b < sets.size(); ++b) {
        // Each pair is met once, with a as the earlier question; the message is placed at the
        // later one and names the earlier.
        for (int a = 0; a < b; ++a) {
            // intersect changes the set it is called on, hence the copy.
            const int shared = QSet<QString>(sets.at(a)).intersect(sets.at(b)).size();
            // This also covers two empty sets, for which the similarity would be zero divided by
            // zero.
            if (shared == 0)
                continue;
            const Entry& ea = questionList.at(a);
            const Entry& eb = questionList.at(b);
            // The same stem on another passage is another question ("The primary purpose of the passage is
            // to").
            if (sets.at(a) == sets.at(b) && ea.passage != eb.passage && !ea.passage.isEmpty())
                continue;
            // Adding two sets gives their union. Two stems of 10 runs with 6 in common give 6 / 14
            // = 0.43 and are reported; with 5 in common, 5 / 15 = 0.33 passes.
            const double similarity = double(shared) / (sets.at(a) + sets.at(b)).size();
            if (similarity >= kNearDuplicate)
                contentQuestionError(
                    eb, QStringLiteral("stem"),
                    QStringLiteral("nearly the same stem as question %1 at %2:%3 (%4% of their "
                                   "wording shared); write a new question")
                        .arg(ea.question.q_no)
                        .arg(ea.file)
                        .arg(ea.line)
                        .arg(qRound(similarity * 100)));
        }
    }
}

// (g) A numeric-entry question has one key, and its check works the answer out.
void BankSource::checkNumericKey(const Entry& e) {
    const Question& q = e.question;
    if (ruleOf(q.typeCode).kind != Kind::Numeric || e.check.trimmed().isEmpty())
        return;
    if (q.q_ans.contains(QLatin1Char('|')))
        contentQuestionError(
            e, QStringLiteral("answer"),
            QStringLiteral("a numeric-entry question has one key ('%1'); grading compares by "
                           "value, so drop the alternatives")
                .arg(q.q_ans));
    // Matches a bare number, with or without sign and parentheses, such as "-12" or "(3.5)"; an
    // expression such as "3/4" does not match.
    static const QRegularExpression literal(
        QStringLiteral("^\\(*\\s*[-+]?\\s*(\\d+(\\.\\d*)?|\\.\\d+)\\s*\\)*$"));
    QString check = e.check;
    QString answer = q.q_ans.section(QLatin1Char('|'), 0, 0);
    // The second test finds a check that equals the key apart from spaces, such as "3 / 4" for
    // "3/4". remove() edits in place, which is why both strings are copies.
    if (literal.match(check.trimmed()).hasMatch() ||
        check.remove(QLatin1Char(' ')) == answer.remove(QLatin1Char(' ')))
        contentQuestionError(
            e, QStringLiteral("check"),
            QStringLiteral("check '%1' restates the answer; compute it from the question's data")
                .arg(e.check.trimmed()));
}

// Gives one line per set in order of qFrom: the number right-aligned in 5 characters, the title
// padded to 12, then the phrases gathered by checkSpread.
QString BankSource::spreadReport() const {
    QString text;
    for (auto it = spreadLines.cbegin(); it != spreadLines.cend(); ++it)
        text += QStringLiteral("%1 %2  %3\n")
                    .arg(it.key(), 5)
                    .arg(questionSets.value(it.key()).title, -12)
                    .arg(it.value());
    return text;
}
