#pragma once

#include <QTableWidget>

// The table of the mock-test list: one row per stored test with its progress and the
// buttons that start, continue, report or redo it.
class MockTestInfo : public QTableWidget {
    Q_OBJECT
public:
    explicit MockTestInfo(QWidget* parent = nullptr);

    // The test id of a row, 0 for none.
    int testIdOfRow(int row) const;

signals:
    void setCurrentId(int id);
    void setResultId(int id);
    void changeIndex(int index);

public slots:
    void initData();
    void actionBegin();
    void actionResult();
    void actionRedo();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initHeader();
    // The test of the row whose button sent the signal, 0 for none.
    int senderTestId() const;
    QWidget* rowButton(const QString& objectName, const QString& text, const QString& picture, int row,
                       void (MockTestInfo::*slot)());

    int rowIds[50] = {};
};
