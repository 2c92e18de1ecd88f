/*
 * Gathers table rows from source fields, tests their shape and writes the table as HTML. The first
 * row read is the header, and both the cell count and the styling depend on that order.
 */
#include "FigureKinds.h"

namespace TableFigure {

void readField(const SourceField& field, FigureData& d, const FigureFault&) {
    d.rows << FigureText::splitList(field.value, QLatin1Char('|'));
}

void check(const FigureData& d, const FigureFault& fault) {
    if (d.rows.size() < 2)
        fault(QStringLiteral("a table needs a header row and at least one more row"));
    for (const QStringList& row : d.rows) {
        // The header sets the width, and one fault stands for all uneven rows. With no rows the
        // loop does not run, so first() is not reached.
        if (row.size() != d.rows.first().size()) {
            fault(
                QStringLiteral("every table row needs %1 cells like the header").arg(d.rows.first().size()));
            break;
        }
    }
}

QString html(const FigureData& d) {
    QString text;
    if (!d.title.isEmpty())
        text += QStringLiteral("<p align=\"center\"><b>%1</b></p>").arg(d.title.toHtmlEscaped());
    text += QStringLiteral("<table align=\"center\" border=\"1\" cellspacing=\"0\" cellpadding=\"6\" "
                           "style=\"border-collapse: collapse; border-color: #a8b2c0;\">");
    for (int r = 0; r < d.rows.size(); ++r) {
        text += r == 0 ? QStringLiteral("<tr style=\"background-color: #dce6f2;\">") : QStringLiteral("<tr>");
        for (int c = 0; c < d.rows.at(r).size(); ++c) {
            const QString cell = d.rows.at(r).at(c).toHtmlEscaped();
            // Both values go into one arg call, so a cell that itself contains "%1" is not filled
            // in again.
            if (r == 0)
                text += QStringLiteral("<th>%1</th>").arg(cell);
            else
                text += QStringLiteral("<td align=\"%1\">%2</td>").arg(c == 0 ? "left" : "center", cell);
        }
        text += QStringLiteral("</tr>");
    }
    return text + QStringLiteral("</table>");
}

} // namespace TableFigure
