#include "PracticeLog.h"

#include <QSqlQuery>
#include <QVariant>

namespace PracticeLog {

bool append(int qId, const QDateTime& when, const QString& answer) {
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO TQB_RECORD_INFO VALUES (?,?,?)"));
    query.addBindValue(QString::number(qId));
    query.addBindValue(when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    query.addBindValue(answer.isNull() ? QStringLiteral("") : answer);
    return query.exec();
}

bool clear() {
    QSqlQuery query;
    return query.exec(QStringLiteral("DELETE FROM TQB_RECORD_INFO"));
}

} // namespace PracticeLog
