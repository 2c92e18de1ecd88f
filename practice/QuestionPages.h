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
// The view the type code chooses (ViewFactory).
BaseView* standardView(const Question& question, QWidget* parent);

} // namespace QuestionPages
