/*
 * Sets up resources and the database driver for tests without widgets, and gives them folders,
 * single query results and the plan of a kill run. The folders and the plan come from environment
 * variables.
 */
#include "GreTestCore.h"

#include "Database.h"

#include <QRandomGenerator>
#include <QSqlQuery>

// Stands outside the namespace because Q_INIT_RESOURCE declares a function that must be found in
// the global one.
static void initGreResources() {
    Q_INIT_RESOURCE(gre);
}

namespace GreTest {

void initStorage() {
    initGreResources();
    Database::registerDriver();
}

QString sourceDir() {
    return qEnvironmentVariable("GRE_SOURCE_DIR");
}

QString buildDir() {
    return qEnvironmentVariable("GRE_BUILD_DIR");
}

QVariant bankValue(const QString& sql, const QVariantList& binds) {
    QSqlQuery query;
    query.prepare(sql);
    for (const QVariant& b : binds)
        query.addBindValue(b);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

KillPlan killPlan(int fewRounds) {
    KillPlan plan;
    bool given = false;
    plan.seed = qEnvironmentVariable("GRE_KILL_SEED").toUInt(&given);
    // The flag is tested and not the number, so a seed of 0 can be replayed as well.
    if (!given)
        plan.seed = QRandomGenerator::global()->generate();
    plan.rounds = qEnvironmentVariable("GRE_KILL_ROUNDS").toInt(&given);
    // Unset, unreadable and non-positive values all fall back: GRE_KILL_ROUNDS=0 with fewRounds 5
    // runs 5 rounds.
    if (!given || plan.rounds < 1)
        plan.rounds = fewRounds;
    qInfo("seed %u, %d rounds (scripts/kill-campaign.sh --seed %u --rounds %d replays them)", plan.seed,
          plan.rounds, plan.seed, plan.rounds);
    return plan;
}

} // namespace GreTest
