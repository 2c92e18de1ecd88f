/*
 * Reads slices, checks that there are enough of them, and draws the pie on the left with its
 * legend on the right. Names and values are kept in two parallel lists, and the shared index also
 * picks the colour, which ties a legend row to its slice. draw turns values into shares of their
 * total, so the values need not add up to 100.
 */
#include "FigureKinds.h"
#include "FigurePainting.h"

#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

using namespace FigurePainting;

namespace PieFigure {

namespace {

QString percentText(double percent) {
    // A share close to a whole number drops its decimal: 24.97 gives 25%, while 33.33 gives 33.3%.
    if (std::abs(percent - std::round(percent)) < 0.05)
        return QString::number(qRound(percent)) + QLatin1Char('%');
    return QString::number(percent, 'f', 1) + QLatin1Char('%');
}

void drawLegend(QPainter& p, const FigureData& d, double x, double centreY) {
    p.setFont(font(13));
    const double rowHeight = 24;
    // Starts half the legend's height above the centre: three rows of 24 begin 36 higher.
    double y = centreY - rowHeight * d.slices.texts.size() / 2;
    for (int i = 0; i < d.slices.texts.size(); ++i) {
        p.fillRect(QRectF(x, y + 5, 14, 14), colour(i));
        p.setPen(kText);
        p.drawText(QRectF(x + 22, y, width(p) - x - 28, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   d.slices.texts.at(i));
        y += rowHeight;
    }
}

} // namespace

void readField(const SourceField& field, FigureData& d, const FigureFault& fault) {
    QString name;
    QString rest;
    QVector<double> values;
    if (!FigureText::splitAssignment(field.value, &name, &rest)) {
        fault(QStringLiteral("write 'slice: Name = value'"));
        return;
    }
    FigureText::parseNumbers(rest, &values, fault);
    // Unreadable text is stored as 0 by parseNumbers, so "A = abc" stops here after its own fault;
    // "A = 3, 4" stops because of its two values.
    if (values.size() != 1 || values.first() <= 0) {
        fault(QStringLiteral("a slice has one positive value"));
        return;
    }
    // Both lists grow together and only after the checks, so their indexes match and the values
    // stay positive.
    d.slices.texts << name;
    d.slices.values << values.first();
}

void check(const FigureData& d, const FigureFault& fault) {
    if (d.slices.values.size() < 2)
        fault(QStringLiteral("a pie needs at least two slices"));
}

void draw(QPainter& p, const FigureData& d) {
    const double top = drawTitle(p, d.title, 10) + 6;
    const double available = height(p) - top - 14;
    // At most half the width goes to the pie, which leaves room for the legend.
    const double diameter = qMin(available, width(p) * 0.5);
    const QPointF centre(18 + diameter / 2 + 20, top + available / 2);
    const QRectF circle(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    const double r = diameter / 2;
    double total = 0;
    for (double v : d.slices.values)
        total += v;

    // Starts at the top, and the negative spans run clockwise. Values 30 and 10 give -270 and -90
    // degrees, so the second slice ends back at the top.
    double start = 90;
    p.setFont(font(12, true));
    for (int i = 0; i < d.slices.values.size(); ++i) {
        const double span = -d.slices.values.at(i) / total * 360.0;
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(colour(i));
        p.drawPie(circle, qRound(start * 16), qRound(span * 16));
        const double mid = qDegreesToRadians(start + span / 2);
        // The sine is negated because y grows downwards.
        const QPointF direction(std::cos(mid), -std::sin(mid));
        const QString text = percentText(d.slices.values.at(i) / total * 100.0);
        // A narrow slice gets its percentage outside, on a short leader line.
        const bool inside = -span >= 24;
        // The limit of 24 degrees is about 6.7%: a slice of 5% spans 18 degrees and gets the line.
        if (!inside) {
            p.setPen(QPen(kAxis, 1));
            p.drawLine(centre + direction * r * 0.96, centre + direction * r * 1.07);
        }
        p.setPen(inside ? QColor(Qt::white) : kText);
        // Outside text is centred at 1.2 radii, beyond the line's end at 1.07.
        const QPointF at = centre + direction * r * (inside ? 0.64 : 1.2);
        p.drawText(QRectF(at.x() - 30, at.y() - 9, 60, 18), Qt::AlignCenter, text);
        // Adds the unrounded span, so rounding to sixteenths does not build up into a gap.
        start += span;
    }
    p.setBrush(Qt::NoBrush);
    drawLegend(p, d, circle.right() + 44, centre.y());
}

} // namespace PieFigure
