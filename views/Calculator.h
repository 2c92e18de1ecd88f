#pragma once

#include "CalculatorEngine.h"

#include <QDialog>
#include <functional>

class Button;
class QLineEdit;

// The on-screen calculator of the quantitative sections: the keys and display of a
// CalculatorEngine.
class Calculator : public QDialog {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);

private:
    Button* makeButton(const QString& text, std::function<void(CalculatorEngine&)> action);
    void addShortcut(Button* button, int key);

    CalculatorEngine engine;
    QLineEdit* displayEdit = nullptr;
    Button* digitKeys[10] = {};
};
