#include "PracticeStore.h"

#include "Statement.h"
#include "StoredAnswer.h"

namespace PracticeStore {

StoreResult<QVector<GroupRow>> groupRows() {
    StoreResult<QVector<GroupRow>> rows;
    Statement query = Statement::read(
        QStringLiteral("SELECT question_type_name, group_1, group_2, group_3, group_4, group_5 "
                       "FROM QUESTION_TYPE_INFO"));
    while (query.next()) {
        GroupRow row;
        row.name = query.value(QStringLiteral("question_type_name")).toString();
        for (int n = 0; n < Groups; ++n)
            row.flags[n] = query.value(QStringLiteral("group_%1").arg(n + 1)).toString();
        rows.value.append(row);
    }
    rows.error = query.error();
    return rows;
}

bool markGroupDone(int typeId, int group) {
    if (group < 1 || group > Groups)
        return false;
    return Statement::write(
               QStringLiteral("UPDATE QUESTION_TYPE_INFO SET group_%1=1 WHERE question_type_id = ?")
                   .arg(group),
               {typeId})
        .ok();
}

bool resetProgress() {
    return !Statement::transaction([] {
                return Statement::write(
                           QStringLiteral(
                               "UPDATE QUESTION_TYPE_INFO SET group_1 = 0, group_2 = 0, group_3 = 0, "
                               "group_4 = 0, group_5 = 0"))
                           .ok() &&
                       Statement::write(
                           QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_from >= 100"),
                           {StoredAnswer::notAnswered()})
                           .ok();
            }).isValid();
}

} // namespace PracticeStore
