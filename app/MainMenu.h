#pragma once

#include "MenuPage.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class MainMenu;
}
class QStackedWidget;

// The only top-level window: the stack of ten pages and all their wiring. Only the start
// page is built at start-up; every other page is built, in its place in the stack, when it
// is first asked for, together with the pages it hands work to.
class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    // The pages' places in the stack.
    enum Page {
        Start,
        MockList,
        PracticeSetUp,
        Notebook,
        MockRunner,
        MockReport,
        SingleReview,
        Quiz,
        QuizReport,
        Advert,
        PageCount
    };

    explicit MainMenu(QWidget* parent = nullptr);
    ~MainMenu() override;

    QStackedWidget* pageStack() const { return stack; }
    // The page at `index` (0 to 9), built and connected if it is not yet; null outside.
    MenuPage* page(int index);
    // Lets the page on screen store its work and closes the bank; the window is left as it
    // is, so the process may end without taking its widgets apart.
    void storeAndCloseBank();

public slots:
    void setCurrentIndex(int index);
    // Shows the advert page with advert 1, 2 or 3.
    void showAdvert(int advert);

signals:
    // Emitted before the bank is closed, so the page on screen can store what it shows.
    void aboutToClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MenuPage* createPage(int index);
    void connectPage(int index);

    std::unique_ptr<Ui::MainMenu> ui;
    bool closing = false;
    bool bankOpenQueued = false;
    QStackedWidget* stack = nullptr;
    MenuPage* pages[PageCount] = {};
};
