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

} // namespace GreTest
