/*
 * Reads, checks and draws box plots, one horizontal box per row over a shared value axis.
 * readField collects the boxes and an optional axis into FigureData, check judges them together
 * once the fields are in, and draw lays out and paints. Boxes enter the data ordered from min to
 * max, and the later steps rely on that by taking the first and last value as the extremes.
 */
#include "FigureKinds.h"
#include "FigurePainting.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

using namespace FigurePainting;

namespace BoxPlotFigure {

namespace {

const char* const kBoxUsage = "write 'box: Label = min, q1, median, q3, max'";

void readBox(const SourceField& field, FigureData& d, const FigureFault& fault) {
    FigureBox box;
    QString rest;
    if (!FigureText::splitAssignment(field.value, &box.label, &rest) ||
        !FigureText::parseNumbers(rest, &box.values, fault) || box.values.size() != 5) {
        fault(QString::fromLatin1(kBoxUsage));
        return;
    }
    // Equal neighbours pass, so 2, 2, 5, 7, 9 is accepted, while 2, 5, 4, 7, 9 is reported and
    // dropped.
    for (int i = 1; i < 5; ++i) {
        if (box.values.at(i) < box.values.at(i - 1)) {
            fault(QStringLiteral("box '%1' must not decrease from min to q1, median, q3 and max")
                      .arg(box.label));
            return;
        }
    }
    d.boxes << box;
}

void readAxis(const SourceField& field, FigureData& d, const FigureFault& fault) {
    QVector<double> v;
    // The order of tests matters: the size comes before any at(), and the positive step before the
    // division. 0, 100, 2 makes 50 steps and passes; 0, 100, 1 makes 100 and is refused.
    if (!FigureText::parseNumbers(field.value, &v, fault) || v.size() != 3 || v.at(1) <= v.at(0) ||
        v.at(2) <= 0 || (v.at(1) - v.at(0)) / v.at(2) > 50) {
        fault(QStringLiteral("write 'axis: from, to, step' with to > from and at most 50 steps"));
        return;
    }
    d.axisGiven = true;
    d.axisFrom = v.at(0);
    d.axisTo = v.at(1);
    d.axisStep = v.at(2);
}

ValueAxis valueAxis(const FigureData& d) {
    if (d.axisGiven)
        return ValueAxis::given(d.axisFrom, d.axisTo, d.axisStep);
    // Needs at least one box, as first() may not be called on an empty list; check reports that
    // case.
    double lo = d.boxes.first().values.first();
    double hi = d.boxes.first().values.last();
    for (const FigureBox& box : d.boxes) {
        lo = qMin(lo, box.values.first());
        hi = qMax(hi, box.values.last());
    }
    // The last argument asks for zero on the axis unless the data lies far above it: 20 to 60 asks
    // for it (20 < 60), 100 to 120 does not (100 > 30).
    return ValueAxis::fit(lo, hi, lo <= 0 || lo < (hi - lo) * 1.5);
}

void drawBox(QPainter& p, const FigureBox& box, const ValueAxis& axis, const QRectF& plot, double centreY,
             double height, const QColor& fill) {
    auto x = [&](int i) { return axis.map(box.values.at(i), plot.left(), plot.right()); };
    const double half = height / 2;
    p.setPen(QPen(kText, 1.6));
    p.drawLine(QPointF(x(0), centreY), QPointF(x(1), centreY));
    p.drawLine(QPointF(x(3), centreY), QPointF(x(4), centreY));
    // End caps are half as tall as the box: with height 44 the box reaches 22 either side of the
    // centre and the caps 11.
    for (int i : {0, 4})
        p.drawLine(QPointF(x(i), centreY - half / 2), QPointF(x(i), centreY + half / 2));
    const QRectF rect(QPointF(x(1), centreY - half), QPointF(x(3), centreY + half));
    p.fillRect(rect, fill);
    p.drawRect(rect);
    p.setPen(QPen(kText, 3));
    p.drawLine(QPointF(x(2), centreY - half), QPointF(x(2), centreY + half));
}

} // namespace

void readField(const SourceField& field, FigureData& d, const FigureFault& fault) {
    if (field.key == QLatin1String("axis"))
        readAxis(field, d, fault);
    else
        readBox(field, d, fault);
}

void check(const FigureData& d, const FigureFault& fault) {
    if (d.boxes.isEmpty())
        fault(QStringLiteral("a box plot needs at least one 'box: Label = min, q1, median, q3, max'"));
    if (!d.axisGiven)
        return;
    for (const FigureBox& box : d.boxes) {
        if (box.values.first() < d.axisFrom || box.values.last() > d.axisTo)
            fault(QStringLiteral("box '%1' reaches beyond the axis").arg(box.label));
    }
}

void draw(QPainter& p, const FigureData& d) {
    const ValueAxis axis = valueAxis(d);
    const QFont labelFont = font(13);
    const QFontMetricsF labelMetrics(labelFont);
    double labelWidth = 0;
    for (const FigureBox& box : d.boxes)
        labelWidth = qMax(labelWidth, labelMetrics.horizontalAdvance(box.label));
    const double top = drawTitle(p, d.title, 10) + 8;
    const double bottom = height(p) - 8 - 18 - 6;
    // A widest label of 50 puts the labels between 8 and 66 and the plot's left edge at 74, which
    // leaves a gap of 8.
    const QRectF plot(QPointF(12 + labelWidth + 12, top), QPointF(width(p) - 24, bottom));

    drawGridX(p, plot, axis);
    p.setPen(QPen(kAxis, 1.2));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    const double rowHeight = plot.height() / d.boxes.size();
    // Two boxes on a plot 300 high get rows of 150 and stop at the cap of 44; six get rows of 50
    // and boxes of 25.
    const double boxHeight = qMin(rowHeight * 0.5, 44.0);
    for (int i = 0; i < d.boxes.size(); ++i) {
        const double centreY = plot.top() + (i + 0.5) * rowHeight;
        drawBox(p, d.boxes.at(i), axis, plot, centreY, boxHeight, colour(i).lighter(150));
        p.setFont(labelFont);
        p.setPen(kText);
        p.drawText(QRectF(8, centreY - 12, labelWidth + 8, 24), Qt::AlignRight | Qt::AlignVCenter,
                   d.boxes.at(i).label);
    }
}

} // namespace BoxPlotFigure
