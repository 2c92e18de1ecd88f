#pragma once

#include "QRFormView.h"

#include <memory>

namespace Ui {
class TaoBaoQRFormView;
}

// The QR code of the maker's shop.
class TaoBaoQRFormView : public QRFormView {
    Q_OBJECT
public:
    explicit TaoBaoQRFormView(QWidget* parent = nullptr);
    ~TaoBaoQRFormView() override;

private:
    std::unique_ptr<Ui::TaoBaoQRFormView> ui;
};
