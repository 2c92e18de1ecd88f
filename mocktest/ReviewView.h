#pragma once

#include "Common.h"

#include <QModelIndex>
#include <QWidget>
#include <memory>

namespace Ui {
class ReviewView;
}
class QTableWidget;

// The review grid of a section: each question's number, status and mark in two tables.
class ReviewView : public QWidget {
    Q_OBJECT
public:
    explicit ReviewView(QWidget* parent = nullptr);
    ~ReviewView() override;

    // `shownIndex` is the question the student was on: its row is picked.
    void fillTable(const Question* questions, int questionCount, int reachedCount, int shownIndex);
    // The picked question's index, or -1 when none or a not encountered one is picked.
    int getSelectRow() const { return selectRow; }

protected slots:
    void setLeftSelectRow(QModelIndex index);
    void setRightSelectRow(QModelIndex index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(QTableWidget* other, int row, int firstIndex);
    static void spreadColumns(QTableWidget* table);

    std::unique_ptr<Ui::ReviewView> ui;
    int selectRow = -1;
    int rowsPerTable = 0;
    // Of the filled section: its questions, and how many of them the student reached.
    int shownQuestions = 0;
    int reached = 0;
};
