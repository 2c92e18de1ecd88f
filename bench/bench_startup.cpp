// Start-up: process start to the first painted frame of the main window, on a first start
// (the bank is copied) and a later one, with the peak memory of the started process, and the
// driver's open() alone. Each start is a fresh child process of this program.
#include "AppConfig.h"
#include "AppSetup.h"
#include "Common.h"
#include "Database.h"
#include "MainMenu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Report once the frame has been drawn, then leave.
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("shown %ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int child(int argc, char* argv[]) {
    QApplication app(argc, argv);
    AppSetup::registerDriver();
    AppSetup::installFonts();
    MainMenu window;
    FirstPaint watch;
    window.installEventFilter(&watch);
    window.showMaximized();
    return app.exec();
}

struct Start {
    double ms = -1;
    double peakMiB = -1;
};

Start startOnce(const QString& self, const QString& dataHome) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(self, {QStringLiteral("--child")});
    Start result;
    while (process.waitForReadyRead(30000)) {
        const QByteArray line = process.readLine().trimmed();
        if (line.startsWith("shown ")) {
            result.ms = double(timer.nsecsElapsed()) / 1e6;
            result.peakMiB = line.mid(6).toDouble() / 1024.0;
            break;
        }
    }
    process.waitForFinished(10000);
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    constexpr int laterStarts = 10;

    QTemporaryDir home;
    const Start first = startOnce(self, home.path());
    std::printf("%-40s %10.1f ms  peak %6.1f MiB\n", "first start to first frame", first.ms, first.peakMiB);

    double total = 0, peak = 0;
    for (int i = 0; i < laterStarts; ++i) {
        const Start later = startOnce(self, home.path());
        total += later.ms;
        peak = qMax(peak, later.peakMiB);
    }
    std::printf("%-40s %10.1f ms  peak %6.1f MiB  (mean of %d)\n", "later start to first frame",
                total / laterStarts, peak, laterStarts);

    // The driver alone, on the copy the starts above made.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    AppSetup::registerDriver();
    const QString path = Database::prepareBankCopy();
    constexpr int opens = 20;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < opens; ++i) {
        const QString name = QStringLiteral("bench%1").arg(i);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral(DRIVER_NAME), name);
            db.setDatabaseName(path);
            db.setPassword(AppConfig::value(QStringLiteral("questionBankPassword")));
            if (!db.open())
                std::printf("open failed: %s\n", qPrintable(db.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    std::printf("%-40s %10.3f ms\n", "driver open() of the bank", double(timer.nsecsElapsed()) / 1e6 / opens);
    return 0;
}
