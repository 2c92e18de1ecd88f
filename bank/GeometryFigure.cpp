/*
 * Reads, checks and draws a figure made of named points. Points go into a table by name, while
 * segments, polygons, circles and angles keep only names, which are looked up again for drawing;
 * that is why a point must be defined before it is used. Reading goes on after a fault and may
 * keep an incomplete mark, so draw needs data that was read and checked without faults. Frame
 * turns figure coordinates into picture coordinates for all the drawing steps.
 */
#include "FigureKinds.h"
#include "FigurePainting.h"

#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

using namespace FigurePainting;

namespace GeometryFigure {

namespace {

// Point names of a mark, each defined by an earlier 'point'.
QStringList pointNames(const QString& text, int minimum, const QString& key, const FigureData& d,
                       const FigureFault& fault) {
    const QStringList names = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The minimum is only a lower bound: a polygon may list more points, while readSegment and
    // readAngle check the exact count themselves.
    if (names.size() < minimum)
        fault(QStringLiteral("'%1' needs %2 point names").arg(key).arg(minimum));
    for (const QString& n : names) {
        if (!d.points.contains(n))
            fault(QStringLiteral("point '%1' is not defined (define points before using them)").arg(n));
    }
    return names;
}

void readPlace(const SourceField& field, FigureData& d, const FigureFault& fault) {
    const bool isLabel = field.key == QLatin1String("label");
    QString name;
    QString rest;
    // A label is split at its last '=', so "x = 5 = 2, 3" puts the text "x = 5" at (2, 3). A point
    // is split at the first.
    if (!FigureText::splitAssignment(field.value, &name, &rest, isLabel)) {
        fault(QStringLiteral("write 'point: A = x, y'"));
        return;
    }
    const QStringList xy = FigureText::splitList(rest, QLatin1Char(','));
    double x = 0;
    double y = 0;
    if (xy.size() != 2 || !FigureText::parseNumber(xy.at(0), &x) || !FigureText::parseNumber(xy.at(1), &y)) {
        fault(QStringLiteral("coordinates must be 'x, y'"));
    } else if (isLabel) {
        FigureMark label;
        label.text = name;
        label.pos = QPointF(x, y);
        d.labels << label;
    } else if (d.points.contains(name) || name.contains(QLatin1Char(' '))) {
        // pointNames splits at spaces, so a name with a space could never be referred to. A
        // repeated name would move marks that already use it.
        fault(QStringLiteral("point name '%1' is taken or has a space").arg(name));
    } else {
        // The hash has no order of its own; this list keeps the order of definition for drawing.
        d.pointOrder << name;
        d.points.insert(name, QPointF(x, y));
    }
}

void readCircle(const SourceField& field, FigureData& d, const FigureFault& fault) {
    QString name;
    QString rest;
    if (!FigureText::splitAssignment(field.value, &name, &rest)) {
        fault(QStringLiteral("write 'circle: O = radius'"));
        return;
    }
    FigureMark circle;
    circle.points = pointNames(name, 1, field.key, d, fault);
    // The radius is in the figure's units and is scaled with the view when drawn.
    if (!FigureText::parseNumber(rest, &circle.radius) || circle.radius <= 0)
        fault(QStringLiteral("the radius must be a positive number"));
    d.circles << circle;
}

void readSegment(const SourceField& field, FigureData& d, const FigureFault& fault) {
    QStringList names = field.value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    FigureSegment s;
    // The keyword goes before the names are counted, so "A B dashed" leaves two. As the last word
    // it is never taken as a point name.
    if (!names.isEmpty() && names.last() == QLatin1String("dashed")) {
        s.dashed = true;
        names.removeLast();
    }
    if (names.size() != 2) {
        fault(QStringLiteral("write 'segment: A B' (optionally followed by 'dashed')"));
        return;
    }
    // Called only for its faults on undefined points; the names are already split.
    pointNames(names.join(QLatin1Char(' ')), 2, field.key, d, fault);
    s.from = names.at(0);
    s.to = names.at(1);
    d.segments << s;
}

void readAngle(const SourceField& field, FigureData& d, const FigureFault& fault) {
    const bool right = field.key == QLatin1String("right-angle");
    const QString usage = right ? QStringLiteral("write 'right-angle: A B C' (the mark at B)")
                                : QStringLiteral("write 'angle: A B C = text' (the arc at B)");
    FigureMark mark;
    QString names = field.value;
    // A right angle has no text, so its whole value is the list of names.
    if (!right && !FigureText::splitAssignment(field.value, &names, &mark.text)) {
        fault(usage);
        return;
    }
    mark.points = pointNames(names, 3, field.key, d, fault);
    // pointNames has reported too few names already; this also catches more than three.
    if (mark.points.size() != 3)
        fault(usage);
    (right ? d.rightAngles : d.angles) << mark;
}

// Scales a vector to length 1. A vector of almost no length gives straight up, so the name of a
// lone point, which is its own centroid, sits above it.
QPointF unit(const QPointF& v) {
    const double len = std::hypot(v.x(), v.y());
    return len < 1e-9 ? QPointF(0, -1) : v / len;
}

// Maps the figure's coordinates into the picture, one scale for both axes.
struct Frame {
    // Where the corner (view.left(), view.top()) lands, at the lower left because y is flipped.
    // With that corner at (0, 0), origin (100, 200) and scale 20, the point (3, 4) maps to (160,
    // 120).
    QPointF origin;
    double scale = 1;
    QRectF view;
    QPointF map(const QPointF& v) const {
        return QPointF(origin.x() + (v.x() - view.left()) * scale, origin.y() - (v.y() - view.top()) * scale);
    }
};

void drawShapes(QPainter& p, const FigureData& d, const Frame& f) {
    const QPen outline(kText, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Polygons come first because they are filled and would cover circles and segments drawn
    // before them.
    for (const FigureMark& polygon : d.polygons) {
        QPolygonF shape;
        for (const QString& name : polygon.points)
            shape << f.map(d.points.value(name));
        p.setPen(outline);
        p.setBrush(QColor(0xee, 0xf3, 0xfa));
        p.drawPolygon(shape);
    }
    // Without this the circles would take the polygon fill and hide what lies under them.
    p.setBrush(Qt::NoBrush);
    for (const FigureMark& circle : d.circles) {
        p.setPen(outline);
        const double r = circle.radius * f.scale;
        p.drawEllipse(f.map(d.points.value(circle.points.first())), r, r);
    }
    for (const FigureSegment& s : d.segments) {
        p.setPen(s.dashed ? QPen(kText, 1.6, Qt::DashLine) : outline);
        p.drawLine(f.map(d.points.value(s.from)), f.map(d.points.value(s.to)));
    }
}

void drawAngles(QPainter& p, const FigureData& d, const Frame& f) {
    auto at = [&](const QString& name) { return f.map(d.points.value(name)); };
    p.setPen(QPen(kText, 1.4));
    for (const FigureMark& mark : d.rightAngles) {
        const QPointF b = at(mark.points.at(1));
        // The directions are taken in picture coordinates, so the mark has sides of 11 at any
        // scale of the view.
        const QPointF u = unit(at(mark.points.at(0)) - b) * 11;
        const QPointF v = unit(at(mark.points.at(2)) - b) * 11;
        p.drawPolyline(QPolygonF(QVector<QPointF>{b + u, b + u + v, b + v}));
    }
    p.setFont(font(13));
    for (const FigureMark& mark : d.angles) {
        const QPointF b = at(mark.points.at(1));
        const QPointF u = at(mark.points.at(0)) - b;
        const QPointF v = at(mark.points.at(2)) - b;
        // y is negated because drawArc counts angles anticlockwise while y grows downwards.
        const double a1 = qRadiansToDegrees(std::atan2(-u.y(), u.x()));
        double span = qRadiansToDegrees(std::atan2(-v.y(), v.x())) - a1;
        // Brings the span into the range above -180 up to 180, so the arc takes the shorter way
        // round whichever arm is named first. From 170 to -170 degrees the difference is -340,
        // which becomes 20.
        while (span > 180)
            span -= 360;
        while (span <= -180)
            span += 360;
        const double radius = 20;
        p.setPen(QPen(kText, 1.4));
        // Qt takes arc angles in sixteenths of a degree.
        p.drawArc(QRectF(b.x() - radius, b.y() - radius, 2 * radius, 2 * radius), qRound(a1 * 16),
                  qRound(span * 16));
        const double mid = qDegreesToRadians(a1 + span / 2);
        // The text sits on the bisector at 36 from the corner, outside the arc of radius 20.
        const QPointF label = b + QPointF(std::cos(mid), -std::sin(mid)) * 36;
        p.drawText(QRectF(label.x() - 30, label.y() - 10, 60, 20), Qt::AlignCenter, mark.text);
    }
}

void drawPoints(QPainter& p, const FigureData& d, const Frame& f) {
    // Point names sit outside the shape, away from the centre of all points.
    QPointF centroid(0, 0);
    for (const QString& name : d.pointOrder)
        centroid += f.map(d.points.value(name));
    // A figure may have no points, only labels, and then there is nothing to divide by.
    if (!d.pointOrder.isEmpty())
        centroid /= d.pointOrder.size();
    p.setFont(font(15, false, QStringLiteral("DejaVu Serif")));
    for (const QString& name : d.pointOrder) {
        const QPointF pt = f.map(d.points.value(name));
        p.setPen(Qt::NoPen);
        p.setBrush(kText);
        p.drawEllipse(pt, 3.2, 3.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(kText);
        // The offset is in picture units, so the name keeps its distance from the dot at any
        // scale.
        const QPointF label = pt + unit(pt - centroid) * 15;
        p.drawText(QRectF(label.x() - 20, label.y() - 11, 40, 22), Qt::AlignCenter, name);
    }
    p.setFont(font(13));
    for (const FigureMark& label : d.labels) {
        const QPointF pt = f.map(label.pos);
        p.drawText(QRectF(pt.x() - 60, pt.y() - 11, 120, 22), Qt::AlignCenter, label.text);
    }
}

} // namespace

// A key not listed here goes to readAngle, which treats anything but 'right-angle' as an angle.
void readField(const SourceField& field, FigureData& d, const FigureFault& fault) {
    const QString& key = field.key;
    if (key == QLatin1String("point") || key == QLatin1String("label"))
        readPlace(field, d, fault);
    else if (key == QLatin1String("circle"))
        readCircle(field, d, fault);
    else if (key == QLatin1String("segment"))
        readSegment(field, d, fault);
    else if (key == QLatin1String("polygon"))
        d.polygons << FigureMark{pointNames(field.value, 3, key, d, fault), QString(), QPointF(), 0};
    else
        readAngle(field, d, fault);
}

void check(const FigureData& d, const FigureFault& fault) {
    // isEmpty is also true for a zero or negative width or height, so this guards the divisions by
    // the view's size in draw.
    if (d.view.isEmpty())
        fault(QStringLiteral("a geometry figure needs 'view: xmin, ymin, xmax, ymax'"));
}

void draw(QPainter& p, const FigureData& d) {
    const double top = drawTitle(p, d.title, 10) + 14;
    const QRectF area(QPointF(28, top), QPointF(width(p) - 28, height(p) - 24));
    Frame f;
    f.view = d.view;
    // The smaller ratio makes the whole view fit. A picture of 420 by 270 without a title leaves
    // 364 by 222, so a view of 10 by 10 gets scale 22.2 and is centred across the width.
    f.scale = qMin(area.width() / d.view.width(), area.height() / d.view.height());
    f.origin = QPointF(area.center().x() - d.view.width() * f.scale / 2,
                       area.center().y() + d.view.height() * f.scale / 2);
    // Points come last so that their dots and names lie over the line ends.
    drawShapes(p, d, f);
    drawAngles(p, d, f);
    drawPoints(p, d, f);
}

} // namespace GeometryFigure
