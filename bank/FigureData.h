#pragma once

#include "SourceBlock.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <functional>

// The data of a [figure] block as its kind reads it; the drawing works from these
// numbers only, so a picture and the answers computed from them cannot disagree.
struct FigureSeries {
    QString name;
    QVector<double> values;
    QStringList texts;
};

struct FigureSegment {
    QString from;
    QString to;
    bool dashed = false;
};

struct FigureMark {
    QStringList points;
    QString text;
    QPointF pos;
    double radius = 0;
};

// min, q1, median, q3, max of one box of a box plot.
struct FigureBox {
    QString label;
    QVector<double> values;
};

struct FigureData {
    QString kind;
    QString title;
    QString xlabel;
    QString ylabel;
    QSize size{420, 270};
    bool sizeGiven = false;
    // bar, line, histogram
    QStringList categories;
    QVector<FigureSeries> series;
    // The values are read from the axis, which is drawn finer to make that exact.
    bool valuesHidden = false;
    // pie: slice labels in texts
    FigureSeries slices;
    // table
    QVector<QStringList> rows;
    // geometry and scatter
    QRectF view;
    QStringList pointOrder;
    QHash<QString, QPointF> points;
    QVector<FigureSegment> segments;
    QVector<FigureMark> polygons;
    QVector<FigureMark> circles;
    QVector<FigureMark> labels;
    QVector<FigureMark> rightAngles;
    QVector<FigureMark> angles;
    // scatter
    QVector<QPointF> dots;
    // boxplot
    QVector<FigureBox> boxes;
    bool axisGiven = false;
    double axisFrom = 0;
    double axisTo = 0;
    double axisStep = 0;
};

using FigureFault = std::function<void(const QString& reason)>;

namespace FigureText {
bool parseNumber(const QString& text, double* value);
// "a, b, c" into numbers; false (with a fault) when one is not a number.
bool parseNumbers(const QString& text, QVector<double>* values, const FigureFault& fault);
// "Name = a, b, c" into the name and the text after "=".
bool splitAssignment(const QString& value, QString* name, QString* rest, bool lastEquals = false);
QStringList splitList(const QString& text, QChar sep);
} // namespace FigureText
