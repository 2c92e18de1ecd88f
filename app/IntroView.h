#pragma once

#include "Common.h"
#include "MenuPage.h"

#include <memory>

namespace Ui {
class IntroView;
}

// The Advert page: one of the maker's three services, as the start page chose it.
class IntroView : public MenuPage {
    Q_OBJECT
public:
    explicit IntroView(QWidget* parent = nullptr);
    ~IntroView() override;

public slots:
    // Shows advert 1, 2 or 3; any other keeps the advert shown.
    void showAdvert(int advert);
    void refresh();
    void goToLink();
    void actionHelp();
    void actionHome();

private:
    std::unique_ptr<Ui::IntroView> ui;
    int shown = 0;
};
