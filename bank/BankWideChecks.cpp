/*
 * Tallies the keys of all questions together and compares the shares with fixed limits, and also
 * holds the rules on typed answers, option counts, wording and figures that checkSpread calls. The
 * tallies are started by checkBankSpread; they walk questionList, count by a zero-based index and
 * mostly hand the result to shareLimits, which stores a line in bankSpreadLines before it judges
 * anything. checkSelectPlaces and checkExplanationFormula write their own lines in the same order
 * of steps. Passages, figures and sets are looked up through their indexes, so these have to be
 * filled first.
 */
#include "BankSource.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace BankRules;

// The content rules counted over the whole bank, each printed in the summary as it is checked.

namespace {

// A share means little over a handful of items; a smaller group (a test's small bank) is only shown.
const int kSpreadMinimum = 10;
// The width at which a passage column shows a picture whole at 1280 x 800.
const int kPassageWidth = 420;
// Below this a lower limit reads "at least once".
const double kOnce = 1e-6;
// Runs of this many words shared by many sentence-equivalence explanations are a formula.
const int kFormulaWords = 5;

// Zero-based: 0 gives "1st". An index outside the table is held to its nearest end.
QString ordinal(int i) {
    static const char* const ordinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
    return QString::fromLatin1(ordinals[qBound(0, i, 7)]);
}

QString lengthRank(int rank) {
    return rank == 0 ? QStringLiteral("longest") : QStringLiteral("%1 longest").arg(ordinal(rank));
}

QString letterOf(int i) {
    return QString(QChar('A' + i));
}

// An empty group reads 0 instead of dividing by zero.
int percentOf(int count, int total) {
    return total > 0 ? qRound(100.0 * count / total) : 0;
}

// Tests the number of letters as well as the kind, so that callers may take
// answerLetters(q).first() afterwards.
bool oneAnswer(const Question& q) {
    return ruleOf(q.typeCode).kind == Kind::One && answerLetters(q).size() == 1;
}

// Trimming lets a key be found whatever spaces surround the semicolons. The order is kept, because
// callers count the index.
QStringList entriesOf(const QString& option) {
    QStringList entries = option.split(QLatin1Char(';'));
    for (QString& entry : entries)
        entry = entry.trimmed();
    return entries;
}

// Where a sentence stands in its passage: the share of the text before its middle.
double placeInPassage(const QString& passage, const QString& sentence) {
    // One character replaces another, so offsets and length stay right. The sentence is not
    // changed, which lets a key written with a full stop find a passage sentence that ends in a
    // question mark.
    const QString text = plainText(passage).replace(QLatin1Char('?'), QLatin1Char('.'));
    const int at = text.indexOf(sentence.trimmed());
    // -1 marks a sentence that was not found, and checkSelectPlaces leaves it out of its counts.
    if (at < 0 || text.isEmpty())
        return -1;
    // A sentence of 100 characters starting at 400 in a text of 1000 has the place (400 + 50) /
    // 1000 = 0.45.
    return (at + sentence.trimmed().size() / 2.0) / text.size();
}

// Words of an explanation outside its quotations, which name the pair of each question.
QStringList formulaWords(const QString& explanation) {
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|\u201c[^\u201d]*\u201d"));
    static const QRegularExpression nonWord(QStringLiteral("[^\\w]+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return plainText(explanation).remove(quoted).toLower().split(nonWord, Qt::SkipEmptyParts);
}

} // namespace

// counts is indexed from 0, places says how many indexes are expected, and low and high are shares
// of total. The total is passed in and not summed from counts, because one question may add to
// several indexes.
void BankSource::shareLimits(const QString& what, const QMap<int, int>& counts, int places, int total,
                             double low, double high, const std::function<QString(int)>& name) {
    QStringList shown;
    // An index beyond places is shown as well if it occurs, so nothing counted is missing from the
    // line.
    int last = places - 1;
    if (!counts.isEmpty())
        last = qMax(last, counts.lastKey());
    for (int i = 0; i <= last; ++i)
        shown << QStringLiteral("%1 %2").arg(name(i)).arg(counts.value(i));
    // The wording follows low: zero means no lower limit, kOnce means at least one, and a larger
    // value is given as a percentage.
    const QString limits =
        low <= 0          ? QStringLiteral("at most %1%").arg(qRound(high * 100))
        : low < kOnce * 2 ? QStringLiteral("each at least once, at most %1%").arg(qRound(high * 100))
                          : QStringLiteral("each %1% to %2%").arg(qRound(low * 100)).arg(qRound(high * 100));
    bankSpreadLines << QStringLiteral("%1, %2: %3 (%4)")
                           .arg(what)
                           .arg(total)
                           .arg(shown.join(QStringLiteral(", ")), limits);
    if (total < kSpreadMinimum)
        return;
    for (int i = 0; i <= last; ++i) {
        const int c = counts.value(i);
        // An index past places need not occur, but the upper limit still holds for it. With 50
        // keys and limits of 0.12 and 0.28, counts of 6 to 14 pass; the 1e-9 keeps a count exactly
        // on a limit from failing through rounding. With kOnce the product lies just above 0, so a
        // count of 0 is under and a count of 1 is not.
        const bool under = i < places && c < low * total - 1e-9;
        const bool over = c > high * total + 1e-9;
        if (under || over)
            contentError(QStringLiteral("whole bank"), 0,
                         QStringLiteral("%1: %2 holds %3 of %4 (%5%); %6")
                             .arg(what, name(i))
                             .arg(c)
                             .arg(total)
                             .arg(percentOf(c, total))
                             .arg(limits));
    }
}

// The order of the calls is the order in which their lines join the summary.
void BankSource::checkBankSpread() {
    checkLengthRanks();
    checkBankPositions();
    checkCompletionPositions();
    checkBankSelectAll();
    checkSelectPlaces();
    checkExplanationFormula();
}

// The letter of the key in one-answer questions of five options, per type; and in the mocks' data sets.
void BankSource::checkBankPositions() {
    QMap<QString, QMap<int, int>> byType;
    QMap<QString, int> totals;
    QMap<int, int> mockData;
    int mockDataTotal = 0;
    for (const Entry& e : qAsConst(questionList)) {
        const Question& q = e.question;
        if (isComparison(q.typeCode) || optionCount(q) != 5 || !oneAnswer(q))
            continue;
        const int key = answerLetters(q).first();
        ++byType[q.typeCode][key];
        ++totals[q.typeCode];
        // Such a question counts in both tallies. An unknown q_from yields a default Set, which is
        // not a mock.
        if (q.typeCode == QLatin1String("M4") && questionSets.value(q.q_from).mock) {
            ++mockData[key];
            ++mockDataTotal;
        }
    }
    // An even spread over five letters is 20%, so the limits leave 8 points either way.
    for (auto it = byType.cbegin(); it != byType.cend(); ++it)
        shareLimits(QStringLiteral("%1 keys of five options").arg(it.key()), it.value(), 5,
                    totals.value(it.key()), 0.12, 0.28, letterOf);
    if (mockDataTotal > 0)
        shareLimits(QStringLiteral("M4 keys of five options in the mocks"), mockData, 5, mockDataTotal, kOnce,
                    0.35, letterOf);
}

// The place of each blank's key among its entries: one-blank completions together, and each blank of
// the two- and three-blank completions.
void BankSource::checkCompletionPositions() {
    QMap<int, int> one;
    int oneTotal = 0;
    int onePlaces = 0;
    QMap<int, QMap<int, int>> byBlank;
    QMap<int, int> blankTotals;
    QMap<int, int> blankPlaces;
    for (const Entry& e : qAsConst(questionList)) {
        const Question& q = e.question;
        if (q.typeCode != QLatin1String("V3"))
            continue;
        // For V3 each string in options holds the entries of one blank, so the option count is the
        // number of blanks.
        const int blanks = optionCount(q);
        const QStringList parts = q.q_ans.split(QLatin1Char(';'));
        for (int j = 0; j < blanks && j < parts.size(); ++j) {
            const QStringList entries = entriesOf(q.options[j]);
            const int at = entries.indexOf(parts.at(j).trimmed());
            // An answer not found among its entries is passed over, so the totals cover matched
            // keys alone.
            if (at < 0)
                continue;
            if (blanks == 1) {
                ++one[at];
                ++oneTotal;
                onePlaces = qMax(onePlaces, int(entries.size()));
            } else {
                // The first blanks of two- and three-blank questions share one tally, and so do
                // the second ones.
                ++byBlank[j][at];
                ++blankTotals[j];
                // The largest number of entries seen decides how many positions have to reach the
                // lower limit.
                blankPlaces[j] = qMax(blankPlaces.value(j), int(entries.size()));
            }
        }
    }
    auto entry = [](int i) { return QStringLiteral("entry %1").arg(i + 1); };
    if (oneTotal > 0)
        shareLimits(QStringLiteral("one-blank completion keys"), one, onePlaces, oneTotal, 0.10, 0.30, entry);
    static const char* const numerals[] = {"i", "ii", "iii"};
    // With three entries to a blank, chance would give each 33%, which lies between the limits of
    // 20% and 47%.
    for (auto it = byBlank.cbegin(); it != byBlank.cend(); ++it)
        shareLimits(QStringLiteral("blank (%1) keys of two- and three-blank completions")
                        .arg(numerals[qBound(0, it.key(), 2)]),
                    it.value(), blankPlaces.value(it.key()), blankTotals.value(it.key()), 0.20, 0.47, entry);
}

// The key's rank by length among its options (0 the longest) in one-answer verbal questions of three or
// more options; a key as long as another option shows nothing and is not ranked.
void BankSource::checkLengthRanks() {
    QMap<int, int> all;
    QMap<int, int> pools;
    int places = 0;
    int allTotal = 0;
    int poolTotal = 0;
    int ties = 0;
    for (const Entry& e : qAsConst(questionList)) {
        const Question& q = e.question;
        const int options = optionCount(q);
        if ((q.typeCode != QLatin1String("V2") && q.typeCode != QLatin1String("V5")) || options < 3 ||
            !oneAnswer(q))
            continue;
        const int key = answerLetters(q).first();
        const int keyLength = plainText(q.options[key]).simplified().size();
        int rank = 0;
        bool tied = false;
        for (int i = 0; i < options; ++i) {
            const int length = plainText(q.options[i]).simplified().size();
            // Counts the options longer than the key: with lengths 12, 30, 18, 25 and 9 and the
            // key at 18, two are longer, so the rank is 2, shown as "3rd longest".
            rank += i != key && length > keyLength;
            tied = tied || (i != key && length == keyLength);
        }
        // Ties are counted for the label of the summary line and enter neither tally.
        if (tied) {
            ++ties;
            continue;
        }
        places = qMax(places, options);
        ++all[rank];
        ++allTotal;
        // A pool question counts in the overall tally and in this one; a mock question counts in
        // the overall tally alone.
        if (!questionSets.value(q.q_from).mock) {
            ++pools[rank];
            ++poolTotal;
        }
    }
    // The lower limit is 0, so a rank that never occurs is accepted. The call is made even when
    // nothing was ranked: the line then shows a total of 0 and no limit is applied.
    shareLimits(QStringLiteral("length rank of the key, one-answer verbal (%1 as long as another option, not "
                               "ranked)")
                    .arg(ties),
                all, places, allTotal, 0, 0.30, lengthRank);
    shareLimits(QStringLiteral("length rank of the key, one-answer verbal in the pools"), pools, places,
                poolTotal, 0, 0.35, lengthRank);
}

// Select-all: three-option reading by number of right answers and by letter; quantitative ones in the
// mocks by number of right answers.
void BankSource::checkBankSelectAll() {
    // Indexes are one less than the number of right answers, and the lambda below adds the one
    // back. A question keyed A and C adds to readingCounts[1] and to readingLetters[0] and
    // readingLetters[2].
    QMap<int, int> readingCounts;
    QMap<int, int> readingLetters;
    int reading = 0;
    QMap<int, int> mockCounts;
    int mockQuant = 0;
    for (const Entry& e : qAsConst(questionList)) {
        const Question& q = e.question;
        const QVector<int> keys = answerLetters(q);
        if (keys.isEmpty())
            continue;
        if (q.typeCode == QLatin1String("V1") && optionCount(q) == 3) {
            ++readingCounts[keys.size() - 1];
            for (int k : keys)
                ++readingLetters[k];
            ++reading;
        } else if (q.typeCode == QLatin1String("M3") && questionSets.value(q.q_from).mock) {
            ++mockCounts[keys.size() - 1];
            ++mockQuant;
        }
    }
    auto right = [](int i) { return QStringLiteral("%1 right").arg(i + 1); };
    if (reading > 0) {
        shareLimits(QStringLiteral("three-option select-all reading, right answers"), readingCounts, 3,
                    reading, 0, 0.50, right);
        // The total is the number of questions and not of letters, so these shares can add up to
        // more than 100%.
        shareLimits(QStringLiteral("three-option select-all reading, keys holding each letter"),
                    readingLetters, 3, reading, 0, 0.70, letterOf);
    }
    // One, two and three right answers must each occur at least once; a higher number may occur,
    // but is held to the same 50%.
    if (mockQuant > 0)
        shareLimits(QStringLiteral("quantitative select-all in the mocks, right answers"), mockCounts, 3,
                    mockQuant, kOnce, 0.50, right);
}

// Select-in-passage keys are not all late in their passages.
void BankSource::checkSelectPlaces() {
    int total = 0;
    int firstHalf = 0;
    int firstThird = 0;
    for (const Entry& e : qAsConst(questionList)) {
        if (ruleOf(e.question.typeCode).kind != Kind::Select || !passageIndex.contains(e.passage))
            continue;
        const double place =
            placeInPassage(passages.at(passageIndex.value(e.passage)).text, e.question.q_ans);
        if (place < 0)
            continue;
        ++total;
        // The comparisons add 0 or 1. A key in the first third is counted in the first half too.
        firstHalf += place < 0.5;
        firstThird += place < 1.0 / 3;
    }
    if (total == 0)
        return;
    // A quarter, rounded up: 10 keys need 3 in the first half.
    const int halfNeeded = int(std::ceil(total / 4.0));
    bankSpreadLines << QStringLiteral(
                           "select-in-passage keys, %1: %2 in the first third, %3 in the first half "
                           "(at least 1 and %4)")
                           .arg(total)
                           .arg(firstThird)
                           .arg(firstHalf)
                           .arg(halfNeeded);
    if (total < kSpreadMinimum)
        return;
    if (firstHalf < halfNeeded || firstThird < 1)
        contentError(
            QStringLiteral("whole bank"), 0,
            QStringLiteral("select-in-passage keys: %1 of %2 lie in the first half of their passage and "
                           "%3 in the first third; at least %4 and 1 (key an earlier sentence)")
                .arg(firstHalf)
                .arg(total)
                .arg(firstThird)
                .arg(halfNeeded));
}

// A typed number on data lists the forms a student may type: with and without "%" for a percent, with and
// without the thousands comma from 1,000 on (a year aside).
void BankSource::checkTypedForms(const Entry& e) {
    const Question& q = e.question;
    if (ruleOf(q.typeCode).kind != Kind::Typed)
        return;
    const QStringList forms = q.q_ans.split(QLatin1Char('|'));
    QSet<QString> listed;
    for (const QString& form : forms)
        listed.insert(form.trimmed());
    // A question that asks for a year is excused from the thousands comma; the percent rule still
    // applies to it.
    const bool year = q.stem.contains(QLatin1String("Enter a year"));
    for (const QString& raw : forms) {
        const QString form = raw.trimmed();
        const std::optional<double> value = numberOf(form);
        // A form that is not a number ends the check for the whole question, including the forms
        // after it.
        if (!value)
            return;
        QStringList wanted;
        QString bare = form;
        // The pairing runs both ways: "45%" asks for "45", and "45" asks for "45%" if a listed
        // form carries the sign. So "45%|45" passes, while "45%" alone is reported.
        if (bare.endsWith(QLatin1Char('%'))) {
            bare.chop(1);
            wanted << bare;
        } else if (std::any_of(forms.cbegin(), forms.cend(),
                               [](const QString& f) { return f.trimmed().endsWith(QLatin1Char('%')); })) {
            wanted << form + QLatin1Char('%');
        }
        if (!year && std::abs(*value) >= 1000 && !form.contains(QLatin1Char('$'))) {
            // "1,200" asks for "1200" and the reverse. Digits after the point are kept: "1234.50"
            // has two, so the form wanted is "1,234.50". A percentage without a comma is not asked
            // for one.
            if (form.contains(QLatin1Char(',')))
                wanted << QString(form).remove(QLatin1Char(','));
            else if (!form.endsWith(QLatin1Char('%')))
                wanted << QLocale(QLocale::English)
                              .toString(*value, 'f', form.section(QLatin1Char('.'), 1).size());
        }
        for (const QString& w : qAsConst(wanted)) {
            if (!listed.contains(w))
                contentQuestionError(
                    e, QStringLiteral("answer"),
                    QStringLiteral("the typed answer lists '%1' but not '%2', which a student may "
                                   "type for the same number")
                        .arg(form, w));
        }
    }
}

// Sentence-equivalence explanations say why each pair fits its sentence, not one formula for all.
void BankSource::checkExplanationFormula() {
    QHash<QString, int> explanationsWith;
    // These point into questionList, which must not change while this function runs. The first
    // entry holding a run is where the message is placed.
    QHash<QString, const Entry*> firstWith;
    int total = 0;
    for (const Entry& e : qAsConst(questionList)) {
        if (e.question.typeCode != QLatin1String("V4") || e.question.explanation.trimmed().isEmpty())
            continue;
        ++total;
        const QStringList words = formulaWords(e.question.explanation);
        // Being a set, it counts a phrase repeated inside one explanation once.
        QSet<QString> runs;
        // An explanation with fewer than five words outside its quotations adds no run but still
        // counts in total.
        for (int i = 0; i + kFormulaWords <= words.size(); ++i)
            runs.insert(words.mid(i, kFormulaWords).join(QLatin1Char(' ')));
        for (const QString& run : qAsConst(runs)) {
            if (!firstWith.contains(run))
                firstWith.insert(run, &e);
            ++explanationsWith[run];
        }
    }
    // One in five, rounded up, but never below three: 12 explanations allow 3, and 20 allow 4.
    const int most = qMax(3, int(std::ceil(total / 5.0)));
    QString worst;
    for (auto it = explanationsWith.cbegin(); it != explanationsWith.cend(); ++it) {
        // A QHash has no fixed order, so equal counts are settled by the run that sorts first.
        // Without this the summary could name different runs for the same sources.
        if (worst.isEmpty() || it.value() > explanationsWith.value(worst) ||
            (it.value() == explanationsWith.value(worst) && it.key() < worst))
            worst = it.key();
    }
    if (total == 0)
        return;
    bankSpreadLines << QStringLiteral(
                           "sentence-equivalence explanations, %1: the most shared run of %2 words "
                           "\"%3\" in %4 (at most %5)")
                           .arg(total)
                           .arg(kFormulaWords)
                           .arg(worst)
                           .arg(explanationsWith.value(worst))
                           .arg(most);
    if (total < kSpreadMinimum)
        return;
    QStringList runs = explanationsWith.keys();
    // Sorted so that the messages do not depend on the order of the hash either.
    runs.sort();
    for (const QString& run : qAsConst(runs)) {
        // Overlapping runs are reported one by one: a phrase of seven words shared too often holds
        // three runs of five and gives three messages.
        if (explanationsWith.value(run) > most)
            contentQuestionError(
                *firstWith.value(run), QStringLiteral("explanation"),
                QStringLiteral("\"%1\" is in %2 of %3 sentence-equivalence explanations; at most "
                               "%4: say why each pair fits its own sentence")
                    .arg(run)
                    .arg(explanationsWith.value(run))
                    .arg(total)
                    .arg(most));
    }
}

// One-answer quantitative and data questions have five options, as on the test; comparisons keep four.
void BankSource::checkFiveOptions(const Set& set, const Entry& e) {
    const Question& q = e.question;
    // A V2 question falls under the rule if its set is not a mock and its qFrom leaves 450 when
    // divided by 1000, such as 1450.
    const bool data = q.typeCode == QLatin1String("V2") && !set.mock && set.qFrom % 1000 == 450;
    if (q.typeCode != QLatin1String("M1") && q.typeCode != QLatin1String("M4") && !data)
        return;
    const int options = optionCount(q);
    if (options != 5)
        contentQuestionError(e, QString(),
                             QStringLiteral("a one-answer %1 question has five options, not %2")
                                 .arg(data ? QStringLiteral("data") : QStringLiteral("quantitative"))
                                 .arg(options));
}

// A stem says "the passage" or names its paragraph, and an essay prompt carries no label of its own.
void BankSource::checkWording(const Entry& e) {
    const Question& q = e.question;
    if (ruleOf(q.typeCode).kind == Kind::Essay) {
        // Finds a bold span that ends in a colon, such as "<b>Topic:</b>", so it has to search the
        // stem with its markup still in place.
        static const QRegularExpression label(QStringLiteral("<b>\\s*[^<]*:\\s*</b>"));
        const QRegularExpressionMatch m = label.match(q.stem);
        if (m.hasMatch())
            contentQuestionError(e, QStringLiteral("stem"),
                                 QStringLiteral("the essay prompt is labelled '%1'; give the prompt as the "
                                                "other essays do, without a label")
                                     .arg(m.captured(0)));
        // An essay stops here whether or not a label was found; the rule below concerns questions
        // on a passage.
        return;
    }
    if (e.passage.isEmpty())
        return;
    // Matches "passage about" and its like, or a single word between "the" and "passage". So "the
    // biology passage" is found, while the words in the lookahead, as in "the second passage", are
    // let through.
    static const QRegularExpression topic(
        QStringLiteral(
            "\\bpassage (about|on|concerning|regarding|describing|discussing)\\b|\\bthe "
            "(?!following\\b|same\\b|whole\\b|entire\\b|first\\b|second\\b|above\\b)([\\w-]+) passage\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Both texts are searched, so one question can give two messages, each at the line of its own
    // field.
    for (const QString& key : {QStringLiteral("stem"), QStringLiteral("tips")}) {
        const QRegularExpressionMatch m =
            topic.match(plainText(key == QLatin1String("stem") ? q.stem : q.tips));
        if (m.hasMatch())
            contentQuestionError(e, key,
                                 QStringLiteral("'%1' names the passage by its topic; say \"the passage\" or "
                                                "name its paragraph")
                                     .arg(m.captured(0)));
    }
}

// Pictures inside a passage fit its column, and a histogram's count axis steps by whole numbers.
void BankSource::checkFigures() {
    // Expects passage texts in which figures already stand as img tags; the file name without .jpg
    // is the key into figureIndex.
    static const QRegularExpression image(QStringLiteral("<img src=\":/t/\\d+/([^\"/]+)\\.jpg\""));
    for (const Passage& passage : qAsConst(passages)) {
        QRegularExpressionMatchIterator it = image.globalMatch(passage.text);
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            if (!figureIndex.contains(name))
                continue;
            const Figure& figure = figures.at(figureIndex.value(name));
            // The message is placed at the figure's own block, and a wide figure used in two
            // passages is reported for both.
            if (figure.width > kPassageWidth)
                contentError(
                    figure.file, figure.line,
                    QStringLiteral("figure %1 is %2 pixels wide inside passage %3; at most %4, or the "
                                   "passage column scales it down")
                        .arg(name)
                        .arg(figure.width)
                        .arg(passage.name)
                        .arg(kPassageWidth));
        }
    }
    for (const Figure& figure : qAsConst(figures)) {
        // A histogram counts, so its ticks are whole numbers of what it counts.
        if (figure.kind != QLatin1String("histogram") || figure.values.isEmpty())
            continue;
        // Fractional values may have fractional ticks, so the rule applies when all values are
        // whole. Values of 2, 5 and 9 are reported with a step of 2.5 but not with a step of 5.
        const bool whole = std::all_of(figure.values.cbegin(), figure.values.cend(),
                                       [](double v) { return v == std::round(v); });
        const double step = figure.figure.valueStep();
        if (whole && step != std::round(step))
            contentError(figure.file, figure.line,
                         QStringLiteral("figure %1 counts in whole numbers but its count axis steps by %2; "
                                        "change the counts so that the ticks are whole numbers")
                             .arg(figure.name, numberText(step)));
    }
}
