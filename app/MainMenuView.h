#pragma once

#include "Common.h"
#include "MenuPage.h"

#include <memory>

namespace Ui {
class MainMenuView;
}
class QSpacerItem;
class TaoBaoQRFormView;

// The start page: the three modes and the full-screen toggle.
class MainMenuView : public MenuPage {
    Q_OBJECT
public:
    explicit MainMenuView(QWidget* parent = nullptr);
    ~MainMenuView() override;

    // The shop's QR code shown while the pointer is over the shop's link; made when first asked for.
    TaoBaoQRFormView* popup();

signals:
    // The student chose advert 1, 2 or 3.
    void advertChosen(int advert);

public slots:
    void init();
    void CreateButton();
    void actionFullScreen(bool ok);
    void goToMockTest();
    void goToQuestionType();
    void goToReview();
    void goToLink();
    void goToLink2();
    void goToLink3();
    void goToIndex();
    void goToTaobao(int a, int b);
    void MouseMoveTreat(int WinId, int nGlobalX, int nGlobalY);
    void MouseLeaveTreat(int WinId);
    void actionHelp();

private:
    void goToAdvert(int advert);
    void request(int index);
    void hidePopup();

    std::unique_ptr<Ui::MainMenuView> ui;
    TaoBaoQRFormView* qrPopup = nullptr;
    QSpacerItem* spacer = nullptr;
};
