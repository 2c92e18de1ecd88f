/*
 * Declares a report page that is filled through its slots and then shown, with one stack switching
 * between essay and table.
 */
#pragma once

#include "Common.h"
#include "MenuPage.h"

#include <memory>

namespace Ui {
class Result2View;
}
class QStackedWidget;
class ResultInfo;
class ResultWriting;

// The QuizReport page: the report of the practice quiz just finished.
class Result2View : public MenuPage {
    Q_OBJECT
public:
    explicit Result2View(QWidget* parent = nullptr);
    ~Result2View() override;

    void aboutToShow() override;

signals:
    void reviewBySetAndIndex(int* id, int index, int num, int parent);

public slots:
    void reflash();
    void setQuestionTypeSet(int total, Question* q);

protected slots:
    void initScore();
    void actionHome();
    void goToReview(int* id, int index, int num);
    void setQuestionTypeId(int id, int group);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initPages();

    // Ui::Result2View is only forward declared here, so the destructor must be defined where the
    // type is complete.
    std::unique_ptr<Ui::Result2View> ui;
    QStackedWidget* pageStack = nullptr;
    ResultWriting* writingPage = nullptr;
    ResultInfo* resultTable = nullptr;
    // True from a fill of the table until the next reflash, which clears it.
    bool filledForShowing = false;
};
