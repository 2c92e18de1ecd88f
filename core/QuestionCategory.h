#pragma once

#include <QString>
#include <optional>

// Result categories in counting order: the index is the position in every per-category count.
enum class QuestionCategory { TC, SE, RC, MC, MA, NE, QC, DI };

constexpr int CategoryCount = 8;
// Verbal counts indexes 0 to 2, Quant 3 to 7.
constexpr int FirstQuantCategory = 3;

std::optional<QuestionCategory> categoryOf(const QString& typeCode, int q_from);
// The capitalised text; sectionCategoryText() the form of the mock-test section tables
// ("Q-Multiple choice").
QString categoryText(QuestionCategory category);
QString sectionCategoryText(QuestionCategory category);
bool isAnswerCorrect(const QString& typeCode, const QString& answer, const QString& q_ans);
QString difficultyText(int q_level);

// "c/t<TAB>p%" with one decimal, "N/A" for no questions.
QString scoreLine(int correct, int total);
