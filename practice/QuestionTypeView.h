#pragma once

#include "Common.h"
#include "MenuPage.h"
#include "PracticeSelection.h"

#include <memory>

class QComboBox;
class QLabel;
class RecordInfo;

namespace Ui {
class QuestionTypeView;
}

// The PracticeSetUp page: offers per type exactly the numbers the pool, filter
// and difficulty can supply, starts the quiz, and holds the practice answer log.
class QuestionTypeView : public MenuPage {
    Q_OBJECT
public:
    explicit QuestionTypeView(QWidget* parent = nullptr);
    ~QuestionTypeView() override;

    void aboutToShow() override;

    RecordInfo* recordTable() const { return table; }
    // The lists and names are fitted to the width on every resize, so the page asks for
    // no more than the window's least size.
    QSize minimumSizeHint() const override;
    int currentPool() const { return pool; }
    const int* selection() const { return set; }

signals:
    void setQuestionSet(int* set, int type);
    void reviewBySetAndIndex(int* id, int index, int num, int parent);

public slots:
    void goToTest();
    void goToTestBySet();
    void actionReset();
    void actionClean();
    void initValue(int sort, int difficulty);
    void reflash();
    void sortChanged(int sort);
    void difficultyChanged(int difficulty);
    void timeChanged(int time);
    void on_type1_clicked(bool checked);
    void on_type2_clicked(bool checked);
    void goToReview(int* ids, int index, int num);
    void actionHelp();
    void actionHome();
    void valueChanged(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The type names take the largest size up to the form's at which each fits its
    // column in one line, or in two on a narrow window.
    void fitTypeLabels();
    void fitControls();
    void selectPool(int newPool, bool checked);
    // The type names, and with them the intro and the note, which count what the bank holds,
    // of the selected pool.
    void showTypeNames();
    void showPoolTexts();
    QComboBox* numberList(int type) const;
    QLabel* typeLabel(int type) const;

    RecordInfo* table = nullptr;
    std::unique_ptr<Ui::QuestionTypeView> ui;
    int set[PracticeSelection::SetSize] = {};
    PracticeSelection::Conditions conditions;
    int pool = 0;
    // The pool whose texts are shown; -1 before the first showing.
    int textsShownFor = -1;
};
