#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The notebook toggle of the essay page, and the row buttons and cells of a table with a
// widget per cell (the answer log; the result and notebook tables use TableModelView).
namespace TableButtons {

// Flat, without a parent: placed into a cell, the table's viewport becomes its parent.
QPushButton* reviewButton();
QPushButton* noteButton();
QPushButton* notebookToggle(bool collected, const QString& uncheckedText = QStringLiteral("加入错题本"));
// The look of a toggle for its state: the add picture with "移出错题本" when checked.
void showNotebookState(QPushButton* toggle, bool collected,
                       const QString& uncheckedText = QStringLiteral("加入错题本"));
// The row of the cell under the sending button's top-left corner, or -1.
int rowOfSender(const QTableWidget* table, const QObject* sender);
// Writes collect of one question row; a failure is shown to the student.
void storeCollectById(int q_id, bool collected);
// Read-only, whole-row single selection, no row header, centred column headers.
void setUpTable(QTableWidget* table, const QStringList& headers);

// A text cell in "Times New Roman" 16 points.
QTableWidgetItem* textItem(const QString& text, const char* colour, bool centred);
// A stored answer as tables show it: every ";" as two blanks.
QString displayAnswer(QString answer);
// The "Result" cell: a tick with "True" or a cross with "False".
QTableWidgetItem* resultItem(bool right);

} // namespace TableButtons
