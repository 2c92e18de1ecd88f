/*
 * Small text parsers for the figure readers; they trim their results and tell of bad input by
 * returning false or through the fault callback.
 */
#include "FigureData.h"

#include <QtMath>

namespace FigureText {

bool parseNumber(const QString& text, double* value) {
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    return ok && qIsFinite(*value);
}

bool parseNumbers(const QString& text, QVector<double>* values, const FigureFault& fault) {
    bool all = true;
    for (const QString& t : splitList(text, QLatin1Char(','))) {
        double v = 0;
        // A bad entry is still appended, so positions match the text and later entries are checked
        // too.
        if (!parseNumber(t, &v)) {
            fault(QStringLiteral("'%1' is not a number").arg(t));
            all = false;
        }
        *values << v;
    }
    return all;
}

bool splitAssignment(const QString& value, QString* name, QString* rest, bool lastEquals) {
    // Splitting at the last '=' lets the name itself contain one.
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

} // namespace FigureText
