// Fills a private copy of the shipped bank to the capacities, in <folder> as the
// program's data folder: XDG_DATA_HOME=<folder> CorvelGRE then opens it.
#include "AppSetup.h"
#include "BenchBank.h"
#include "Database.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: benchfill <folder>\n");
        return 2;
    }
    BenchBank::useDataHome(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    QCoreApplication app(argc, argv);
    AppSetup::setApplicationNames();
    AppSetup::initResources();
    Database::registerDriver();
    const bool filled = BenchBank::fill();
    Database::release();
    return filled ? 0 : 1;
}
