#pragma once

#include <QString>

class BaseView;
class QWidget;

// The one place that maps a type code to its question view: "V1".."V7", "M1".."M4" and
// the three-character "M1" codes (quantitative comparison); every code not beginning
// with "V" or "M" is an essay. Never returns null: another "V" or "M" code gets a view
// that shows the stem and answers empty.
BaseView* createQuestionView(const QString& typeCode, QWidget* parent = nullptr);

// Whether the code has a view of its own (not the stem-only one).
bool hasQuestionView(const QString& typeCode);

// The view of a question inside a mock-test section of the family 'V' (verbal) or 'M'
// (quantitative): the code's second character alone picks the family's view, so a
// code of the other family or without a number gets the stem-only view, never an essay.
BaseView* createSectionView(QChar family, const QString& typeCode, QWidget* parent = nullptr);
// The family's view numbered by the code's second character when it is 1 to `last`,
// otherwise the stem-only view.
BaseView* createNumberedView(QChar family, const QString& typeCode, int last, QWidget* parent = nullptr);
