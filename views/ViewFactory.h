#pragma once

#include <QString>

class BaseView;
class QWidget;

// The one place that maps a type code to its question view. Never returns null: a
// code without a view gets a view that shows the stem and answers empty.
BaseView* createQuestionView(const QString& typeCode, QWidget* parent = nullptr);

// Whether the code has a view of its own ("V1".."V7", "M1".."M4", or an essay code).
bool hasQuestionView(const QString& typeCode);
