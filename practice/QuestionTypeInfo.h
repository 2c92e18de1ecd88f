#pragma once

#include <QTableWidget>

// The practice groups of each question type, five per type, with their done flags.
class QuestionTypeInfo : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int TypeRows = 7;
    static constexpr int Groups = 5;

    explicit QuestionTypeInfo(QWidget* parent = nullptr);
    ~QuestionTypeInfo() override;

    void initHeader();

signals:
    void setCurrentId(int id, int group);
    void changeIndex(int index);

public slots:
    void initData();
    void actionBegin();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
