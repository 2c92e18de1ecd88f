#pragma once

#include <QToolButton>

// A calculator key: a tool button a little taller than usual, never narrower than tall.
class Button : public QToolButton {
    Q_OBJECT
public:
    explicit Button(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
