/*
 * Adds numbered practice questions to a test bank and collects the ids of question records.
 */
#include "PracticeFixtures.h"

namespace PracticeFixtures {

int addPractice(FixtureBank& bank, int qFrom, const QString& type, const QString& key, const QString& answer,
                int level, int passage) {
    // The next number in the section is its row count plus one: an empty section gives 1, three
    // rows give 4. It stays unique only while the numbers run from 1 without gaps.
    const int no =
        bank.value(QStringLiteral("SELECT count(*) FROM TQB_QUESTION_INFO WHERE q_from = ?"), {qFrom})
            .toInt() +
        1;
    Question q;
    q.q_no = no;
    q.q_from = qFrom;
    q.typeCode = type;
    q.stem = QStringLiteral("Question %1 of %2.").arg(no).arg(qFrom);
    q.passageId = passage;
    const QStringList options{QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma"),
                              QStringLiteral("delta"), QStringLiteral("epsilon")};
    for (int i = 0; i < options.size(); ++i)
        q.options[i] = options.at(i);
    q.q_ans = key;
    q.q_y_ans = answer;
    q.q_level = level;
    return bank.addQuestion(q);
}

// records must hold at least count entries; a count of zero gives an empty list without reading
// them.
QList<int> idsOf(const Question* records, int count) {
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        ids << records[i].q_id;
    return ids;
}

} // namespace PracticeFixtures
