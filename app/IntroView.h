#pragma once

#include "Common.h"

#include <QWidget>
#include <memory>

namespace Ui {
class IntroView;
}

// Page 9: one of the maker's three services, chosen by linkIndex.
class IntroView : public QWidget {
    Q_OBJECT
public:
    explicit IntroView(QWidget* parent = nullptr);
    ~IntroView() override;

signals:
    void changeIndex(int index);

public slots:
    void refresh();
    void goToLink();
    void actionHelp();
    void actionHome();

private:
    std::unique_ptr<Ui::IntroView> ui;
};
