#pragma once

#include "TableModelView.h"

#include <QHash>

// The error notebook: every collected question of the bank, with its toggles.
class ReviewQuestionInfo : public TableModelView {
    Q_OBJECT
public:
    static constexpr int MaxRows = 4000;

    explicit ReviewQuestionInfo(QWidget* parent = nullptr);

    int rowsLoaded() const { return listedRows(); }
    // "From": the mock test's name (from `mockTests`), or the practice pool.
    static QString sourceText(int q_from, const QHash<int, QString>& mockTests);
    // Category text, "Writing" for codes beginning with neither "M" nor "V".
    static QString categoryCell(const QString& typeCode, int q_from);

public slots:
    void initData();
};
