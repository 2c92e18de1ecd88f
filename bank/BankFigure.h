#pragma once

#include "SourceBlock.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStringList>

class QPainter;

// A chart, table or geometry figure of a [figure] block, drawn from its data so that
// a picture and the answers computed from the same numbers cannot disagree.
class BankFigure {
public:
    struct Fault {
        int line;
        QString reason;
    };

    // Reads the block's fields; returns false and lists the faults when they do not
    // describe a figure.
    bool read(const SourceBlock& block, QVector<Fault>* faults);
    QImage render() const;

private:
    struct Series {
        QString name;
        QVector<double> values;
        QStringList texts;
    };
    struct Segment {
        QString from;
        QString to;
        bool dashed = false;
    };
    struct Mark {
        QStringList points;
        QString text;
        QPointF pos;
        double radius = 0;
    };

    void readField(const SourceField& field, QVector<Fault>* faults);
    bool hasPoint(const QString& name) const { return m_points.contains(name); }
    QSize naturalTableSize() const;

    double drawTitle(QPainter& p, double top) const;
    double drawLegend(QPainter& p, double top, const QStringList& names) const;
    void drawAxesChart(QPainter& p) const;
    void drawPie(QPainter& p) const;
    void drawTable(QPainter& p) const;
    void drawGeometry(QPainter& p) const;

    QString m_kind;
    QString m_title;
    QString m_xlabel;
    QString m_ylabel;
    QSize m_size{520, 320};
    bool m_sizeGiven = false;
    QStringList m_categories;
    QVector<Series> m_series;
    Series m_slices;
    QVector<QStringList> m_rows;
    QRectF m_view;
    QStringList m_pointOrder;
    QHash<QString, QPointF> m_points;
    QVector<Segment> m_segments;
    QVector<Mark> m_polygons;
    QVector<Mark> m_circles;
    QVector<Mark> m_labels;
    QVector<Mark> m_rightAngles;
    QVector<Mark> m_angles;
};
