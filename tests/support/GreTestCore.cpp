#include "GreTestCore.h"

#include "Database.h"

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

} // namespace GreTest
