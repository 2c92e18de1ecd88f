#include "EssayForm.h"

namespace EssayForm {

QString toStored(QString plain)
{
    plain.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    plain.replace(QLatin1Char('\n'), QStringLiteral("</p><p>"));
    return QStringLiteral("<p>") + plain + QStringLiteral("</p>");
}

QString toPlain(QString stored)
{
    if (stored.startsWith(QStringLiteral("<p>")))
        stored.remove(0, 3);
    if (stored.endsWith(QStringLiteral("</p>")))
        stored.chop(4);
    stored.replace(QStringLiteral("</p><p>"), QStringLiteral("\n"));
    stored.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    return stored;
}

} // namespace EssayForm
