#include "FigureKinds.h"
#include "FigurePainting.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

using namespace FigurePainting;

namespace TableFigure {

namespace {

const double kRowHeight = 28;

QVector<double> columnWidths(const FigureData& d) {
    const QFontMetricsF body(font(13));
    const QFontMetricsF head(font(13, true));
    QVector<double> widths(d.rows.first().size(), 0);
    for (int c = 0; c < widths.size(); ++c) {
        for (int r = 0; r < d.rows.size(); ++r)
            widths[c] = qMax(widths[c], (r == 0 ? head : body).horizontalAdvance(d.rows.at(r).at(c)));
        widths[c] += 24;
    }
    return widths;
}

void drawRules(QPainter& p, const FigureData& d, const QVector<double>& widths, double left, double top,
               double total) {
    const double height = kRowHeight * d.rows.size();
    p.setPen(QPen(QColor(0xa8, 0xb2, 0xc0), 1));
    for (int r = 0; r <= d.rows.size(); ++r)
        p.drawLine(QPointF(left, top + r * kRowHeight), QPointF(left + total, top + r * kRowHeight));
    double x = left;
    for (int c = 0; c <= widths.size(); ++c) {
        p.drawLine(QPointF(x, top), QPointF(x, top + height));
        if (c < widths.size())
            x += widths.at(c);
    }
    p.setPen(QPen(kAxis, 1.4));
    p.drawLine(QPointF(left, top + kRowHeight), QPointF(left + total, top + kRowHeight));
}

} // namespace

void readField(const SourceField& field, FigureData& d, const FigureFault&) {
    d.rows << FigureText::splitList(field.value, QLatin1Char('|'));
}

void check(const FigureData& d, const FigureFault& fault) {
    if (d.rows.size() < 2)
        fault(QStringLiteral("a table needs a header row and at least one more row"));
    for (const QStringList& row : d.rows) {
        if (row.size() != d.rows.first().size()) {
            fault(
                QStringLiteral("every table row needs %1 cells like the header").arg(d.rows.first().size()));
            break;
        }
    }
}

QSize naturalSize(const FigureData& d) {
    double width = 0;
    for (double w : columnWidths(d))
        width += w;
    double titleHeight = 0;
    if (!d.title.isEmpty()) {
        const QFontMetricsF title(font(15, true));
        width = qMax(width, title.horizontalAdvance(d.title) + 20);
        titleHeight = title.height() + 6;
    }
    return QSize(qCeil(width) + 24, qCeil(10 + titleHeight + d.rows.size() * kRowHeight + 12));
}

void draw(QPainter& p, const FigureData& d) {
    const QVector<double> widths = columnWidths(d);
    double total = 0;
    for (double w : widths)
        total += w;
    const double top = drawTitle(p, d.title, 10);
    const double height = kRowHeight * d.rows.size();
    const double left = (p.device()->width() - total) / 2;
    const double tableTop = d.sizeGiven ? qMax(top, (p.device()->height() - height) / 2) : top;

    for (int r = 0; r < d.rows.size(); ++r) {
        const double y = tableTop + r * kRowHeight;
        const QColor fill =
            r == 0 ? QColor(0xdc, 0xe6, 0xf2) : (r % 2 == 0 ? QColor(0xf5, 0xf7, 0xfa) : Qt::white);
        p.fillRect(QRectF(left, y, total, kRowHeight), fill);
        double x = left;
        p.setFont(font(13, r == 0));
        p.setPen(kText);
        for (int c = 0; c < widths.size(); ++c) {
            const Qt::Alignment align =
                (c == 0 && r > 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
            p.drawText(QRectF(x + 12, y, widths.at(c) - 24, kRowHeight), align, d.rows.at(r).at(c));
            x += widths.at(c);
        }
    }
    drawRules(p, d, widths, left, tableTop, total);
}

} // namespace TableFigure
