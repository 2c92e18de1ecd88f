// Opening the bank and the reads a page does when it is shown, timed over repeats.
#include "AppSetup.h"
#include "Common.h"
#include "Database.h"
#include "QuestionStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QVariant>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

// Prints the mean, not the total: 200 repeats taking 50 ms together show as 0.250 ms. The count
// must be above zero.
template <typename F> static void measure(const char* name, int repeats, F&& body)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        body();
    std::printf("%-36s %10.3f ms\n", name, double(timer.nsecsElapsed()) / 1e6 / repeats);
}

int main(int argc, char* argv[])
{
    // The data folder is set before the bank is first opened, so the runs work in a temporary
    // folder that is deleted at the end.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    AppSetup::registerDriver();

    // One repeat only, as the folder is new just once; the next measure needs what this one leaves
    // there.
    measure("first start: copy and open the bank", 1, [] {
        Database::instance();
        Database::release();
    });
    measure("open the existing copy", 20, [] {
        Database::instance();
        Database::release();
    });
    // Opened outside the timing, so the measures below leave out the cost of opening.
    Database::instance();
    measure("load a 15-question section", 200, [] { QuestionStore::loadRange(1, 41, 15); });
    measure("load one question by id", 200, [] { QuestionStore::loadById(1001); });
    measure("select a practice pool (q_from 100)", 100, [] {
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT * FROM TQB_QUESTION_INFO WHERE q_from = ?"));
        q.addBindValue(100);
        q.exec();
        while (q.next())
            QuestionStore::fromRow(q);
    });
    measure("save an answer", 200, [] { QuestionStore::saveAnswer(1, 14, QStringLiteral("A")); });
    // Released before the temporary folder is removed on return.
    Database::release();
    return 0;
}
