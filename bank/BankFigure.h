#pragma once

#include "FigureData.h"

#include <QImage>

// A chart, table or geometry figure of a [figure] block, drawn from its data so that
// a picture and the answers computed from the same numbers cannot disagree. Each kind
// lives in its own file (FigureKinds.h).
class BankFigure {
public:
    struct Fault {
        int line;
        QString reason;
    };

    // Reads the block's fields; returns false and lists the faults when they do not
    // describe a figure.
    bool read(const SourceBlock& block, QVector<Fault>* faults);
    // Drawn at `scale` times its size, with the same layout at every scale; the picture's
    // texts "DesignSize" (its size at scale 1) and "SmallestText" (the pixel height of its
    // smallest text there) tell a reader how small it may be shown.
    QImage render(int scale = 1) const;
    // A table is shown as rich text in place of a picture.
    bool isTable() const { return data.kind == QLatin1String("table"); }
    QString html() const;
    // The step of a bar, line or histogram chart's value axis; 0 for other kinds.
    double valueStep() const;

private:
    void readCommonField(const SourceField& field, const FigureFault& fault);

    FigureData data;
};
