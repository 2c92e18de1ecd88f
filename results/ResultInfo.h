#pragma once

#include "Common.h"
#include "ScoreReport.h"
#include "TableModelView.h"

// Per-question result table of the score reports, filled from the bank or from a quiz's records.
class ResultInfo : public TableModelView {
    Q_OBJECT
public:
    static constexpr int MaxRows = 800;

    explicit ResultInfo(QWidget* parent = nullptr);
    ~ResultInfo() override;

    // The tallies of the rows listed.
    const ScoreReport& report() const { return tallies; }
    int rowsLoaded() const { return listedRows(); }

public slots:
    void initData(int q_from, int start, int count);
    void initSetData(int total_q, Question* t_q);
    void reflashData();
    void reflashSetData();

private:
    TableRow buildRow(int row, const ReportRow& listed, int level, bool sectionTexts) const;

    int q_from = 0;
    int start = 0;
    int count = 0;
    ScoreReport tallies;
    int total_q = 0;
    Question* t_q = nullptr;
};
