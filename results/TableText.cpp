/*
 * Turns stored answers into table text, choosing the conversion by the type code's first letter.
 */
#include "TableText.h"

#include "EssayForm.h"

namespace TableText {

// "A;C" becomes "A  C".
QString answer(QString stored) {
    return stored.replace(QLatin1Char(';'), QStringLiteral("  "));
}

QString cell(const QString& typeCode, const QString& stored) {
    const bool scored = typeCode.startsWith(QLatin1Char('M')) || typeCode.startsWith(QLatin1Char('V'));
    return scored ? answer(stored) : EssayForm::toPlain(stored);
}

} // namespace TableText
