#pragma once

#include "Common.h"

#include <QVector>
#include <functional>

class BaseView;
class QAbstractButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// What the practice pages share: one question view per record in a stack under the
// bars, and the note and error-report tools for the question shown.
namespace QuestionPages {

using ViewMaker = std::function<BaseView*(const Question&, QWidget* parent)>;

// Discards `stack` with its views, then builds a new stack of one view per record and
// adds it to the bottom of `layout`.
QStackedWidget* rebuildStack(QWidget* page, QVBoxLayout* layout, QStackedWidget* stack,
                             const QVector<Question>& records, QVector<BaseView*>& views,
                             const ViewMaker& make);
// The quiz chooses by the second character: "M" with 1 to 4 the quantitative views,
// any other first character with 1 to 7 the verbal ones; other codes show their stem.
BaseView* quizView(const Question& question, QWidget* parent);
// The ten-question page: 1 to 6 the verbal views, whatever the first character.
BaseView* verbalView(const Question& question, QWidget* parent);

} // namespace QuestionPages
