#pragma once

#include "FigureData.h"
#include "FigurePainting.h"

class QPainter;

// Each kind of figure reads its own keys (BankFigure reads the common ones), checks
// them together once the block is read, and draws itself.

// bar, line and histogram: categories with series
namespace ChartFigure {
void readField(const SourceField& field, FigureData& d, const FigureFault& fault);
void check(const FigureData& d, const FigureFault& fault);
void draw(QPainter& p, const FigureData& d);
// The value axis the chart is drawn on.
FigurePainting::ValueAxis valueAxis(const FigureData& d);
} // namespace ChartFigure

// pie: slices
namespace PieFigure {
void readField(const SourceField& field, FigureData& d, const FigureFault& fault);
void check(const FigureData& d, const FigureFault& fault);
void draw(QPainter& p, const FigureData& d);
} // namespace PieFigure

// table: rows, the first the header; shown as rich text, not drawn
namespace TableFigure {
void readField(const SourceField& field, FigureData& d, const FigureFault& fault);
void check(const FigureData& d, const FigureFault& fault);
// Ruled cells with some padding, the header row bold.
QString html(const FigureData& d);
} // namespace TableFigure

// geometry: points, segments, shapes and marks in a view
namespace GeometryFigure {
void readField(const SourceField& field, FigureData& d, const FigureFault& fault);
void check(const FigureData& d, const FigureFault& fault);
void draw(QPainter& p, const FigureData& d);
} // namespace GeometryFigure

// scatter: dots on two value axes
namespace ScatterFigure {
void readField(const SourceField& field, FigureData& d, const FigureFault& fault);
void check(const FigureData& d, const FigureFault& fault);
void draw(QPainter& p, const FigureData& d);
} // namespace ScatterFigure

// boxplot: one box per label on a value axis
namespace BoxPlotFigure {
void readField(const SourceField& field, FigureData& d, const FigureFault& fault);
void check(const FigureData& d, const FigureFault& fault);
void draw(QPainter& p, const FigureData& d);
} // namespace BoxPlotFigure
