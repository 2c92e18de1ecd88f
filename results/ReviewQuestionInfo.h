#pragma once

#include <QTableWidget>

// The error notebook: every collected question of the bank, with its toggles.
class ReviewQuestionInfo : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int MaxRows = 4000;

    explicit ReviewQuestionInfo(QWidget* parent = nullptr);

    int rowsLoaded() const { return count; }
    // "From": the mock test's name, or the practice pool.
    static QString sourceText(int q_from);
    // Category text, "Writing" for codes beginning with neither "M" nor "V".
    static QString categoryCell(const QString& typeCode, int q_from);

signals:
    void reviewBySetAndIndex(int* id, int index, int num);

public slots:
    void initData();
    void actionAdd(bool ok);
    void actionOpen();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int count = 0;
    int ids[MaxRows] = {};
};
