#pragma once

#include <QWidget>

// Base of the main window's ten pages.
class MenuPage : public QWidget {
    Q_OBJECT
public:
    explicit MenuPage(QWidget* parent = nullptr);

    // Called by the main window each time before it shows the page: a page rereads here
    // what other pages may have changed since it was last shown.
    virtual void aboutToShow();

signals:
    // Asks the main window for the page at `index`, one of MainMenu::Page.
    void changeIndex(int index);
};
