#pragma once

#include "Common.h"
#include "QuestionCategory.h"

#include <QTableWidget>

// Per-question result table of the score reports, filled from the bank or from a quiz's records.
class ResultInfo : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int MaxRows = 800;

    explicit ResultInfo(QWidget* parent = nullptr);
    ~ResultInfo() override;

    int* getScore() { return score; }
    int* getTotal() { return total; }
    int rowsLoaded() const { return loadedRows; }

signals:
    void reviewBySetAndIndex(int* id, int index, int num);

public slots:
    void initData(int q_from, int start, int count);
    void initSetData(int total_q, Question* t_q);
    void reflashData();
    void reflashSetData();
    void actionAdd(bool ok);
    void actionOpen();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void beginFill(int rows);
    void buildRow(int row, const QString& typeCode, int qFrom, int level, const QString& answer,
                  const QString& correct, bool sectionTexts, const QString& note, bool collected);

    int q_from = 0;
    int start = 0;
    int count = 0;
    int score[CategoryCount] = {};
    int total[CategoryCount] = {};
    int total_q = 0;
    Question* t_q = nullptr;
    int ids[MaxRows] = {};
    int loadedRows = 0;
};
