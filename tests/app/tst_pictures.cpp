#include "AppConfig.h"
#include "GreTest.h"

#include <QDir>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The folders whose forms and code may name interface pictures.
const char* const sourceFolders[] = {"forms", "app", "views", "mocktest", "practice", "results"};

struct Reference {
    QString path;
    QString where;
};

// Every picture named by a form, a style sheet or a literal of the program's sources.
QList<Reference> pictureReferences() {
    static const QRegularExpression picture(
        QStringLiteral("[\\w:/.\\\\-]+\\.(?:png|jpe?g|ico|gif|bmp|svg)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QList<Reference> out;
    for (const char* folder : sourceFolders) {
        QDirIterator it(GreTest::sourceDir() + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(file.fileName()));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                auto m = picture.globalMatch(lines.at(i));
                while (m.hasNext())
                    out.append(
                        {m.next().captured(),
                         QStringLiteral("%1:%2").arg(QFileInfo(file.fileName()).fileName()).arg(i + 1)});
            }
        }
    }
    return out;
}

// The module grid of Debian's qrencode tool for a text, one string of '#' and ' ' per row.
QStringList referenceQr(const QString& text) {
    QProcess qrencode;
    qrencode.start(QStringLiteral("/usr/bin/qrencode"),
                   {QStringLiteral("-l"), QStringLiteral("M"), QStringLiteral("-m"), QStringLiteral("0"),
                    QStringLiteral("-t"), QStringLiteral("ASCII"), QStringLiteral("--"), text});
    if (!qrencode.waitForFinished(10000) || qrencode.exitCode() != 0)
        return {};
    QStringList rows;
    for (const QString& line :
         QString::fromLatin1(qrencode.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        QString row;
        for (int x = 0; x < line.size(); x += 2)
            row += line.at(x);
        rows << row;
    }
    return rows;
}

// Reads the module grid back from a picture: the dark pixels' bounding box holds
// n x n modules, sampled at their centres.
QStringList gridOfPicture(const QImage& image, int n) {
    QRect dark;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 64)
                dark |= QRect(x, y, 1, 1);
    // The caption below the code is dark blue text: keep to the square above it.
    dark.setHeight(dark.width());
    const double module = dark.width() / double(n);
    QStringList rows;
    for (int y = 0; y < n; ++y) {
        QString row;
        for (int x = 0; x < n; ++x) {
            const QPoint centre(dark.x() + int((x + 0.5) * module), dark.y() + int((y + 0.5) * module));
            row += qGray(image.pixel(centre)) < 128 ? QLatin1Char('#') : QLatin1Char(' ');
        }
        rows << row;
    }
    return rows;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    void everyNamedPictureIsInTheResources() {
        const QList<Reference> references = pictureReferences();
        QSet<QString> paths;
        for (const Reference& r : references) {
            // A picture outside the resources would be missing on the student's machine.
            QVERIFY2(r.path.startsWith(QLatin1String(":/")), qPrintable(r.where + ": " + r.path));
            paths.insert(r.path);
        }
        // The scan itself works: the forms of the start page are among the sources.
        QVERIFY(paths.contains(QStringLiteral(":/ui/ui/button_fullscreen.png")));
        QVERIFY(paths.contains(QStringLiteral(":/ui/taobaoQR.png")));
        for (const Reference& r : references) {
            QImageReader reader(r.path);
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(r.where + ": " + r.path + ": " + reader.errorString()));
        }
    }

    // Every drawn picture is in the resources at the size its table line gives.
    void picturesHaveTheirSizes() {
        QFile table(GreTest::sourceDir() + QStringLiteral("/resources/ui/pictures.txt"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        int count = 0;
        for (const QString& raw : QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
            const QString path = QStringLiteral(":/") + words.at(0);
            const QStringList dims = words.at(1).split(QLatin1Char('x'));
            const QSize size(dims.at(0).toInt(), dims.at(1).toInt());
            // An icon holds several sizes; the one named is among them.
            if (path.endsWith(QLatin1String(".ico")))
                QVERIFY2(QIcon(path).availableSizes().contains(size), qPrintable(path));
            else
                QCOMPARE(QImageReader(path).read().size(), size);
            ++count;
        }
        QVERIFY(count > 50);
    }

    void iconHasEverySize() {
        const QIcon icon(QStringLiteral(":/ui/ui/gre.ico"));
        for (int side : {16, 32, 48, 64})
            QVERIFY2(icon.availableSizes().contains(QSize(side, side)), qPrintable(QString::number(side)));
        QCOMPARE(icon.pixmap(64, 64).size(), QSize(64, 64));
    }

    void qrCodesCarryTheConfiguredAddresses_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("key");
        QTest::newRow("shop") << ":/ui/taobaoQR.png"
                              << "shopUrl";
        QTest::newRow("service") << ":/ui/weixinQR.png"
                                 << "serviceUrl";
    }
    void qrCodesCarryTheConfiguredAddresses() {
        QFETCH(QString, picture);
        QFETCH(QString, key);
        const QString text = AppConfig::value(key);
        QVERIFY(!text.isEmpty());
        const QStringList expected = referenceQr(text);
        QVERIFY2(!expected.isEmpty(), "Debian's qrencode tool (package qrencode) did not run");
        const QImage image = QImageReader(picture).read();
        QCOMPARE(gridOfPicture(image, expected.size()), expected);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
