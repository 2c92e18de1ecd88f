#pragma once

#include "Common.h"

#include <QTableWidget>

// The practice answer log of one pool on the set-up page: one row per logged attempt,
// newest first, with its result and the row buttons of the result tables.
class RecordInfo : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int MaxRows = 2500;

    explicit RecordInfo(QWidget* parent = nullptr);
    ~RecordInfo() override;

    int rowsListed() const { return logCount; }
    const int* listedIds() const { return ids; }

signals:
    void reviewBySetAndIndex(int* id, int index, int num);

public slots:
    void initData(int type);
    void reflash();
    void actionOpen();
    void actionAdd(bool ok);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initHeader();

    int pool = 0;
    int logCount = 0;
    int ids[MaxRows] = {};
    Question records[MaxRows];
};
