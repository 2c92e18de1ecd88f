#pragma once

#include "Common.h"

#include <QTableWidget>

// The practice answer log of one pool on the set-up page: one row per logged attempt,
// newest first. The row buttons are items with shared pictures, so thousands of rows
// cost no widget each; a click on such a cell does what the button did.
class RecordInfo : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int MaxRows = 2500;
    enum Column { Date, Type, Difficulty, Key, Answer, Result, Read, Note, Action, ColumnCount };

    explicit RecordInfo(QWidget* parent = nullptr);
    ~RecordInfo() override;

    int rowsListed() const { return logCount; }
    const int* listedIds() const { return ids; }
    bool isCollected(int row) const;

signals:
    void reviewBySetAndIndex(int* id, int index, int num);

public slots:
    void initData(int type);
    void reflash();
    // The review of a row ("查看解析" or the note picture).
    void actionOpen(int row);
    // The notebook toggle of a row.
    void actionAdd(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initHeader();
    void cellClicked(const QModelIndex& index);
    void showCollected(int row, bool collected);

    int pool = 0;
    int logCount = 0;
    int ids[MaxRows] = {};
    Question records[MaxRows];
};
