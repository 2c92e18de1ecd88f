/*
 * Collects x, y dots from source fields, tests them and paints them as a scatter plot. Reading
 * only appends dots, so their number and their place in the view are judged afterwards, over the
 * whole figure. Painting repeats none of those tests. It settles the axes first, because the width
 * of the y labels decides where the plot begins.
 */
#include "FigureKinds.h"
#include "FigurePainting.h"

#include <QPaintDevice>
#include <QPainter>

using namespace FigurePainting;

namespace ScatterFigure {

namespace {

// The given view, or round axes around the dots.
void axes(const FigureData& d, ValueAxis* x, ValueAxis* y) {
    // Here top() is the smallest y, not the upper edge on screen; check compares dots the same
    // way.
    if (!d.view.isEmpty()) {
        *x = ValueAxis::within(d.view.left(), d.view.right());
        *y = ValueAxis::within(d.view.top(), d.view.bottom());
        return;
    }
    // Without a view there must be at least one dot, since first() needs a non-empty list.
    double left = d.dots.first().x();
    double right = left;
    double low = d.dots.first().y();
    double high = low;
    for (const QPointF& dot : d.dots) {
        left = qMin(left, dot.x());
        right = qMax(right, dot.x());
        low = qMin(low, dot.y());
        high = qMax(high, dot.y());
    }
    // The flag is true when the lowest value is not positive or is small beside the spread: 10 to
    // 20 gives 10 < 15, true; 100 to 110 gives 100 < 15, false.
    auto fit = [](double lo, double hi) { return ValueAxis::fit(lo, hi, lo <= 0 || lo < (hi - lo) * 1.5); };
    *x = fit(left, right);
    *y = fit(low, high);
}

} // namespace

void readField(const SourceField& field, FigureData& d, const FigureFault& fault) {
    const QStringList xy = FigureText::splitList(field.value, QLatin1Char(','));
    double x = 0;
    double y = 0;
    if (xy.size() != 2 || !FigureText::parseNumber(xy.at(0), &x) || !FigureText::parseNumber(xy.at(1), &y))
        fault(QStringLiteral("write 'dot: x, y'"));
    else
        d.dots << QPointF(x, y);
}

void check(const FigureData& d, const FigureFault& fault) {
    if (d.dots.size() < 2)
        fault(QStringLiteral("a scatter plot needs at least two 'dot: x, y'"));
    if (d.view.isEmpty())
        return;
    for (const QPointF& dot : d.dots) {
        // A dot exactly on an edge of the view passes.
        if (dot.x() < d.view.left() || dot.x() > d.view.right() || dot.y() < d.view.top() ||
            dot.y() > d.view.bottom()) {
            fault(QStringLiteral("dot %1, %2 lies outside the view").arg(dot.x()).arg(dot.y()));
        }
    }
}

void draw(QPainter& p, const FigureData& d) {
    ValueAxis x;
    ValueAxis y;
    axes(d, &x, &y);
    const double top = drawTitle(p, d.title, 10) + 8;
    const double left = 12 + (d.ylabel.isEmpty() ? 0 : 22) + y.labelWidth(font(12)) + 8;
    const double bottom = height(p) - 8 - 18 - 6 - (d.xlabel.isEmpty() ? 0 : 22);
    const QRectF plot(QPointF(left, top), QPointF(width(p) - 24, bottom));

    drawGridY(p, plot, y);
    drawGridX(p, plot, x);
    p.setPen(QPen(kAxis, 1.2));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    drawAxisTitles(p, plot, d.xlabel, d.ylabel);

    p.setPen(QPen(colour(0).darker(140), 1));
    p.setBrush(colour(0));
    // The y range is given bottom first because painter coordinates grow downwards.
    for (const QPointF& dot : d.dots)
        p.drawEllipse(
            QPointF(x.map(dot.x(), plot.left(), plot.right()), y.map(dot.y(), plot.bottom(), plot.top())),
            4.5, 4.5);
    p.setBrush(Qt::NoBrush);
}

} // namespace ScatterFigure
