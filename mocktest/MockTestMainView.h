#pragma once

#include "Common.h"
#include "MenuPage.h"
#include "MockTestLayout.h"

#include <memory>

namespace Ui {
class MockTestMainView;
}
class BaseSesson;
class QStackedWidget;

// The MockRunner page: runs one mock test through its twelve pages and keeps its resume point.
class MockTestMainView : public MenuPage {
    Q_OBJECT
public:
    explicit MockTestMainView(QWidget* parent = nullptr);
    ~MockTestMainView() override;

    // The runner page shown, 0 to 11, or 12 once the test is finished.
    int currentPageIndex() const { return currentPage; }
    BaseSesson* page(int index) const;

signals:
    void setResultId(int id);

public slots:
    void setMockTestId(int id, int mode);
    void setCurrentIndex(int index);
    void setNextIndex();
    void actionHome(int index);
    // The main window is closing: the page on screen stores what it shows.
    void storeProgress();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tearDown();
    void leaveUnread();
    void build();
    // The page, built (and loaded) the first time it is asked for.
    BaseSesson* pageAt(int index);

    std::unique_ptr<Ui::MockTestMainView> ui;
    QStackedWidget* pageStack = nullptr;
    BaseSesson* pages[MockTestLayout::PageCount] = {};
    QString testName;
    int testId = 0;
    int mode = 0;
    int currentPage = 0;
    int step = 0;
    int second = 0;
    // A test built and neither left nor finished.
    bool running = false;
    bool leaving = false;
};
