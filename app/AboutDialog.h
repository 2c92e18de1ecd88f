#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class AboutDialog;
}

// A few words about the maker with a link to its shop.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // Two paragraphs: the maker's description, then the invitation and the shop link.
    static QString aboutHtml(const QString& description, const QString& invitation, const QString& shopUrl);

private:
    std::unique_ptr<Ui::AboutDialog> ui;
};
