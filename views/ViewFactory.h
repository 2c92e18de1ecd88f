#pragma once

#include <QString>

class BaseView;
class QWidget;

// The one place that maps a type code to its question view: "V1".."V7" and "M1".."M4"
// by their second character (so the three-character "M1" codes too), every code not
// beginning with "V" or "M" an essay. Never returns null: another "V" or "M" code gets
// a view that shows the stem and answers empty.
BaseView* createQuestionView(const QString& typeCode, QWidget* parent = nullptr);

// Whether the code has a view of its own (not the stem-only one).
bool hasQuestionView(const QString& typeCode);
