/*
 * Declares the list page, which reports a picked test or result through signals and leaves the
 * page change to whoever listens.
 */
#pragma once

#include "Common.h"
#include "MenuPage.h"

#include <memory>

namespace Ui {
class MockTestView;
}
class MockTestInfo;

// The MockList page: the list of mock tests with their progress.
class MockTestView : public MenuPage {
    Q_OBJECT
public:
    explicit MockTestView(QWidget* parent = nullptr);
    ~MockTestView() override;

    void aboutToShow() override;

    MockTestInfo* tableWidget() const { return table; }

signals:
    void setMockTestId(int id, int mode);
    void setResultId(int id);

public slots:
    void refresh();
    void goToTestById(int id);
    void goToTest();
    void start(int mode);
    void goToResultById(int id);
    void actionHelp();
    void actionHome();

private:
    // The test that goToTest and start work on; 0 until goToTestById first sets it.
    int testId = 0;
    std::unique_ptr<Ui::MockTestView> ui;
    MockTestInfo* table = nullptr;
};
