/*
 * Fills a small dialog from three configured strings. The constructor reads them and hands them to
 * aboutHtml, which uses no member of the dialog and can run without one.
 */
#include "AboutDialog.h"

#include "AppConfig.h"
#include "ui_AboutDialog.h"

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui(new Ui::AboutDialog) {
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Readme"));
    ui->label->setText(aboutHtml(AppConfig::value(QStringLiteral("aboutText")),
                                 AppConfig::value(QStringLiteral("aboutLinkText")),
                                 AppConfig::value(QStringLiteral("shopUrl"))));
    connect(ui->close, &QPushButton::clicked, this, &QDialog::close);
}

// Defaulted here, where Ui::AboutDialog is complete: unique_ptr could not delete the
// forward-declared type of the header.
AboutDialog::~AboutDialog() = default;

QString AboutDialog::aboutHtml(const QString& description, const QString& invitation,
                               const QString& shopUrl) {
    // Escaped, so a "<" in the configured text shows as a character instead of starting a tag.
    QString html = QStringLiteral("<p>%1</p>").arg(description.toHtmlEscaped());
    if (!shopUrl.isEmpty())
        html +=
            QStringLiteral("<p>%1<a href=\"%2\" style=\"color:white;text-decoration:underline;\">%3</a></p>")
                .arg(invitation.toHtmlEscaped(), shopUrl.toHtmlEscaped(), shopUrl.toHtmlEscaped());
    return html;
}
