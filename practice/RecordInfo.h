#pragma once

#include "Common.h"
#include "TableModelView.h"

// The practice answer log of one pool on the set-up page: one row per logged attempt,
// newest first, drawn by the result tables' model with one line per row.
class RecordInfo : public TableModelView {
    Q_OBJECT
public:
    static constexpr int MaxRows = 2500;
    enum Column { Date, Type, Difficulty, Key, Answer, Result, Read, Note, Action, ColumnCount };

    explicit RecordInfo(QWidget* parent = nullptr);
    ~RecordInfo() override;

    int rowsListed() const { return listedRows(); }

public slots:
    void initData(int type);
    void reflash();

private:
    int pool = 0;
};
