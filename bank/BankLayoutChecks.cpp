/*
 * Checks the bank once its files are read and their references resolved, looking across questions,
 * sets and shared texts where the reader looks at one block at a time. checkUse relies on the used
 * flags that resolving sets, so it gives wrong answers if it runs earlier. checkSets groups the
 * questions by set number and hands each group to checkSetEntries, which passes the typed
 * questions of a mock test to checkMockPlace. checkSharedTexts compares questions over the whole
 * bank, not per set. All of them only add to the error list and leave the bank's data as it was.
 */
#include "BankSource.h"

using namespace BankRules;

// Every figure and passage is used by some text.
void BankSource::checkUse() {
    // resolveFigures sets the flag for passage texts as well as question texts, so a figure named
    // only in a passage counts as used, even when no question names that passage.
    for (const Figure& figure : qAsConst(figures)) {
        if (!figure.used)
            error(figure.file, figure.line,
                  QStringLiteral("figure %1 is not used by any text").arg(figure.name));
    }
    // Only resolveQuestion marks a passage, when a question's passage key names it.
    for (const Passage& passage : qAsConst(passages)) {
        if (!passage.used)
            error(passage.file, passage.line,
                  QStringLiteral("passage %1 has no questions").arg(passage.name));
    }
}

// Groups pointers into questionList, so the result holds only while no entry is added to that
// list. Within a set the entries keep the order in which they were read, which checkSetEntries
// depends on.
QMap<int, QVector<const BankSource::Entry*>> BankSource::entriesBySet() const {
    QMap<int, QVector<const Entry*>> bySet;
    for (const Entry& e : questionList)
        bySet[e.question.q_from] << &e;
    return bySet;
}

void BankSource::checkSets() {
    const QMap<int, QVector<const Entry*>> bySet = entriesBySet();
    for (const Set& set : qAsConst(questionSets)) {
        // A set without questions yields an empty list here, so a mock test with only a header is
        // reported as having 0 questions.
        const QVector<const Entry*> entries = bySet.value(set.qFrom);
        if (set.mock && entries.size() != kMockQuestions)
            error(
                set.file, set.line,
                QStringLiteral("mock test %1 has %2 questions; it needs 55: 1 the essay, 2-13 verbal, 14-25 "
                               "quantitative, 26-40 verbal, 41-55 quantitative")
                    .arg(set.qFrom)
                    .arg(entries.size()));
        checkSetEntries(set, entries);
    }
}

// Ids rise, each question has a type its place takes, and a passage's questions stand together.
void BankSource::checkSetEntries(const Set& set, const QVector<const Entry*>& entries) {
    QStringList poolCodes;
    for (const PoolType& t : poolTypes()) {
        // The remainder drops the pool number: set 1450 gives 450, the offset of DI, so pools 0
        // and 1 take the same codes.
        if (!set.mock && set.qFrom % 1000 == t.offset)
            poolCodes = t.codes;
    }
    // Ids are positive, so the first question always passes against 0.
    int lastId = 0;
    QString lastPassage;
    QHash<QString, int> passageSection;
    for (const Entry* e : entries) {
        const Question& q = e->question;
        if (q.q_id <= lastId)
            questionError(*e, QStringLiteral("id"),
                          QStringLiteral("q_id %1 does not follow %2: ids rise with the question numbers")
                              .arg(q.q_id)
                              .arg(lastId));
        // Updated even after an error, so each id is compared with the one just before it and not
        // with the highest so far.
        lastId = q.q_id;
        const int section = sectionOf(q.q_no);
        // Questions past 55 are left to the count error of checkSets. An empty type was reported
        // while reading, and checkMockPlace reads its first character.
        if (set.mock && q.q_no <= kMockQuestions && !q.typeCode.isEmpty())
            checkMockPlace(*e);
        if (!set.mock && !q.typeCode.isEmpty() && !poolCodes.contains(q.typeCode))
            questionError(*e, QStringLiteral("type"),
                          QStringLiteral("%1 takes %2, not %3")
                              .arg(set.title, poolCodes.join(QStringLiteral(", ")), q.typeCode));
        // A name that differs from the previous question's starts a new run. If the name was seen
        // before, its earlier run had already ended: P, P, Q, P reports the fourth question.
        if (!e->passage.isEmpty() && e->passage != lastPassage) {
            if (passageSection.contains(e->passage))
                questionError(*e, QStringLiteral("passage"),
                              QStringLiteral("the questions of passage %1 are not together").arg(e->passage));
            passageSection.insert(e->passage, section);
        } else if (!e->passage.isEmpty() && set.mock && passageSection.value(e->passage) != section) {
            // Within one run the section must stay that of its first question. Questions 13 and 14
            // on one passage are reported, because they fall in sections 1 and 2.
            questionError(*e, QStringLiteral("passage"),
                          QStringLiteral("passage %1 runs into the next section").arg(e->passage));
        }
        // A question without a passage clears this too, so P, none, P also counts as apart.
        lastPassage = e->passage;
    }
}

