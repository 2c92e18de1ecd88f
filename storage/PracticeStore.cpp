#include "PracticeStore.h"

#include "StoreQuery.h"

#include <QDebug>
#include <QSqlQuery>
#include <QVariant>

namespace PracticeStore {

using StoreQuery::run;

QVector<GroupRow> groupRows() {
    QVector<GroupRow> rows;
    QSqlQuery query;
    QString error;
    if (!run(query,
             QStringLiteral("SELECT question_type_name, group_1, group_2, group_3, group_4, group_5 "
                            "FROM QUESTION_TYPE_INFO"),
             {}, error)) {
        qWarning() << "bank: the practice groups could not be read:" << error;
        return rows;
    }
    while (query.next()) {
        GroupRow row;
        row.name = query.value(QStringLiteral("question_type_name")).toString();
        for (int n = 0; n < Groups; ++n)
            row.flags[n] = query.value(QStringLiteral("group_%1").arg(n + 1)).toString();
        rows.append(row);
    }
    return rows;
}

bool markGroupDone(int typeId, int group) {
    if (group < 1 || group > Groups)
        return false;
    return StoreQuery::write([&](QSqlQuery& query, QString& error) {
        return run(
            query,
            QStringLiteral("UPDATE QUESTION_TYPE_INFO SET group_%1=1 WHERE question_type_id = ?").arg(group),
            {typeId}, error);
    });
}

bool resetProgress() {
    return StoreQuery::write([](QSqlQuery& query, QString& error) {
        return run(query,
                   QStringLiteral("UPDATE QUESTION_TYPE_INFO SET group_1 = 0, group_2 = 0, group_3 = 0, "
                                  "group_4 = 0, group_5 = 0"),
                   {}, error) &&
               run(query, QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = NULL WHERE q_from >= 100"),
                   {}, error);
    });
}

} // namespace PracticeStore
