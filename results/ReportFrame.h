#pragma once

#include "ScoreReport.h"

#include <QSize>

class QLabel;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// What the mock-test score report and the practice report share: the content box on its grey
// page, the inner stack below the score block and the per-category score lines.
namespace ReportFrame {

// The whole page when h / w > 0.6, else a centred 5 : 3 box of full height.
void placeContentBox(QWidget* box, QSize page);
// 20 px, then the stack between 20 px margins, then 20 px.
void appendInnerStack(QVBoxLayout* layout, QStackedWidget* stack);
// Makes the score block fit `width`: its labels' fonts shrink as far as needed (not below
// two thirds) when the block at its own fonts is wider; at enough width they are as designed.
void fitScoreBlock(QWidget* block, int width);
// The eight category lines, in counting order, onto their labels.
void showCategoryLines(QLabel* const (&labels)[CategoryCount], const ScoreReport& report);

} // namespace ReportFrame
