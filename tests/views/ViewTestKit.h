#pragma once

#include "BaseView.h"
#include "GreTest.h"
#include "OpenBank.h"

#include <QList>
#include <QSize>
#include <QString>
#include <memory>

class QAbstractButton;
class QTextBrowser;

namespace ViewTestKit {

using OpenBank = ::OpenBank;

// A question of the given type whose other texts are plain fixtures.
Question question(const QString& type, const QStringList& options = {}, const QString& key = QString(),
                  const QString& tips = QString(), int passage = 0);

// The view the pages build for the record, shown in a window of the given size.
class ShownView {
public:
    explicit ShownView(const Question& question, QSize size = QSize(1000, 600));
    ~ShownView();
    BaseView* view() const { return questionView; }
    QWidget* window() const { return hostWindow.get(); }

private:
    std::unique_ptr<QWidget> hostWindow;
    BaseView* questionView;
};

// Stores the answer as the pages do and reads the record back from the bank.
Question storedRecord(int qId, const QString& answer);
// Everything the student set on the screen: button states, entry texts, selections.
QString screenState(const BaseView* view);

// The option buttons in option order.
QList<QAbstractButton*> optionButtons(const BaseView* view);
void click(QAbstractButton* button);
// Clicks the link that begins at the position with the mouse.
void clickLinkAt(QTextBrowser* browser, int position);

} // namespace ViewTestKit
