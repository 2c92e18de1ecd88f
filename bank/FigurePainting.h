#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QStringList>
#include <QVector>

class QPainter;

// What every kind of figure draws alike: colours, fonts, the title, the legend and
// the value axes with their gridlines.
namespace FigurePainting {

extern const QColor kText;
extern const QColor kGrid;
extern const QColor kAxis;

QColor colour(int i);
// Every text of a figure takes its font from here, so the smallest one drawn is known.
QFont font(int pixels, bool bold = false, const QString& family = QStringLiteral("DejaVu Sans"));
// The pixel height of the smallest font asked for since the last reset.
void resetSmallestText();
int smallestText();

// The figure's own size, whatever the resolution it is drawn at.
double width(const QPainter& p);
double height(const QPainter& p);

// Draws the title centred from `top`; returns the y below it.
double drawTitle(QPainter& p, const QString& title, double top);
// Draws swatches and names in centred rows; returns the y below them.
double drawLegend(QPainter& p, double top, const QStringList& names);
// The x and y axis titles around a plot area.
void drawAxisTitles(QPainter& p, const QRectF& plot, const QString& xlabel, const QString& ylabel);

// A numeric axis from `from` to `to` with a tick at every `step`.
struct ValueAxis {
    double from = 0;
    double to = 1;
    double step = 1;
    double first = 0;
    int decimals = 0;

    // Round ticks around the values, about `steps` of them, with a little room above the highest.
    static ValueAxis fit(double lo, double hi, bool fromZero, int steps = 5);
    static ValueAxis given(double from, double to, double step);
    // Exactly from `from` to `to`, with ticks at the round values between.
    static ValueAxis within(double from, double to);
    QVector<double> ticks() const;
    QString text(double v) const;
    // The position of v on a line from `start` (at `from`) to `end` (at `to`).
    double map(double v, double start, double end) const {
        return start + (v - from) / (to - from) * (end - start);
    }
    double labelWidth(const QFont& f) const;
};

// Horizontal gridlines with the tick labels left of the plot.
void drawGridY(QPainter& p, const QRectF& plot, const ValueAxis& axis);
// Vertical gridlines with the tick labels below the plot.
void drawGridX(QPainter& p, const QRectF& plot, const ValueAxis& axis);

} // namespace FigurePainting
