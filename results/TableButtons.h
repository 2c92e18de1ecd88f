#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The row buttons and cells shared by the result, answer-log and notebook tables.
namespace TableButtons {

// Flat, without a parent: placed into a cell, the table's viewport becomes its parent.
QPushButton* reviewButton();
QPushButton* noteButton();
QPushButton* notebookToggle(bool collected, const QString& uncheckedText = QStringLiteral("加入错题本"));
// The look of a toggle for its state: add.png "移出错题本" checked, unadd.png with the given text otherwise.
void showNotebookState(QPushButton* toggle, bool collected,
                       const QString& uncheckedText = QStringLiteral("加入错题本"));
// The row of the cell under the sending button's top-left corner, or -1.
int rowOfSender(const QTableWidget* table, const QObject* sender);
// Writes collect of one question row; the result is not reported.
void storeCollect(int q_from, int q_no, bool collected);
void storeCollectById(int q_id, bool collected);
// Read-only, whole-row single selection, no row header, centred column headers.
void setUpTable(QTableWidget* table, const QStringList& headers);

// A text cell in "Times New Roman" 16 points.
QTableWidgetItem* textItem(const QString& text, const char* colour, bool centred);
// A stored answer as tables show it: every ";" as two blanks.
QString displayAnswer(QString answer);
// The "Result" cell: true.png "True" or false.png "False".
QTableWidgetItem* resultItem(bool right);

} // namespace TableButtons
