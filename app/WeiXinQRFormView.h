#pragma once

#include "QRFormView.h"

#include <memory>

namespace Ui {
class WeiXinQRFormView;
}

// The QR code of the maker's service account.
class WeiXinQRFormView : public QRFormView {
    Q_OBJECT
public:
    explicit WeiXinQRFormView(QWidget* parent = nullptr);
    ~WeiXinQRFormView() override;

private:
    std::unique_ptr<Ui::WeiXinQRFormView> ui;
};
