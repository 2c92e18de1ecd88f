#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// The part of the test support that needs no widgets.
namespace GreTest {

// Resources and driver, as the program sets them up, without fonts or boxes; call in
// initTestCase() of a test that links no widgets.
void initStorage();
// The repository and build folders (set by the test helper of CMake).
QString sourceDir();
QString buildDir();
// The first column of the first row on the default connection.
QVariant bankValue(const QString& sql, const QVariantList& binds = {});

// The kill harnesses draw every random choice from one seed: GRE_KILL_SEED when set
// (to replay a run), else a fresh one. They run GRE_KILL_ROUNDS rounds when set (a
// longer campaign), else the few that keep them a small part of a test run. Both are
// printed in the log with the way to replay them.
struct KillPlan {
    quint32 seed = 0;
    int rounds = 0;
};
KillPlan killPlan(int fewRounds);

} // namespace GreTest
