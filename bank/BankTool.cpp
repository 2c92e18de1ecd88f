#include "BankSource.h"

#include <QGuiApplication>
#include <QTextStream>

// Builds the encrypted question bank and its figures from the text sources:
//   banktool --password P --out TQB_TEST.db --figures DIR source.txt...
int main(int argc, char** argv) {
    // Figures are drawn with fonts but never shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QString password;
    QString out;
    QString figures;
    QStringList sources;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        QString* option = arg == QLatin1String("--password")  ? &password
                          : arg == QLatin1String("--out")     ? &out
                          : arg == QLatin1String("--figures") ? &figures
                                                              : nullptr;
        if (option && i + 1 < args.size())
            *option = args.at(++i);
        else if (!option)
            sources << arg;
    }
    if (password.isEmpty() || out.isEmpty() || figures.isEmpty() || sources.isEmpty()) {
        err << "usage: banktool --password P --out BANK --figures DIR SOURCE...\n";
        return 2;
    }

    BankSource bank;
    for (const QString& source : qAsConst(sources))
        bank.addFile(source);
    if (!bank.check() || !bank.write(out, password.toUtf8(), figures)) {
        for (const QString& e : bank.errors())
            err << e << '\n';
        err << "The question bank was not built.\n";
        return 1;
    }
    QTextStream(stdout) << bank.report();
    return 0;
}
