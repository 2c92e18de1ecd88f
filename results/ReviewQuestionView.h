/*
 * Declares a page that owns its generated form and fills it with a single table, whose review
 * requests leave with the page to return to.
 */
#pragma once

#include "Common.h"
#include "MenuPage.h"

#include <memory>

namespace Ui {
class ReviewQuestionView;
}
class ReviewQuestionInfo;

// The Notebook page: the error notebook.
class ReviewQuestionView : public MenuPage {
    Q_OBJECT
public:
    explicit ReviewQuestionView(QWidget* parent = nullptr);
    // Defined in the .cpp, where the form type is complete, as unique_ptr needs for deletion.
    ~ReviewQuestionView() override;

    void aboutToShow() override;

signals:
    void reviewBySetAndIndex(int* id, int index, int num, int parent);

public slots:
    void refresh();
    void actionHelp();
    void actionHome();
    void goToReview(int* ids, int index, int num);

private:
    std::unique_ptr<Ui::ReviewQuestionView> ui;
    ReviewQuestionInfo* table = nullptr;
};
