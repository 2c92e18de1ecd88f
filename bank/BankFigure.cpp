#include "BankFigure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QtMath>

namespace {

const QColor kText(0x22, 0x22, 0x22);
const QColor kGrid(0xdd, 0xdd, 0xdd);
const QColor kAxis(0x55, 0x55, 0x55);
const QColor kPalette[] = {QColor(0x3b, 0x6e, 0xa5), QColor(0xe0, 0x8a, 0x2c), QColor(0x4c, 0x9a, 0x52),
                           QColor(0xc0, 0x50, 0x4d), QColor(0x80, 0x64, 0xa2), QColor(0x8c, 0x6d, 0x46),
                           QColor(0x3f, 0xa6, 0xb8), QColor(0x9a, 0x9a, 0x9a)};
const int kPaletteSize = int(sizeof(kPalette) / sizeof(kPalette[0]));

QColor colour(int i) {
    return kPalette[i % kPaletteSize];
}

QFont font(int pixels, bool bold = false, const QString& family = QStringLiteral("DejaVu Sans")) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

bool parseNumber(const QString& text, double* value) {
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    return ok && qIsFinite(*value);
}

// "Name = a, b, c" into the name and the list after "=".
bool splitAssignment(const QString& value, QString* name, QString* rest, bool lastEquals = false) {
    const int eq = lastEquals ? value.lastIndexOf(QLatin1Char('=')) : value.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *name = value.left(eq).trimmed();
    *rest = value.mid(eq + 1).trimmed();
    return !name->isEmpty() && !rest->isEmpty();
}

QStringList splitList(const QString& text, QChar sep) {
    QStringList parts = text.split(sep);
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

double niceStep(double range) {
    const double raw = range / 5.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    const double nice = f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 2.5 ? 2.5 : f <= 5.0 ? 5.0 : 10.0;
    return nice * magnitude;
}

int decimalsOf(double step) {
    for (int d = 0; d < 6; ++d) {
        const double scaled = step * std::pow(10.0, d);
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            return d;
    }
    return 6;
}

QString percentText(double percent) {
    if (std::abs(percent - std::round(percent)) < 0.05)
        return QString::number(qRound(percent)) + QLatin1Char('%');
    return QString::number(percent, 'f', 1) + QLatin1Char('%');
}

const QSet<QString>& repeatableKeys() {
    static const QSet<QString> keys{QStringLiteral("series"),      QStringLiteral("slice"),
                                    QStringLiteral("row"),         QStringLiteral("point"),
                                    QStringLiteral("segment"),     QStringLiteral("polygon"),
                                    QStringLiteral("circle"),      QStringLiteral("label"),
                                    QStringLiteral("right-angle"), QStringLiteral("angle")};
    return keys;
}

QStringList keysOfKind(const QString& kind) {
    if (kind == QLatin1String("bar") || kind == QLatin1String("line"))
        return {QStringLiteral("categories"), QStringLiteral("series"), QStringLiteral("ylabel"),
                QStringLiteral("xlabel")};
    if (kind == QLatin1String("pie"))
        return {QStringLiteral("slice")};
    if (kind == QLatin1String("table"))
        return {QStringLiteral("row")};
    if (kind == QLatin1String("geometry"))
        return {QStringLiteral("view"),        QStringLiteral("point"),  QStringLiteral("segment"),
                QStringLiteral("polygon"),     QStringLiteral("circle"), QStringLiteral("label"),
                QStringLiteral("right-angle"), QStringLiteral("angle")};
    return {};
}

} // namespace

bool BankFigure::read(const SourceBlock& block, QVector<Fault>* faults) {
    const int before = faults->size();
    for (const SourceField& field : block.fields) {
        if (field.key == QLatin1String("kind"))
            m_kind = field.value;
    }
    if (keysOfKind(m_kind).isEmpty()) {
        faults->append(
            {block.line, m_kind.isEmpty()
                             ? QStringLiteral("figure has no kind (bar, line, pie, table or geometry)")
                             : QStringLiteral("unknown figure kind '%1'").arg(m_kind)});
        return false;
    }
    const QStringList allowed =
        keysOfKind(m_kind) +
        QStringList{QStringLiteral("kind"), QStringLiteral("title"), QStringLiteral("size")};
    QSet<QString> seen;
    for (const SourceField& field : block.fields) {
        if (!allowed.contains(field.key)) {
            faults->append(
                {field.line, QStringLiteral("unknown key '%1' for a %2 figure").arg(field.key, m_kind)});
            continue;
        }
        if (seen.contains(field.key) && !repeatableKeys().contains(field.key)) {
            faults->append({field.line, QStringLiteral("key '%1' given twice").arg(field.key)});
            continue;
        }
        seen.insert(field.key);
        readField(field, faults);
    }
    if (faults->size() > before)
        return false;

    // Cross-field rules, reported at the block's header.
    auto fault = [&](const QString& reason) { faults->append({block.line, reason}); };
    if (m_kind == QLatin1String("bar") || m_kind == QLatin1String("line")) {
        if (m_categories.isEmpty())
            fault(QStringLiteral("a %1 chart needs 'categories'").arg(m_kind));
        if (m_series.isEmpty())
            fault(QStringLiteral("a %1 chart needs at least one 'series'").arg(m_kind));
        for (const Series& s : qAsConst(m_series)) {
            if (s.values.size() != m_categories.size())
                fault(QStringLiteral("series '%1' has %2 values for %3 categories")
                          .arg(s.name)
                          .arg(s.values.size())
                          .arg(m_categories.size()));
        }
    } else if (m_kind == QLatin1String("pie")) {
        if (m_slices.values.size() < 2)
            fault(QStringLiteral("a pie needs at least two slices"));
    } else if (m_kind == QLatin1String("table")) {
        if (m_rows.size() < 2)
            fault(QStringLiteral("a table needs a header row and at least one more row"));
        for (const QStringList& row : qAsConst(m_rows)) {
            if (row.size() != m_rows.first().size()) {
                fault(QStringLiteral("every table row needs %1 cells like the header")
                          .arg(m_rows.first().size()));
                break;
            }
        }
    } else if (m_view.isEmpty()) {
        fault(QStringLiteral("a geometry figure needs 'view: xmin, ymin, xmax, ymax'"));
    }
    return faults->size() == before;
}

void BankFigure::readField(const SourceField& field, QVector<Fault>* faults) {
    auto fault = [&](const QString& reason) { faults->append({field.line, reason}); };
    const QString& key = field.key;
    const QString& value = field.value;
    QString name;
    QString rest;

    auto points = [&](const QString& text, int minimum) {
        QStringList names = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (names.size() < minimum)
            fault(QStringLiteral("'%1' needs %2 point names").arg(key).arg(minimum));
        for (const QString& n : qAsConst(names)) {
            if (!hasPoint(n))
                fault(QStringLiteral("point '%1' is not defined (define points before using them)").arg(n));
        }
        return names;
    };

    if (key == QLatin1String("kind")) {
        return;
    } else if (key == QLatin1String("title")) {
        m_title = value;
    } else if (key == QLatin1String("xlabel")) {
        m_xlabel = value;
    } else if (key == QLatin1String("ylabel")) {
        m_ylabel = value;
    } else if (key == QLatin1String("size")) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(value);
        const int w = m.captured(1).toInt();
        const int h = m.captured(2).toInt();
        if (!m.hasMatch() || w < 120 || h < 80 || w > 1600 || h > 1200)
            fault(QStringLiteral("size must be WIDTHxHEIGHT in pixels, from 120x80 to 1600x1200"));
        else {
            m_size = QSize(w, h);
            m_sizeGiven = true;
        }
    } else if (key == QLatin1String("categories")) {
        m_categories = splitList(value, QLatin1Char(','));
        if (m_categories.contains(QString()))
            fault(QStringLiteral("empty category"));
    } else if (key == QLatin1String("series") || key == QLatin1String("slice")) {
        if (!splitAssignment(value, &name, &rest)) {
            fault(QStringLiteral("write '%1: Name = %2'")
                      .arg(key, key == QLatin1String("slice") ? "value" : "v1, v2, ..."));
            return;
        }
        Series s;
        s.name = name;
        s.texts = splitList(rest, QLatin1Char(','));
        for (const QString& t : qAsConst(s.texts)) {
            double v = 0;
            if (!parseNumber(t, &v))
                fault(QStringLiteral("'%1' is not a number").arg(t));
            s.values << v;
        }
        if (key == QLatin1String("series")) {
            m_series << s;
        } else if (s.values.size() != 1 || s.values.first() <= 0) {
            fault(QStringLiteral("a slice has one positive value"));
        } else {
            m_slices.texts << s.name;
            m_slices.values << s.values.first();
        }
    } else if (key == QLatin1String("row")) {
        m_rows << splitList(value, QLatin1Char('|'));
    } else if (key == QLatin1String("view")) {
        const QStringList parts = splitList(value, QLatin1Char(','));
        double v[4] = {0, 0, 0, 0};
        bool ok = parts.size() == 4;
        for (int i = 0; ok && i < 4; ++i)
            ok = parseNumber(parts.at(i), &v[i]);
        if (!ok || v[2] <= v[0] || v[3] <= v[1])
            fault(QStringLiteral("view must be 'xmin, ymin, xmax, ymax' with xmax > xmin and ymax > ymin"));
        else
            m_view = QRectF(QPointF(v[0], v[1]), QPointF(v[2], v[3]));
    } else if (key == QLatin1String("point") || key == QLatin1String("label") ||
               key == QLatin1String("circle")) {
        const bool isLabel = key == QLatin1String("label");
        if (!splitAssignment(value, &name, &rest, isLabel)) {
            fault(QStringLiteral("write '%1'")
                      .arg(key == QLatin1String("circle") ? "circle: O = radius" : "point: A = x, y"));
            return;
        }
        if (key == QLatin1String("circle")) {
            double r = 0;
            points(name, 1);
            if (!parseNumber(rest, &r) || r <= 0)
                fault(QStringLiteral("the radius must be a positive number"));
            Mark circle;
            circle.points = QStringList{name};
            circle.radius = r;
            m_circles << circle;
            return;
        }
        const QStringList xy = splitList(rest, QLatin1Char(','));
        double x = 0;
        double y = 0;
        if (xy.size() != 2 || !parseNumber(xy.at(0), &x) || !parseNumber(xy.at(1), &y)) {
            fault(QStringLiteral("coordinates must be 'x, y'"));
            return;
        }
        if (isLabel) {
            Mark label;
            label.text = name;
            label.pos = QPointF(x, y);
            m_labels << label;
        } else if (hasPoint(name) || name.contains(QLatin1Char(' '))) {
            fault(QStringLiteral("point name '%1' is taken or has a space").arg(name));
        } else {
            m_pointOrder << name;
            m_points.insert(name, QPointF(x, y));
        }
    } else if (key == QLatin1String("segment")) {
        QStringList names = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Segment s;
        if (!names.isEmpty() && names.last() == QLatin1String("dashed")) {
            s.dashed = true;
            names.removeLast();
        }
        if (names.size() != 2) {
            fault(QStringLiteral("write 'segment: A B' (optionally followed by 'dashed')"));
            return;
        }
        points(names.join(QLatin1Char(' ')), 2);
        s.from = names.at(0);
        s.to = names.at(1);
        m_segments << s;
    } else if (key == QLatin1String("polygon")) {
        Mark polygon;
        polygon.points = points(value, 3);
        m_polygons << polygon;
    } else if (key == QLatin1String("right-angle")) {
        Mark mark;
        mark.points = points(value, 3);
        if (mark.points.size() != 3)
            fault(QStringLiteral("write 'right-angle: A B C' (the mark at B)"));
        m_rightAngles << mark;
    } else if (key == QLatin1String("angle")) {
        Mark mark;
        if (!splitAssignment(value, &name, &rest)) {
            fault(QStringLiteral("write 'angle: A B C = text' (the arc at B)"));
            return;
        }
        mark.points = points(name, 3);
        if (mark.points.size() != 3)
            fault(QStringLiteral("write 'angle: A B C = text' (the arc at B)"));
        mark.text = rest;
        m_angles << mark;
    }
}

