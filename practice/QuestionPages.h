#pragma once

#include "Common.h"

#include <functional>

class BaseView;
class QWidget;

// Which question view a practice page shows for a record.
namespace QuestionPages {

using ViewMaker = std::function<BaseView*(const Question&, QWidget* parent)>;

// The quiz chooses by the second character: "M" with 1 to 4 the quantitative views,
// any other first character with 1 to 7 the verbal ones; other codes show their stem.
BaseView* quizView(const Question& question, QWidget* parent);
// The ten-question page: 1 to 6 the verbal views, whatever the first character.
BaseView* verbalView(const Question& question, QWidget* parent);

} // namespace QuestionPages