// A mock test's place takes the essay, a verbal or a quantitative type.
void BankSource::checkMockPlace(const Entry& e) {
    const Question& q = e.question;
    const int section = sectionOf(q.q_no);
    const bool essay = ruleOf(q.typeCode).kind == Kind::Essay;
    const QChar first = q.typeCode.at(0);
    // Odd sections are verbal and even ones quantitative: question 20 is in section 2, so its code
    // must start with M.
    const bool fits =
        section == 0 ? essay : (section % 2 == 1 ? first == QLatin1Char('V') : first == QLatin1Char('M'));
    if (fits)
        return;
    static const char* const kinds[] = {"the essay (a code such as W1)", "verbal (V1-V7)",
                                        "quantitative (M1-M4, M1C)"};
    questionError(e, QStringLiteral("type"),
                  QStringLiteral("this place of a mock test is %1, not %2")
                      .arg(kinds[section == 0 ? 0 : (section % 2 == 1 ? 1 : 2)])
                      .arg(q.typeCode));
}

void BankSource::checkSharedTexts() {
    QHash<int, const Entry*> ids;
    QHash<QString, const Entry*> stems;
    for (const Entry& e : qAsConst(questionList)) {
        const Question& q = e.question;
        if (const Entry* other = ids.value(q.q_id)) {
            questionError(e, QStringLiteral("id"),
                          QStringLiteral("q_id %1 is also question %2 at %3:%4")
                              .arg(q.q_id)
                              .arg(other->question.q_no)
                              .arg(other->file)
                              .arg(other->line));
        }
        // The later question replaces the earlier one, so a third use of an id is reported against
        // the second.
        ids.insert(q.q_id, &e);
        // Questions on different passages may share a stem ("The primary purpose of the passage is to").
        const QString text = (q.stem.trimmed().isEmpty() ? q.tips : q.stem).simplified();
        if (text.isEmpty())
            continue;
        // The separator keeps text and passage name from running together into the key of another
        // pair. Questions without a passage share the empty name, so equal stems among them are
        // reported.
        const QString key = text + QChar(0x1f) + e.passage;
        if (const Entry* other = stems.value(key)) {
            questionError(e, QStringLiteral("stem"),
                          QStringLiteral("the same stem as question %1 at %2:%3")
                              .arg(other->question.q_no)
                              .arg(other->file)
                              .arg(other->line));
        }
        stems.insert(key, &e);
    }
}

void BankSource::checkTips() {
    for (int id = 1; id <= 5; ++id) {
        if (!tipTexts.contains(id)) {
            error(QStringLiteral("tips"), 0, QStringLiteral("[tip %1] is missing").arg(id));
            continue;
        }
        const Text& tip = tipTexts.value(id);
        // Tips 4 and 5 need both places, while tips 1 to 3 may have neither. Hence the two tests
        // below: tip 4 with only "$1" fails the first, and tip 2 with only "$1" fails the second.
        const bool counted = id >= 4;
        const bool hasPlaces =
            tip.text.contains(QLatin1String("$1")) && tip.text.contains(QLatin1String("$2"));
        const bool anyPlace =
            tip.text.contains(QLatin1String("$1")) || tip.text.contains(QLatin1String("$2"));
        if (counted && !hasPlaces)
            error(tip.file, tip.line,
                  QStringLiteral("tip %1 comes before a section and names its count \"$1\" and "
                                 "minutes \"$2\"")
                      .arg(id));
        if (!counted && anyPlace)
            error(tip.file, tip.line,
                  QStringLiteral("tip %1 is shown as written: \"$1\" and \"$2\" are not replaced "
                                 "there")
                      .arg(id));
    }
}