QImage BankFigure::render() const {
    QSize size = m_size;
    if (m_kind == QLatin1String("table"))
        size = m_sizeGiven ? m_size.expandedTo(naturalTableSize()) : naturalTableSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (m_kind == QLatin1String("pie"))
        drawPie(p);
    else if (m_kind == QLatin1String("table"))
        drawTable(p);
    else if (m_kind == QLatin1String("geometry"))
        drawGeometry(p);
    else
        drawAxesChart(p);
    return image;
}

double BankFigure::drawTitle(QPainter& p, double top) const {
    if (m_title.isEmpty())
        return top;
    p.setFont(font(15, true));
    p.setPen(kText);
    const QRectF box(10, top, p.device()->width() - 20, 200);
    const QRectF used = p.boundingRect(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_title);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_title);
    return used.bottom() + 6;
}

double BankFigure::drawLegend(QPainter& p, double top, const QStringList& names) const {
    const QFont f = font(12);
    const QFontMetricsF fm(f);
    const double swatch = 12;
    const double gap = 18;
    const double width = p.device()->width() - 20;
    // Lay the entries out in rows that fit the width, each row centred.
    QVector<QVector<int>> rows(1);
    double rowWidth = 0;
    for (int i = 0; i < names.size(); ++i) {
        const double w = swatch + 5 + fm.horizontalAdvance(names.at(i));
        if (!rows.last().isEmpty() && rowWidth + gap + w > width) {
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
        for (int i : row)
            total += swatch + 5 + fm.horizontalAdvance(names.at(i)) + (i == row.first() ? 0 : gap);
        double x = (p.device()->width() - total) / 2;
        for (int i : row) {
            if (i != row.first())
                x += gap;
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

void BankFigure::drawAxesChart(QPainter& p) const {
    const bool bar = m_kind == QLatin1String("bar");
    double top = drawTitle(p, 10);
    if (m_series.size() > 1) {
        QStringList names;
        for (const Series& s : m_series)
            names << s.name;
        top = drawLegend(p, top, names);
    }
    top += 8;

    double lo = 0;
    double hi = 0;
    bool first = true;
    for (const Series& s : m_series) {
        for (double v : s.values) {
            lo = first ? v : qMin(lo, v);
            hi = first ? v : qMax(hi, v);
            first = false;
        }
    }
    // Bars grow from zero; a line may sit on a raised floor when its values lie far above it.
    const bool fromZero = bar || lo <= 0 || lo < (hi - lo) * 1.5;
    if (fromZero) {
        lo = qMin(lo, 0.0);
        hi = qMax(hi, 0.0);
    }
    if (hi - lo < 1e-12)
        hi = lo + 1;
    const double step = niceStep(hi - lo);
    double axisTop = std::ceil(hi / step - 1e-9) * step;
    double axisBottom = std::floor(lo / step + 1e-9) * step;
    if (axisTop - hi < 0.06 * (axisTop - axisBottom))
        axisTop += step;
    if (axisBottom != 0 && lo - axisBottom < 0.06 * (axisTop - axisBottom))
        axisBottom = lo > 0 ? qMax(0.0, axisBottom - step) : axisBottom - step;
    const int decimals = qMax(decimalsOf(step), decimalsOf(axisBottom));

    const QFont tickFont = font(12);
    const QFontMetricsF tickMetrics(tickFont);
    double tickWidth = 0;
    for (double v = axisBottom; v <= axisTop + step / 2; v += step)
        tickWidth = qMax(tickWidth, tickMetrics.horizontalAdvance(QString::number(v, 'f', decimals)));
    const double left = 12 + (m_ylabel.isEmpty() ? 0 : 22) + tickWidth + 8;
    const double right = p.device()->width() - 18;
    const int n = m_categories.size();
    const double groupWidth = (right - left) / n;

    const QFont categoryFont = font(12);
    p.setFont(categoryFont);
    double categoryHeight = 0;
    for (const QString& c : m_categories)
        categoryHeight = qMax(categoryHeight, p.boundingRect(QRectF(0, 0, groupWidth - 4, 100),
                                                             Qt::AlignHCenter | Qt::TextWordWrap, c)
                                                  .height());
    const double bottom = p.device()->height() - 8 - categoryHeight - 6 - (m_xlabel.isEmpty() ? 0 : 22);
    const QRectF plot(QPointF(left, top), QPointF(right, bottom));
    auto yOf = [&](double v) {
        return plot.bottom() - (v - axisBottom) / (axisTop - axisBottom) * plot.height();
    };

    // Gridlines and tick labels.
    p.setFont(tickFont);
    for (double v = axisBottom; v <= axisTop + step / 2; v += step) {
        const double y = yOf(v);
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(kText);
        p.drawText(QRectF(0, y - 9, plot.left() - 6, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v, 'f', decimals));
    }
    p.setPen(QPen(kAxis, 1.2));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    const double zeroY = yOf(qBound(axisBottom, 0.0, axisTop));
    p.drawLine(QPointF(plot.left(), zeroY), QPointF(plot.right(), zeroY));
    if (axisBottom != 0 && !bar)
        p.drawLine(plot.bottomLeft(), plot.bottomRight());

    // Category labels, and the axis titles.
    p.setFont(categoryFont);
    p.setPen(kText);
    for (int c = 0; c < n; ++c) {
        const double x = plot.left() + c * groupWidth;
        p.setPen(QPen(kAxis, 1));
        p.drawLine(QPointF(x + groupWidth / 2, plot.bottom()),
                   QPointF(x + groupWidth / 2, plot.bottom() + 4));
        p.setPen(kText);
        p.drawText(QRectF(x + 2, plot.bottom() + 6, groupWidth - 4, categoryHeight + 2),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_categories.at(c));
    }
    if (!m_xlabel.isEmpty())
        p.drawText(QRectF(plot.left(), p.device()->height() - 26, plot.width(), 20), Qt::AlignCenter,
                   m_xlabel);
    if (!m_ylabel.isEmpty()) {
        p.save();
        p.translate(14, plot.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-plot.height() / 2 - 40, -10, plot.height() + 80, 20), Qt::AlignCenter, m_ylabel);
        p.restore();
    }

    const QFont valueFont = font(11);
    p.setFont(valueFont);
    const QFontMetricsF valueMetrics(valueFont);
    const int count = m_series.size();
    if (bar) {
        const double barsWidth = groupWidth * 0.74;
        const double barWidth = barsWidth / count;
        for (int c = 0; c < n; ++c) {
            for (int s = 0; s < count; ++s) {
                const double v = m_series.at(s).values.at(c);
                const double x = plot.left() + c * groupWidth + (groupWidth - barsWidth) / 2 + s * barWidth;
                const double y = yOf(v);
                const QRectF rect(QPointF(x + 1, qMin(y, zeroY)), QPointF(x + barWidth - 1, qMax(y, zeroY)));
                p.fillRect(rect, colour(s));
                const QString text = m_series.at(s).texts.at(c);
                const double w = qMax(barWidth + 16, valueMetrics.horizontalAdvance(text) + 4);
                const QRectF label(x + barWidth / 2 - w / 2, v >= 0 ? y - 17 : y + 2, w, 15);
                p.setPen(kText);
                p.drawText(label, Qt::AlignCenter, text);
            }
        }
        return;
    }
    for (int s = 0; s < count; ++s) {
        const Series& series = m_series.at(s);
        QPolygonF line;
        for (int c = 0; c < n; ++c)
            line << QPointF(plot.left() + (c + 0.5) * groupWidth, yOf(series.values.at(c)));
        p.setPen(QPen(colour(s), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(line);
        p.setBrush(colour(s));
        for (const QPointF& pt : qAsConst(line))
            p.drawEllipse(pt, 3.8, 3.8);
        p.setBrush(Qt::NoBrush);
        p.setPen(kText);
        for (int c = 0; c < n; ++c) {
            // A label goes below its point when another series passes above it there.
            bool below = false;
            for (int o = 0; o < count; ++o) {
                if (o != s && m_series.at(o).values.at(c) > series.values.at(c))
                    below = true;
                if (o < s && m_series.at(o).values.at(c) == series.values.at(c))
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

void BankFigure::drawPie(QPainter& p) const {
    const double top = drawTitle(p, 10) + 6;
    const double available = p.device()->height() - top - 14;
    const double diameter = qMin(available, p.device()->width() * 0.5);
    const QPointF centre(18 + diameter / 2 + 20, top + available / 2);
    const QRectF circle(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    const double r = diameter / 2;
    double total = 0;
    for (double v : m_slices.values)
        total += v;

    double start = 90;
    p.setFont(font(12, true));
    for (int i = 0; i < m_slices.values.size(); ++i) {
        const double span = -m_slices.values.at(i) / total * 360.0;
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(colour(i));
        p.drawPie(circle, qRound(start * 16), qRound(span * 16));
        const double mid = qDegreesToRadians(start + span / 2);
        const QPointF direction(std::cos(mid), -std::sin(mid));
        const QString text = percentText(m_slices.values.at(i) / total * 100.0);
        if (-span >= 24) {
            p.setPen(Qt::white);
            const QPointF at = centre + direction * r * 0.64;
            p.drawText(QRectF(at.x() - 30, at.y() - 9, 60, 18), Qt::AlignCenter, text);
        } else {
            p.setPen(QPen(kAxis, 1));
            p.drawLine(centre + direction * r * 0.96, centre + direction * r * 1.07);
            p.setPen(kText);
            const QPointF at = centre + direction * r * 1.2;
            p.drawText(QRectF(at.x() - 30, at.y() - 9, 60, 18), Qt::AlignCenter, text);
        }
        start += span;
    }
    p.setBrush(Qt::NoBrush);

    const QFont legendFont = font(13);
    p.setFont(legendFont);
    const double x = circle.right() + 44;
    const double rowHeight = 24;
    double y = centre.y() - rowHeight * m_slices.texts.size() / 2;
    for (int i = 0; i < m_slices.texts.size(); ++i) {
        p.fillRect(QRectF(x, y + 5, 14, 14), colour(i));
        p.setPen(kText);
        p.drawText(QRectF(x + 22, y, p.device()->width() - x - 28, rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, m_slices.texts.at(i));
        y += rowHeight;
    }
}

QSize BankFigure::naturalTableSize() const {
    const QFontMetricsF body(font(13));
    const QFontMetricsF head(font(13, true));
    double width = 0;
    for (int c = 0; c < m_rows.first().size(); ++c) {
        double w = 0;
        for (int r = 0; r < m_rows.size(); ++r)
            w = qMax(w, (r == 0 ? head : body).horizontalAdvance(m_rows.at(r).at(c)));
        width += w + 24;
    }
    double titleHeight = 0;
    if (!m_title.isEmpty()) {
        const QFontMetricsF title(font(15, true));
        width = qMax(width, title.horizontalAdvance(m_title) + 20);
        titleHeight = title.height() + 6;
    }
    return QSize(qCeil(width) + 24, qCeil(10 + titleHeight + m_rows.size() * 28.0 + 12));
}

void BankFigure::drawTable(QPainter& p) const {
    const QFont body = font(13);
    const QFont head = font(13, true);
    const QFontMetricsF bodyMetrics(body);
    const QFontMetricsF headMetrics(head);
    const int columns = m_rows.first().size();
    QVector<double> widths(columns, 0);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < m_rows.size(); ++r)
            widths[c] =
                qMax(widths[c], (r == 0 ? headMetrics : bodyMetrics).horizontalAdvance(m_rows.at(r).at(c)));
        widths[c] += 24;
    }
    double total = 0;
    for (double w : qAsConst(widths))
        total += w;
    const double rowHeight = 28;
    const double top = drawTitle(p, 10);
    const double height = rowHeight * m_rows.size();
    const double left = (p.device()->width() - total) / 2;
    const double tableTop = m_sizeGiven ? qMax(top, (p.device()->height() - height) / 2) : top;

    for (int r = 0; r < m_rows.size(); ++r) {
        const double y = tableTop + r * rowHeight;
        const QColor fill =
            r == 0 ? QColor(0xdc, 0xe6, 0xf2) : (r % 2 == 0 ? QColor(0xf5, 0xf7, 0xfa) : Qt::white);
        p.fillRect(QRectF(left, y, total, rowHeight), fill);
        double x = left;
        p.setFont(r == 0 ? head : body);
        p.setPen(kText);
        for (int c = 0; c < columns; ++c) {
            const Qt::Alignment align =
                (c == 0 && r > 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
            p.drawText(QRectF(x + 12, y, widths.at(c) - 24, rowHeight), align, m_rows.at(r).at(c));
            x += widths.at(c);
        }
    }
    p.setPen(QPen(QColor(0xa8, 0xb2, 0xc0), 1));
    for (int r = 0; r <= m_rows.size(); ++r)
        p.drawLine(QPointF(left, tableTop + r * rowHeight), QPointF(left + total, tableTop + r * rowHeight));
    double x = left;
    for (int c = 0; c <= columns; ++c) {
        p.drawLine(QPointF(x, tableTop), QPointF(x, tableTop + height));
        if (c < columns)
            x += widths.at(c);
    }
    p.setPen(QPen(kAxis, 1.4));
    p.drawLine(QPointF(left, tableTop + rowHeight), QPointF(left + total, tableTop + rowHeight));
}

void BankFigure::drawGeometry(QPainter& p) const {
    const double top = drawTitle(p, 10) + 14;
    const QRectF area(QPointF(28, top), QPointF(p.device()->width() - 28, p.device()->height() - 24));
    const double scale = qMin(area.width() / m_view.width(), area.height() / m_view.height());
    const QPointF origin(area.center().x() - m_view.width() * scale / 2,
                         area.center().y() + m_view.height() * scale / 2);
    auto map = [&](const QPointF& v) {
        return QPointF(origin.x() + (v.x() - m_view.left()) * scale,
                       origin.y() - (v.y() - m_view.top()) * scale);
    };
    auto at = [&](const QString& name) { return map(m_points.value(name)); };
    const QPen outline(kText, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    for (const Mark& polygon : m_polygons) {
        QPolygonF shape;
        for (const QString& name : polygon.points)
            shape << at(name);
        p.setPen(outline);
        p.setBrush(QColor(0xee, 0xf3, 0xfa));
        p.drawPolygon(shape);
    }
    p.setBrush(Qt::NoBrush);
    for (const Mark& circle : m_circles) {
        p.setPen(outline);
        const double r = circle.radius * scale;
        p.drawEllipse(at(circle.points.first()), r, r);
    }
    for (const Segment& s : m_segments) {
        p.setPen(s.dashed ? QPen(kText, 1.6, Qt::DashLine) : outline);
        p.drawLine(at(s.from), at(s.to));
    }
    auto unit = [](const QPointF& v) {
        const double len = std::hypot(v.x(), v.y());
        return len < 1e-9 ? QPointF(0, -1) : v / len;
    };
    p.setPen(QPen(kText, 1.4));
    for (const Mark& mark : m_rightAngles) {
        const QPointF b = at(mark.points.at(1));
        const QPointF u = unit(at(mark.points.at(0)) - b) * 11;
        const QPointF v = unit(at(mark.points.at(2)) - b) * 11;
        p.drawPolyline(QPolygonF(QVector<QPointF>{b + u, b + u + v, b + v}));
    }
    p.setFont(font(13));
    for (const Mark& mark : m_angles) {
        const QPointF b = at(mark.points.at(1));
        const QPointF u = at(mark.points.at(0)) - b;
        const QPointF v = at(mark.points.at(2)) - b;
        const double a1 = qRadiansToDegrees(std::atan2(-u.y(), u.x()));
        double span = qRadiansToDegrees(std::atan2(-v.y(), v.x())) - a1;
        while (span > 180)
            span -= 360;
        while (span <= -180)
            span += 360;
        const double radius = 20;
        p.setPen(QPen(kText, 1.4));
        p.drawArc(QRectF(b.x() - radius, b.y() - radius, 2 * radius, 2 * radius), qRound(a1 * 16),
                  qRound(span * 16));
        const double mid = qDegreesToRadians(a1 + span / 2);
        const QPointF label = b + QPointF(std::cos(mid), -std::sin(mid)) * 36;
        p.drawText(QRectF(label.x() - 30, label.y() - 10, 60, 20), Qt::AlignCenter, mark.text);
    }

    QPointF centroid(0, 0);
    for (const QString& name : m_pointOrder)
        centroid += at(name);
    if (!m_pointOrder.isEmpty())
        centroid /= m_pointOrder.size();
    p.setFont(font(15, false, QStringLiteral("DejaVu Serif")));
    for (const QString& name : m_pointOrder) {
        const QPointF pt = at(name);
        p.setPen(Qt::NoPen);
        p.setBrush(kText);
        p.drawEllipse(pt, 3.2, 3.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(kText);
        const QPointF label = pt + unit(pt - centroid) * 15;
        p.drawText(QRectF(label.x() - 20, label.y() - 11, 40, 22), Qt::AlignCenter, name);
    }
    p.setFont(font(13));
    for (const Mark& label : m_labels) {
        const QPointF pt = map(label.pos);
        p.drawText(QRectF(pt.x() - 60, pt.y() - 11, 120, 22), Qt::AlignCenter, label.text);
    }
}
