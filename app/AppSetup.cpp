#include "AppSetup.h"

#include "Database.h"
#include "InstanceLock.h"
#include "MainMenu.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

static void initGreResources() {
    Q_INIT_RESOURCE(gre);
}

namespace AppSetup {

void initResources() {
    initGreResources();
}

void setDisplayAttributes() {
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The widgets draw without OpenGL: a window that could hold a GL child would load the
    // system's GL driver as it is first shown, tens of MiB and milliseconds for nothing.
    QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // Whole factors only, rounded down: a screen of about 100 dpi taken at 1.04 would make
    // the window's 1000 x 600 minimum wider than a 1024 x 768 screen, and 1.25 would not
    // fit it on 1366 x 768. A screen of twice the density still draws twice as large where
    // the window's minimum fits it that way (createApplication).
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

namespace {

// The main window's smallest size, as its form gives it.
const QSize WindowMinimum(1000, 600);

// Per screen, in the order Qt lists them, the whole factor that keeps the window's minimum
// on it; empty when every screen's own factor already does.
QList<int> fittingFactors() {
    bool tooLarge = false;
    QList<int> factors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const double ratio = screen->devicePixelRatio();
        const QSize pixels = screen->availableGeometry().size() * ratio;
        const int fits =
            qMax(1, qMin(pixels.width() / WindowMinimum.width(), pixels.height() / WindowMinimum.height()));
        const int chosen = qMax(1, qMin(int(ratio), fits));
        tooLarge = tooLarge || chosen < ratio - 0.01;
        factors << chosen;
    }
    return tooLarge ? factors : QList<int>();
}

// Sets an environment variable for the span of a scope, then restores the student's own.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name(name), had(qEnvironmentVariableIsSet(name)), own(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had)
            qputenv(name, own);
        else
            qunsetenv(name);
    }

private:
    const char* name;
    bool had;
    QByteArray own;
};

} // namespace

std::unique_ptr<QApplication> createApplication(int& argc, char** argv) {
    auto app = std::make_unique<QApplication>(argc, argv);
    const QList<int> factors = fittingFactors();
    if (factors.isEmpty())
        return app;
    // Qt takes the factors only as the application is made: it is made again, once, with
    // the ones that fit. A screen factor of 1 would leave the screen's own in place, so
    // each is doubled under a global half.
    app.reset();
    QByteArrayList doubled;
    for (int factor : factors)
        doubled << QByteArray::number(2 * factor);
    const ScopedVariable global("QT_SCALE_FACTOR", "0.5");
    const ScopedVariable screens("QT_SCREEN_SCALE_FACTORS", doubled.join(';'));
    return std::make_unique<QApplication>(argc, argv);
}

void setApplicationNames() {
    // No organisation name: it would add a folder level and move the bank that every
    // earlier start of "CorvelGRE" keeps in <data>/CorvelGRE.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("CorvelGRE"));
}

bool claimDataFolder() {
    if (InstanceLock::acquire())
        return true;
    MessageBox::information(nullptr, QStringLiteral(ALREADY_OPEN_TITLE), QStringLiteral(ALREADY_OPEN_TEXT));
    return false;
}

void registerDriver() {
    initResources();
    Database::registerDriver();
    showDatabaseFailures();
}

void showDatabaseFailures() {
    Database::setFailureReporter(
        [](const QString& title, const QString& text) { MessageBox::critical(nullptr, title, text); });
}

void tellOfEarlierBank() {
    Database::afterOpen([] {
        if (!Database::madeFreshCopy())
            return;
        const QString earlier = Database::earlierBankFolder();
        if (earlier.isEmpty())
            return;
        // From the event loop, not from inside whatever opened the bank.
        QTimer::singleShot(0, [earlier] {
            MessageBox::information(
                nullptr, QStringLiteral(DB_FRESH_VERSION_TITLE),
                QStringLiteral(DB_FRESH_VERSION)
                    .arg(QStringLiteral(SOFTWARE_VERSION), QDir::toNativeSeparators(earlier)));
        });
    });
}

void installFonts() {
    // The shipped copy serves where the system lacks the font: read from the resources it
    // would take its size in memory at every start, twice over.
    if (!QFontDatabase().families().contains(QStringLiteral("Carlito"), Qt::CaseInsensitive))
        QFontDatabase::addApplicationFont(QStringLiteral(":/data/Calibri.ttf"));
    const QString chinese = QStringLiteral("WenQuanYi Micro Hei");
    QFont::insertSubstitutions(QStringLiteral("Calibri"), {QStringLiteral("Carlito"), chinese});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), chinese});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), chinese});
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), {chinese, QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"), {chinese, QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("黑体"), {chinese, QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), chinese});
}

bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "CorvelGRE needs a graphical desktop: no display was found (DISPLAY is not set).\n");
        return false;
    }
#endif
    return true;
}

void runUntilClosed(MainMenu& window) {
    const int code = QApplication::exec();
    window.storeAndCloseBank();
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace AppSetup
