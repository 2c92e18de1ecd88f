/*
 * Reads a figure's source fields into data and draws that data as an image or hands it on as table
 * HTML. A table of kinds holds, for each kind name, the accepted keys and the functions that read,
 * check and draw it, so the methods here stay the same for all kinds. read has to succeed first,
 * since render, html and valueStep work from the data it fills.
 */
#include "BankFigure.h"

#include "FigureKinds.h"
#include "FigurePainting.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSet>

namespace {

// One row of the table in kinds(). The rows there are filled by position, so the order of these
// members must match them.
struct Kind {
    QString name;
    QStringList keys;       // besides kind, title and size
    QStringList repeatable; // keys that may be given more than once
    void (*readField)(const SourceField&, FigureData&, const FigureFault&);
    void (*check)(const FigureData&, const FigureFault&);
    void (*draw)(QPainter&, const FigureData&); // none for a table
};

// Keys every kind reads alike; the kind's own reader gets the rest.
const QStringList kCommonKeys{QStringLiteral("title"), QStringLiteral("size"), QStringLiteral("xlabel"),
                              QStringLiteral("ylabel"), QStringLiteral("view")};

const QVector<Kind>& kinds() {
    const QStringList chartKeys{QStringLiteral("categories"), QStringLiteral("series"),
                                QStringLiteral("ylabel"), QStringLiteral("xlabel"), QStringLiteral("values")};
    const QStringList series{QStringLiteral("series")};
    const QStringList geometry{QStringLiteral("point"),   QStringLiteral("segment"),
                               QStringLiteral("polygon"), QStringLiteral("circle"),
                               QStringLiteral("label"),   QStringLiteral("right-angle"),
                               QStringLiteral("angle")};
    // Static, so the rows are built once and the pointers that kindNamed returns stay valid.
    static const QVector<Kind> all{
        {QStringLiteral("bar"), chartKeys, series, ChartFigure::readField, ChartFigure::check,
         ChartFigure::draw},
        {QStringLiteral("line"), chartKeys, series, ChartFigure::readField, ChartFigure::check,
         ChartFigure::draw},
        {QStringLiteral("histogram"), chartKeys, series, ChartFigure::readField, ChartFigure::check,
         ChartFigure::draw},
        {QStringLiteral("pie"),
         {QStringLiteral("slice")},
         {QStringLiteral("slice")},
         PieFigure::readField,
         PieFigure::check,
         PieFigure::draw},
        {QStringLiteral("table"),
         {QStringLiteral("row")},
         {QStringLiteral("row")},
         TableFigure::readField,
         TableFigure::check,
         nullptr},
        {QStringLiteral("geometry"), QStringList{QStringLiteral("view")} + geometry, geometry,
         GeometryFigure::readField, GeometryFigure::check, GeometryFigure::draw},
        {QStringLiteral("scatter"),
         {QStringLiteral("dot"), QStringLiteral("view"), QStringLiteral("xlabel"), QStringLiteral("ylabel")},
         {QStringLiteral("dot")},
         ScatterFigure::readField,
         ScatterFigure::check,
         ScatterFigure::draw},
        {QStringLiteral("boxplot"),
         {QStringLiteral("box"), QStringLiteral("axis")},
         {QStringLiteral("box")},
         BoxPlotFigure::readField,
         BoxPlotFigure::check,
         BoxPlotFigure::draw},
    };
    return all;
}

const Kind* kindNamed(const QString& name) {
    for (const Kind& kind : kinds()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

QString kindNames() {
    QStringList names;
    for (const Kind& kind : kinds())
        names << kind.name;
    return names.join(QStringLiteral(", "));
}

} // namespace

// Returns true only if this block added no fault. The kind is looked up in a pass of its own,
// because it decides which keys are allowed and may stand after them in the block.
bool BankFigure::read(const SourceBlock& block, QVector<Fault>* faults) {
    // The list may already hold faults of other blocks, so success is judged by its growth, not by
    // its being empty.
    const int before = faults->size();
    for (const SourceField& field : block.fields) {
        if (field.key == QLatin1String("kind"))
            data.kind = field.value;
    }
    const Kind* kind = kindNamed(data.kind);
    if (!kind) {
        faults->append({block.line, data.kind.isEmpty()
                                        ? QStringLiteral("figure has no kind (%1)").arg(kindNames())
                                        : QStringLiteral("unknown figure kind '%1'").arg(data.kind)});
        return false;
    }
    QSet<QString> seen;
    for (const SourceField& field : block.fields) {
        auto fault = [&](const QString& reason) { faults->append({field.line, reason}); };
        const bool common = field.key == QLatin1String("title") || field.key == QLatin1String("size");
        if (field.key == QLatin1String("kind"))
            continue;
        // The kind's key list decides whether a key is allowed, kCommonKeys who reads it. An
        // 'xlabel' would be read by readCommonField, but a pie does not list it, so there it is
        // unknown. 'title' and 'size' are allowed for every kind and need no listing.
        if (!common && !kind->keys.contains(field.key))
            fault(QStringLiteral("unknown key '%1' for a %2 figure").arg(field.key, data.kind));
        else if (seen.contains(field.key) && !kind->repeatable.contains(field.key))
            fault(QStringLiteral("key '%1' given twice").arg(field.key));
        else if (kCommonKeys.contains(field.key))
            readCommonField(field, fault);
        else
            kind->readField(field, data, fault);
        seen.insert(field.key);
    }
    // The kind's check looks at the fields together, so it runs only on data whose fields were all
    // read without a fault.
    if (faults->size() > before)
        return false;
    // Rules across fields are reported at the block's header.
    kind->check(data, [&](const QString& reason) { faults->append({block.line, reason}); });
    return faults->size() == before;
}

void BankFigure::readCommonField(const SourceField& field, const FigureFault& fault) {
    const QString& value = field.value;
    if (field.key == QLatin1String("title")) {
        data.title = value;
    } else if (field.key == QLatin1String("xlabel")) {
        data.xlabel = value;
    } else if (field.key == QLatin1String("ylabel")) {
        data.ylabel = value;
    } else if (field.key == QLatin1String("size")) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(value);
        // toInt gives 0 for an empty capture and for a number too large for int, so both fall
        // below the minimum. "320x240" gives 320 and 240.
        const int w = m.captured(1).toInt();
        const int h = m.captured(2).toInt();
        if (!m.hasMatch() || w < 120 || h < 80 || w > 1600 || h > 1200) {
            fault(QStringLiteral("size must be WIDTHxHEIGHT in pixels, from 120x80 to 1600x1200"));
            return;
        }
        data.size = QSize(w, h);
        data.sizeGiven = true;
    } else if (field.key == QLatin1String("view")) {
        const QStringList parts = FigureText::splitList(value, QLatin1Char(','));
        double v[4] = {0, 0, 0, 0};
        bool ok = parts.size() == 4;
        // Stops at the first part that is not a number; with other than four parts ok is already
        // false and parts.at(i) is not reached.
        for (int i = 0; ok && i < 4; ++i)
            ok = FigureText::parseNumber(parts.at(i), &v[i]);
        // "0, 0, 10, 5" becomes a rectangle from (0, 0) to (10, 5). Its top() is thus ymin and its
        // bottom() ymax, in the figure's own units.
        if (!ok || v[2] <= v[0] || v[3] <= v[1])
            fault(QStringLiteral("view must be 'xmin, ymin, xmax, ymax' with xmax > xmin and ymax > ymin"));
        else
            data.view = QRectF(QPointF(v[0], v[1]), QPointF(v[2], v[3]));
    }
}

// Gives a null image for an unknown kind, for a table, which has no draw function, and for a scale
// below 1.
QImage BankFigure::render(int scale) const {
    const Kind* kind = kindNamed(data.kind);
    if (!kind || !kind->draw || scale < 1)
        return QImage();
    // With the pixel ratio set, the draw functions work in design units at any scale: a 320x240
    // figure at scale 2 is painted as 320x240 but fills 640x480 pixels.
    QImage image(data.size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    // The smallest text size is kept by FigurePainting, not by this object, so it is reset before
    // drawing and read after it.
    FigurePainting::resetSmallestText();
    {
        // The painter has a block of its own so that it has finished with the image before the
        // ratio and texts below are changed.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        kind->draw(p, data);
    }
    // Back to 1, so that the image counts as its full pixel size; the design size travels along as
    // a text entry.
    image.setDevicePixelRatio(1);
    image.setText(QStringLiteral("DesignSize"),
                  QStringLiteral("%1x%2").arg(data.size.width()).arg(data.size.height()));
    image.setText(QStringLiteral("SmallestText"), QString::number(FigurePainting::smallestText()));
    return image;
}

QString BankFigure::html() const {
    return TableFigure::html(data);
}

double BankFigure::valueStep() const {
    const Kind* kind = kindNamed(data.kind);
    // Chart kinds are known by their shared draw function, so bar, line and histogram pass. Other
    // kinds, and a chart without series, have no value axis to ask and give 0.
    if (!kind || kind->draw != ChartFigure::draw || data.series.isEmpty())
        return 0;
    return ChartFigure::valueAxis(data).step;
}
