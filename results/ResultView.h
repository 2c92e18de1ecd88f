/*
 * Declares the mock test's report page, which is filled by id and reads its totals from the
 * section tables it holds.
 */
#pragma once

#include "Common.h"
#include "MenuPage.h"
#include "MockTestLayout.h"

#include <memory>

namespace Ui {
class ResultView;
}
class QButtonGroup;
class QStackedWidget;
class ResultInfo;
class ResultWriting;

// The MockReport page: the score report of one mock test, with its essay and four section tables.
class ResultView : public MenuPage {
    Q_OBJECT
public:
    explicit ResultView(QWidget* parent = nullptr);
    ~ResultView() override;

    void aboutToShow() override;

signals:
    void reviewBySetAndIndex(int* id, int index, int num, int parent);

public slots:
    void reflash();
    void setMockTestId(int id);

protected slots:
    void initScore();
    void actionHome();
    void actionChange(int index);
    void goToReview(int* id, int index, int num);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initPages();

    // Ui::ResultView is incomplete in this header, which is why the destructor is defined in the
    // source file.
    std::unique_ptr<Ui::ResultView> ui;
    QButtonGroup* typeGroup = nullptr;
    QStackedWidget* pageStack = nullptr;
    ResultWriting* writingPage = nullptr;
    // In section order; table s sits at stack index s + 1, behind the essay.
    ResultInfo* sectionTables[MockTestLayout::SectionCount] = {};
    int mockTestId = 0;
    // Set by setMockTestId and cleared by the next reflash.
    bool filledForShowing = false;
};
