#include "BankSource.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

// Builds the encrypted question bank and its figures from the text sources:
//   banktool --config gre.ini --out TQB_TEST.db --figures DIR [--warn-content] source.txt...
// The password is the one the installation's gre.ini gives the program. With
// --warn-content the content rules (bank/FORMAT.md, Checks) only warn.
int main(int argc, char** argv) {
    // Figures are drawn with fonts but never shown; a private runtime folder keeps
    // Qt quiet where the build has none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QString config;
    QString out;
    QString figures;
    QStringList sources;
    bool warnContent = false;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        QString* option = arg == QLatin1String("--config")    ? &config
                          : arg == QLatin1String("--out")     ? &out
                          : arg == QLatin1String("--figures") ? &figures
                                                              : nullptr;
        if (arg == QLatin1String("--warn-content"))
            warnContent = true;
        else if (option && i + 1 < args.size())
            *option = args.at(++i);
        else if (!option)
            sources << arg;
    }
    if (config.isEmpty() || out.isEmpty() || figures.isEmpty() || sources.isEmpty()) {
        err << "usage: banktool --config gre.ini --out BANK --figures DIR [--warn-content] SOURCE...\n";
        return 2;
    }
    QSettings ini(config, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    const QByteArray password = ini.value(QStringLiteral("bank/questionBankPassword")).toString().toUtf8();
    if (password.isEmpty()) {
        err << config << ": no questionBankPassword in [bank]\nThe question bank was not built.\n";
        return 1;
    }

    BankSource bank;
    bank.setContentRulesRefuse(!warnContent);
    for (const QString& source : qAsConst(sources))
        bank.addFile(source);
    const bool checked = bank.check();
    for (const QString& w : bank.warnings())
        err << "warning: " << w << '\n';
    if (!checked || !bank.write(out, password, figures)) {
        for (const QString& e : bank.errors())
            err << e << '\n';
        err << "The question bank was not built.\n";
        return 1;
    }
    QTextStream(stdout) << bank.report();
    return 0;
}
