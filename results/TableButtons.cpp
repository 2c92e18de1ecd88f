/*
 * Builds the buttons and items that a QTableWidget holds cell by cell. A button carries no row
 * number: its handler passes the sender to rowOfSender(), which finds the row from the button's
 * place on screen. Toggles are made and later updated through showNotebookState(), so picture,
 * text and checked state change together.
 */
#include "TableButtons.h"

#include "ResultStore.h"
#include "TableText.h"

#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTableWidget>

namespace TableButtons {

static QPushButton* flatButton(const QString& text, const QString& icon, const QString& style) {
    auto* button = new QPushButton(text);
    button->setFlat(true);
    button->setIcon(QIcon(icon));
    button->setStyleSheet(style);
    return button;
}

QPushButton* reviewButton() {
    return flatButton(QStringLiteral("查看解析"), QStringLiteral(":/ui/ui/search.png"),
                      QStringLiteral("color:black;"));
}

QPushButton* noteButton() {
    return flatButton(QString(), QStringLiteral(":/ui/note.png"), QStringLiteral("color:black;"));
}

QPushButton* notebookToggle(bool collected, const QString& uncheckedText) {
    auto* toggle = flatButton(QString(), QString(),
                              QStringLiteral("QPushButton:checked{border:none;}\nQPushButton{color:black;}"));
    // Must come before showNotebookState(): setChecked() has no effect on a button that is not
    // checkable.
    toggle->setCheckable(true);
    showNotebookState(toggle, collected, uncheckedText);
    return toggle;
}

void showNotebookState(QPushButton* toggle, bool collected, const QString& uncheckedText) {
    toggle->setIcon(
        QIcon(collected ? QStringLiteral(":/ui/ui/add.png") : QStringLiteral(":/ui/ui/unadd.png")));
    toggle->setText(collected ? QStringLiteral("移出错题本") : uncheckedText);
    // setChecked() does not emit clicked(), so showing a stored state here cannot start a click
    // handler again.
    toggle->setChecked(collected);
}

int rowOfSender(const QTableWidget* table, const QObject* sender) {
    const auto* button = qobject_cast<const QPushButton*>(sender);
    if (!button)
        return -1;
    // rowAt() expects viewport coordinates, which already include scrolling. With unscrolled rows
    // 30 pixels high, a button whose corner is at y = 62 gives row 2. The button must lie inside
    // this table's viewport for mapTo() to work.
    const QPoint corner = button->mapTo(table->viewport(), QPoint(0, 0));
    return table->rowAt(corner.y());
}

void storeCollectById(int q_id, bool collected) {
    // A refused save is told by the store.
    ResultStore::setCollect(q_id, collected);
}

void setUpTable(QTableWidget* table, const QStringList& headers) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter);
    // The columns must exist first, because setHorizontalHeaderLabels() labels existing columns
    // and adds none.
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
}

QTableWidgetItem* textItem(const QString& text, const char* colour, bool centred) {
    auto* item = new QTableWidgetItem(text);
    item->setFont(QFont(QStringLiteral("Times New Roman"), 16));
    item->setForeground(QColor(QLatin1String(colour)));
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString displayAnswer(QString answer) {
    return TableText::answer(answer);
}

QTableWidgetItem* resultItem(bool right) {
    auto* item = new QTableWidgetItem(
        QIcon(right ? QStringLiteral(":/ui/ui/true.png") : QStringLiteral(":/ui/ui/false.png")),
        right ? QStringLiteral("True") : QStringLiteral("False"));
    item->setForeground(QColor(QStringLiteral("#000000")));
    return item;
}

} // namespace TableButtons
