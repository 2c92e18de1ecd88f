/*
 * Steps through a list of question ids: next and back call initBySetAndIndex() again with the
 * neighbouring index, so one method loads each question and sets the buttons.
 */
#pragma once

#include "Common.h"
#include "MenuPage.h"

#include <memory>

namespace Ui {
class SingleSessonView;
}
class BaseView;

// The SingleReview page: one question of a list handed over by another page, with its answer shown.
class SingleSessonView : public MenuPage {
    Q_OBJECT
public:
    explicit SingleSessonView(QWidget* parent = nullptr);
    ~SingleSessonView() override;

    BaseView* shownView() const { return contentView; }

public slots:
    void initBySetAndIndex(int* id, int index, int num, int parent);

protected slots:
    void actionCollect(bool ok);
    void actionNext();
    void actionBack();
    void actionHome();
    void actionSummit();
    void actionNote();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Borrowed, not copied: the array must stay valid while the page steps through it or stores a
    // mark.
    int* idList = nullptr;
    int index = 0;
    int num = 0;
    std::unique_ptr<Ui::SingleSessonView> ui;
    int parent = 0;
    BaseView* contentView = nullptr;
    Question shownQuestion;
};
