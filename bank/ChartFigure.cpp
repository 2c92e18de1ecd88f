/*
 * Reads, checks and draws bar, histogram and line charts from categories and one or more series of
 * values. readField fills FigureData, check reports what would make the chart undrawable or
 * unreadable, and draw builds a Layout that the bar, line and category painters share. valueAxis
 * serves both check and draw, so hidden values are tested against the same axis that gets painted.
 * The painters index values by category without testing the sizes, so draw needs data that check
 * has passed.
 */
#include "FigureKinds.h"
#include "FigurePainting.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

using namespace FigurePainting;

namespace ChartFigure {

namespace {

// The plot area and value axis shared by the bars, lines and their labels.
struct Layout {
    QRectF plot;
    ValueAxis axis;
    // Width given to one category, including the gaps around its bars.
    double groupWidth = 0;
    // Height of the line bars grow from: zero, or the nearest end of the axis when zero is off it.
    double zeroY = 0;
    // The bottom is passed as the low end because y grows downwards on the painter. Needs axis and
    // plot to be set.
    double yOf(double v) const { return axis.map(v, plot.bottom(), plot.top()); }
};

void drawCategories(QPainter& p, const FigureData& d, const Layout& l, double labelHeight) {
    p.setFont(font(12));
    for (int c = 0; c < d.categories.size(); ++c) {
        const double x = l.plot.left() + c * l.groupWidth;
        p.setPen(QPen(kAxis, 1));
        p.drawLine(QPointF(x + l.groupWidth / 2, l.plot.bottom()),
                   QPointF(x + l.groupWidth / 2, l.plot.bottom() + 4));
        p.setPen(kText);
        // The text width, groupWidth - 4, and the font must match those draw uses to measure
        // labelHeight, or a label could wrap into more lines than there is room for.
        p.drawText(QRectF(x + 2, l.plot.bottom() + 6, l.groupWidth - 4, labelHeight + 2),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, d.categories.at(c));
    }
}

// Bars side by side in each category; a histogram's single series fills its bins edge to edge.
void drawBars(QPainter& p, const FigureData& d, const Layout& l, bool adjacent) {
    // Measures with whatever font the painter has, so the caller must set the value font first.
    const QFontMetricsF valueMetrics(p.font());
    const int count = d.series.size();
    // With a group 100 wide and two series, the bars share 74, get 37 each and start 13 in; after
    // the inset they cover 14 to 49 and 51 to 86.
    const double barsWidth = l.groupWidth * (adjacent ? 1.0 : 0.74);
    const double barWidth = barsWidth / count;
    const double inset = adjacent ? 0 : 1;
    for (int c = 0; c < d.categories.size(); ++c) {
        for (int s = 0; s < count; ++s) {
            const double v = d.series.at(s).values.at(c);
            const double x = l.plot.left() + c * l.groupWidth + (l.groupWidth - barsWidth) / 2 + s * barWidth;
            const double y = l.yOf(v);
            // Taking the smaller and larger y keeps the rectangle upright for negative values,
            // which hang below the zero line.
            const QRectF rect(QPointF(x + inset, qMin(y, l.zeroY)),
                              QPointF(x + barWidth - inset, qMax(y, l.zeroY)));
            p.fillRect(rect, colour(s));
            if (adjacent) {
                // Bins touch, so a darker outline is what separates neighbours.
                p.setPen(QPen(colour(s).darker(160), 1));
                p.drawRect(rect);
            }
            if (d.valuesHidden)
                continue;
            const QString text = d.series.at(s).texts.at(c);
            const double w = qMax(barWidth + 16, valueMetrics.horizontalAdvance(text) + 4);
            p.setPen(kText);
            // The label sits at the free end of the bar: above it for zero and up, below it for
            // negative values.
            p.drawText(QRectF(x + barWidth / 2 - w / 2, v >= 0 ? y - 17 : y + 2, w, 15), Qt::AlignCenter,
                       text);
        }
    }
}

void drawLines(QPainter& p, const FigureData& d, const Layout& l) {
    const QFontMetricsF valueMetrics(p.font());
    const int count = d.series.size();
    for (int s = 0; s < count; ++s) {
        const FigureSeries& series = d.series.at(s);
        QPolygonF line;
        for (int c = 0; c < d.categories.size(); ++c)
            line << QPointF(l.plot.left() + (c + 0.5) * l.groupWidth, l.yOf(series.values.at(c)));
        p.setPen(QPen(colour(s), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(line);
        p.setBrush(colour(s));
        for (const QPointF& pt : qAsConst(line))
            p.drawEllipse(pt, 3.8, 3.8);
        // Drops the fill again so that later shapes are not painted in this series' colour.
        p.setBrush(Qt::NoBrush);
        if (d.valuesHidden)
            continue;
        p.setPen(kText);
        for (int c = 0; c < line.size(); ++c) {
            // A label goes below its point when another series passes above it there.
            bool below = false;
            for (int o = 0; o < count; ++o) {
                if (o != s && d.series.at(o).values.at(c) > series.values.at(c))
                    below = true;
                // On a tie the earlier series keeps its label above and the later one goes below:
                // two series at 40 print one label on each side of the shared point.
                if (o < s && d.series.at(o).values.at(c) == series.values.at(c))
                    below = true;
            }
            const QString text = series.texts.at(c);
            const double w = valueMetrics.horizontalAdvance(text) + 6;
            const QPointF pt = line.at(c);
            p.drawText(QRectF(pt.x() - w / 2, below ? pt.y() + 6 : pt.y() - 20, w, 14), Qt::AlignCenter,
                       text);
        }
    }
}

} // namespace

ValueAxis valueAxis(const FigureData& d) {
    const bool bar = d.kind != QLatin1String("line");
    double lo = 0;
    double hi = 0;
    // The first value seeds both ends; starting from 0 would stretch a line running from 80 to 90
    // down to zero. With no values both ends stay 0.
    bool first = true;
    for (const FigureSeries& s : d.series) {
        for (double v : s.values) {
            lo = first ? v : qMin(lo, v);
            hi = first ? v : qMax(hi, v);
            first = false;
        }
    }
    // Bars grow from zero; a line may sit on a raised floor when its values lie far above it.
    if (!d.valuesHidden)
        return ValueAxis::fit(lo, hi, bar || lo <= 0 || lo < (hi - lo) * 1.5);
    // Values read from the axis get twice the usual gridlines, and no printed value needs room
    // above the highest.
    ValueAxis axis = ValueAxis::fit(lo, hi, bar || lo <= 0 || lo < (hi - lo) * 1.5, 10);
    // Drops the top step when the gridline below it still reaches the highest value: with step 5
    // and top 50, a highest value of 45 lowers the top to 45, while 46 keeps 50. The small
    // tolerance absorbs rounding error.
    if (axis.to - axis.step >= hi - axis.step * 1e-9)
        axis.to -= axis.step;
    return axis;
}

void readField(const SourceField& field, FigureData& d, const FigureFault& fault) {
    if (field.key == QLatin1String("values")) {
        if (field.value == QLatin1String("hidden"))
            d.valuesHidden = true;
        else
            fault(QStringLiteral("write 'values: hidden' to leave the values off the chart ('%1' is not a "
                                 "choice; without the key every value is printed)")
                      .arg(field.value));
        return;
    }
    if (field.key == QLatin1String("categories")) {
        // A repeated 'categories' replaces the earlier list, whereas each 'series' is appended.
        d.categories = FigureText::splitList(field.value, QLatin1Char(','));
        if (d.categories.contains(QString()))
            fault(QStringLiteral("empty category"));
        return;
    }
    FigureSeries s;
    QString rest;
    if (!FigureText::splitAssignment(field.value, &s.name, &rest)) {
        fault(QStringLiteral("write 'series: Name = v1, v2, ...'"));
        return;
    }
    // Keeps the numbers as typed beside their parsed values, so the chart prints the source's own
    // spelling. Both lists come from the same text and are indexed alike.
    s.texts = FigureText::splitList(rest, QLatin1Char(','));
    FigureText::parseNumbers(rest, &s.values, fault);
    d.series << s;
}

void check(const FigureData& d, const FigureFault& fault) {
    if (d.categories.isEmpty())
        fault(QStringLiteral("a %1 chart needs 'categories'").arg(d.kind));
    // A histogram without series gets this message alone, as the else skips the general one.
    if (d.kind == QLatin1String("histogram") && d.series.size() != 1)
        fault(QStringLiteral("a histogram has exactly one 'series'"));
    else if (d.series.isEmpty())
        fault(QStringLiteral("a %1 chart needs at least one 'series'").arg(d.kind));
    for (const FigureSeries& s : d.series) {
        // drawBars and drawLines read one value per category, so a shorter series would be indexed
        // past its end.
        if (s.values.size() != d.categories.size())
            fault(QStringLiteral("series '%1' has %2 values for %3 categories")
                      .arg(s.name)
                      .arg(s.values.size())
                      .arg(d.categories.size()));
    }
    if (!d.valuesHidden || d.series.isEmpty())
        return;
    // Each value the student reads lies on a gridline or halfway between two.
    const ValueAxis axis = valueAxis(d);
    const double half = axis.step / 2;
    for (const FigureSeries& s : d.series) {
        for (int i = 0; i < s.values.size(); ++i) {
            const double v = s.values.at(i);
            // Dividing by half a step must give a whole number: with step 10, 35 / 5 = 7 passes
            // and 37 / 5 = 7.4 is reported. The tolerance allows for decimals that binary cannot
            // hold exactly.
            if (std::abs(v / half - std::round(v / half)) > 1e-6) {
                fault(QStringLiteral("with 'values: hidden' each value is read from the axis, which steps by "
                                     "%1: %2 of series '%3' lies neither on a gridline nor halfway between "
                                     "two; use a multiple of %4")
                          .arg(axis.text(axis.step), s.texts.value(i), s.name, QString::number(half)));
                // Stops at the first misplaced value, so a badly chosen scale gives one message
                // instead of one per value.
                return;
            }
        }
    }
}

void draw(QPainter& p, const FigureData& d) {
    const bool line = d.kind == QLatin1String("line");
    double top = drawTitle(p, d.title, 10);
    if (d.series.size() > 1) {
        QStringList names;
        for (const FigureSeries& s : d.series)
            names << s.name;
        top = drawLegend(p, top, names);
    }
    top += 8;

    Layout l;
    l.axis = valueAxis(d);
    // The axis has to be known first, since its widest number sets the margin: a width of 24 gives
    // 44 without a y title and 66 with one.
    const double left = 12 + (d.ylabel.isEmpty() ? 0 : 22) + l.axis.labelWidth(font(12)) + 8;
    const double right = width(p) - 18;
    l.groupWidth = (right - left) / d.categories.size();
    p.setFont(font(12));
    // The tallest wrapped label decides how far the plot's bottom edge moves up. The 100 is just a
    // measuring box.
    double labelHeight = 0;
    for (const QString& c : d.categories)
        labelHeight = qMax(labelHeight, p.boundingRect(QRectF(0, 0, l.groupWidth - 4, 100),
                                                       Qt::AlignHCenter | Qt::TextWordWrap, c)
                                            .height());
    const double bottom = height(p) - 8 - labelHeight - 6 - (d.xlabel.isEmpty() ? 0 : 22);
    l.plot = QRectF(QPointF(left, top), QPointF(right, bottom));
    // Set after axis and plot, which yOf reads. An axis from 60 to 90 puts this at the bottom
    // edge, one from -50 to -10 at the top.
    l.zeroY = l.yOf(qBound(l.axis.from, 0.0, l.axis.to));

    drawGridY(p, l.plot, l.axis);
    p.setPen(QPen(kAxis, 1.2));
    p.drawLine(l.plot.bottomLeft(), l.plot.topLeft());
    p.drawLine(QPointF(l.plot.left(), l.zeroY), QPointF(l.plot.right(), l.zeroY));
    // A line chart whose axis starts below zero has its zero line higher up, so the bottom edge
    // gets a line of its own.
    if (l.axis.from != 0 && line)
        p.drawLine(l.plot.bottomLeft(), l.plot.bottomRight());
    drawCategories(p, d, l, labelHeight);
    drawAxisTitles(p, l.plot, d.xlabel, d.ylabel);

    // Set just before the bars or lines, because they size their value labels from the painter's
    // current font.
    if (!d.valuesHidden)
        p.setFont(font(11));
    if (line)
        drawLines(p, d, l);
    else
        drawBars(p, d, l, d.kind == QLatin1String("histogram"));
}

} // namespace ChartFigure
