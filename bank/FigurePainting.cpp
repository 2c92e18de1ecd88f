/*
 * Supplies the text, colour and axis drawing that the figure kinds share. Title and legend return
 * the y where the next item can start, so a figure is laid out from the top down. A ValueAxis is
 * built by fit, given or within, and the grid functions then place its ticks with map. font() also
 * records the smallest size asked for in a variable shared by the whole program, so it has to be
 * reset before the drawing that is to be measured.
 */
#include "FigurePainting.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

namespace FigurePainting {

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be local to this source.
const QColor kText(0x22, 0x22, 0x22);
const QColor kGrid(0xdd, 0xdd, 0xdd);
const QColor kAxis(0x55, 0x55, 0x55);

namespace {

const QColor kPalette[] = {QColor(0x3b, 0x6e, 0xa5), QColor(0xe0, 0x8a, 0x2c), QColor(0x4c, 0x9a, 0x52),
                           QColor(0xc0, 0x50, 0x4d), QColor(0x80, 0x64, 0xa2), QColor(0x8c, 0x6d, 0x46),
                           QColor(0x3f, 0xa6, 0xb8), QColor(0x9a, 0x9a, 0x9a)};
const int kPaletteSize = int(sizeof(kPalette) / sizeof(kPalette[0]));

// Rounds the raw step up to 1, 2, 2.5, 5 or 10 times a power of ten: a range of 12 in 5 steps is
// 2.4 raw and becomes 2.5. The range must be above 0 because of the logarithm.
double niceStep(double range, int steps) {
    const double raw = range / steps;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    const double nice = f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 2.5 ? 2.5 : f <= 5.0 ? 5.0 : 10.0;
    return nice * magnitude;
}

// The fewest decimals that show the step exactly, at most 6: 2.5 needs 1 and 0.25 needs 2.
int decimalsOf(double step) {
    for (int d = 0; d < 6; ++d) {
        const double scaled = step * std::pow(10.0, d);
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            return d;
    }
    return 6;
}

} // namespace

// Colours repeat once the palette is used up. The index must not be negative, and a legend has to
// use the same index as the shape it explains.
QColor colour(int i) {
    return kPalette[i % kPaletteSize];
}

namespace {
// 0 means that no font was asked for since the reset.
int smallest = 0;
} // namespace

void resetSmallestText() {
    smallest = 0;
}

int smallestText() {
    return smallest;
}

// The device counts physical pixels; dividing by its pixel ratio gives the units the layout is
// written in.
double width(const QPainter& p) {
    return p.device()->width() / p.device()->devicePixelRatioF();
}

double height(const QPainter& p) {
    return p.device()->height() / p.device()->devicePixelRatioF();
}

QFont font(int pixels, bool bold, const QString& family) {
    smallest = smallest == 0 ? pixels : qMin(smallest, pixels);
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

double drawTitle(QPainter& p, const QString& title, double top) {
    if (title.isEmpty())
        return top;
    p.setFont(font(15, true));
    p.setPen(kText);
    const QRectF box(10, top, width(p) - 20, 200);
    // Measured with the same box and flags as the drawing, so a title that wraps pushes the
    // content below it down by its real height.
    const QRectF used = p.boundingRect(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    return used.bottom() + 6;
}

double drawLegend(QPainter& p, double top, const QStringList& names) {
    const QFont f = font(12);
    const QFontMetricsF fm(f);
    const double swatch = 12;
    const double gap = 18;
    const double room = width(p) - 20;
    // Lay the entries out in rows that fit the width, each row centred.
    QVector<QVector<int>> rows(1);
    double rowWidth = 0;
    for (int i = 0; i < names.size(); ++i) {
        const double w = swatch + 5 + fm.horizontalAdvance(names.at(i));
        // An entry wider than the room gets a row to itself; the test for an empty row keeps it
        // from leaving a blank row before it.
        if (!rows.last().isEmpty() && rowWidth + gap + w > room) {
            rows.append(QVector<int>());
            rowWidth = 0;
        }
        rowWidth += (rows.last().isEmpty() ? 0 : gap) + w;
        rows.last() << i;
    }
    p.setFont(f);
    double y = top;
    for (const QVector<int>& row : qAsConst(rows)) {
        double total = 0;
        // This sum has to use the same parts as the layout above, or the row is no longer centred.
        for (int i : row)
            total += swatch + 5 + fm.horizontalAdvance(names.at(i)) + (i == row.first() ? 0 : gap);
        double x = (width(p) - total) / 2;
        for (int i : row) {
            if (i != row.first())
                x += gap;
            // The colour follows the position in names, not the position in the row, so wrapping
            // does not change it.
            p.fillRect(QRectF(x, y + 3, swatch, swatch), colour(i));
            x += swatch + 5;
            p.setPen(kText);
            p.drawText(QRectF(x, y, fm.horizontalAdvance(names.at(i)) + 2, 18),
                       Qt::AlignLeft | Qt::AlignVCenter, names.at(i));
            x += fm.horizontalAdvance(names.at(i));
        }
        y += 20;
    }
    return y + 4;
}

void drawAxisTitles(QPainter& p, const QRectF& plot, const QString& xlabel, const QString& ylabel) {
    p.setFont(font(12));
    p.setPen(kText);
    if (!xlabel.isEmpty())
        p.drawText(QRectF(plot.left(), height(p) - 26, plot.width(), 20), Qt::AlignCenter, xlabel);
    if (!ylabel.isEmpty()) {
        p.save();
        // After the quarter turn the text's x axis runs up the picture, so the box takes its width
        // from the plot height, with 40 to spare at both ends.
        p.translate(14, plot.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-plot.height() / 2 - 40, -10, plot.height() + 80, 20), Qt::AlignCenter, ylabel);
        p.restore();
    }
}

// For 12 to 48 from zero in 5 steps, the range 48 gives step 10 and a top of 50. That leaves only
// 2 above the highest value, less than 6% of the span, so the top moves to 60.
ValueAxis ValueAxis::fit(double lo, double hi, bool fromZero, int steps) {
    if (fromZero) {
        lo = qMin(lo, 0.0);
        hi = qMax(hi, 0.0);
    }
    // Equal values would give a zero range, which niceStep cannot take.
    if (hi - lo < 1e-12)
        hi = lo + 1;
    ValueAxis axis;
    axis.step = niceStep(hi - lo, steps);
    axis.to = std::ceil(hi / axis.step - 1e-9) * axis.step;
    // The small tolerance absorbs rounding: 0.3 / 0.1 comes out just under 3 and would otherwise
    // drop a whole step.
    axis.from = std::floor(lo / axis.step + 1e-9) * axis.step;
    const double span = axis.to - axis.from;
    if (axis.to - hi < 0.06 * span)
        axis.to += axis.step;
    // Adds room below the lowest value too, but an axis that starts at 0 stays there and positive
    // values never push the start below 0.
    if (axis.from != 0 && lo - axis.from < 0.06 * span)
        axis.from = lo > 0 ? qMax(0.0, axis.from - axis.step) : axis.from - axis.step;
    axis.first = axis.from;
    axis.decimals = qMax(decimalsOf(axis.step), decimalsOf(axis.from));
    return axis;
}

// Takes the numbers as they are; step must be above 0 for ticks() to end.
ValueAxis ValueAxis::given(double from, double to, double step) {
    ValueAxis axis;
    axis.from = from;
    axis.to = to;
    axis.step = step;
    axis.first = from;
    // The start counts as well: from 0.5 in steps of 1 the labels need one decimal.
    axis.decimals = qMax(decimalsOf(step), decimalsOf(from));
    return axis;
}

ValueAxis ValueAxis::within(double from, double to) {
    ValueAxis axis;
    axis.from = from;
    axis.to = to;
    axis.step = niceStep(to - from, 5);
    // The ends stay exact and the ticks begin at the first multiple of step inside: 3 to 27 gives
    // step 5 and ticks from 5 to 25.
    axis.first = std::ceil(from / axis.step - 1e-9) * axis.step;
    axis.decimals = qMax(decimalsOf(axis.step), decimalsOf(axis.first));
    return axis;
}

QVector<double> ValueAxis::ticks() const {
    QVector<double> values;
    // Multiplying instead of adding up keeps rounding errors from growing, and the extra
    // thousandth of a step keeps a last tick that lands just past the end.
    for (int i = 0; first + i * step <= to + step / 1000; ++i)
        values << first + i * step;
    return values;
}

QString ValueAxis::text(double v) const {
    // A tick meant as zero can come out as a tiny negative number and would show a minus sign.
    if (std::abs(v) < step * 1e-9)
        v = 0;
    return QString::number(v, 'f', decimals);
}

double ValueAxis::labelWidth(const QFont& f) const {
    const QFontMetricsF fm(f);
    double width = 0;
    for (double v : ticks())
        width = qMax(width, fm.horizontalAdvance(text(v)));
    return width;
}

void drawGridY(QPainter& p, const QRectF& plot, const ValueAxis& axis) {
    p.setFont(font(12));
    for (double v : axis.ticks()) {
        // Bottom is passed as the start because y grows downwards in the picture.
        const double y = axis.map(v, plot.bottom(), plot.top());
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(kText);
        // The label box begins at the picture's left edge, so the plot's left margin must be wide
        // enough for the labels.
        p.drawText(QRectF(0, y - 9, plot.left() - 6, 18), Qt::AlignRight | Qt::AlignVCenter, axis.text(v));
    }
}

void drawGridX(QPainter& p, const QRectF& plot, const ValueAxis& axis) {
    p.setFont(font(12));
    for (double v : axis.ticks()) {
        const double x = axis.map(v, plot.left(), plot.right());
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(QPen(kAxis, 1));
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        p.setPen(kText);
        p.drawText(QRectF(x - 40, plot.bottom() + 6, 80, 18), Qt::AlignHCenter | Qt::AlignTop, axis.text(v));
    }
}

} // namespace FigurePainting
