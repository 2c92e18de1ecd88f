/*
 * Sorts questions into result categories and supplies the verdicts and texts for results. The
 * category comes from the characters of the type code and, where reading and data questions share
 * a code, from q_from. Verdicts on the two codes that take numbers by value are passed on to
 * NumericAnswer.
 */
#include "QuestionCategory.h"

#include "NumericAnswer.h"

#include <QStringList>

std::optional<QuestionCategory> categoryOf(const QString& typeCode, int q_from) {
    if (typeCode.size() < 2)
        return std::nullopt;
    const QChar second = typeCode.at(1);
    if (typeCode.at(0) == QLatin1Char('M')) {
        switch (second.unicode()) {
        case '1':
            // Length alone separates these two: a code of three characters is QC, any other is MC.
            return typeCode.size() == 3 ? QuestionCategory::QC : QuestionCategory::MC;
        case '2':
            return QuestionCategory::NE;
        case '3':
            return QuestionCategory::MA;
        case '4':
            return QuestionCategory::DI;
        default:
            return std::nullopt;
        }
    }
    switch (second.unicode()) {
    case '3':
        return QuestionCategory::TC;
    case '4':
    case '5':
        return QuestionCategory::SE;
    case '6':
        return QuestionCategory::RC;
    case '1':
    case '2':
    case '7':
        // For these codes only the source tells the categories apart: q_from 2450 gives DI, 2500
        // gives RC.
        return q_from % 1000 == 450 ? QuestionCategory::DI : QuestionCategory::RC;
    default:
        return std::nullopt;
    }
}

QString categoryText(QuestionCategory category) {
    // The order must follow QuestionCategory, whose value is the index here.
    static const char* const texts[CategoryCount] = {
        "V-Text Completion", "V-Sentence Equivalence", "V-Reading Comprehension",   "Q-Multiple Choice",
        "Q-Multiple Answer", "Q-Numeric Entry",        "Q-Quantitative Comparison", "Q-Data Interpretation"};
    return QString::fromLatin1(texts[int(category)]);
}

QString sectionCategoryText(QuestionCategory category) {
    switch (category) {
    case QuestionCategory::MC:
        return QStringLiteral("Q-Multiple choice");
    case QuestionCategory::MA:
        return QStringLiteral("Q-Multiple answer");
    case QuestionCategory::QC:
        return QStringLiteral("Q-Quantitative comparison");
    default:
        return categoryText(category);
    }
}

bool isAnswerCorrect(const QString& typeCode, const QString& answer, const QString& q_ans) {
    // isAccepted() takes the key before the answer, the reverse of this function's order.
    if (typeCode == QLatin1String("M2") || typeCode == QLatin1String("V7"))
        return NumericAnswer::isAccepted(typeCode, q_ans, answer);
    // A '|' has no special meaning here: the answer must equal the whole key.
    return answer.trimmed() == q_ans.trimmed();
}

QString difficultyText(int q_level) {
    static const char* const texts[] = {"N/A", "Easy", "Medium", "Hard", "Very Hard"};
    return q_level >= 0 && q_level <= 4 ? QString::fromLatin1(texts[q_level]) : QString();
}

QString scoreLine(int correct, int total) {
    const QString line = QStringLiteral("%1/%2\t%3%")
                             .arg(correct)
                             .arg(total)
                             .arg(QString::number(correct * 100.0 / total, 'f', 1));
    // 7 of 9 gives "7/9", a tab and "77.8%". With no questions, 0 * 100.0 / 0 is not a number and
    // prints as "nan", which is replaced together with its percent sign.
    return QString(line).replace(QStringLiteral("nan%"), QStringLiteral("N/A"));
}
