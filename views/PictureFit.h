#pragma once

#include <QObject>
#include <QVector>

class QTextBrowser;
class QTextFrame;
class QTextTable;

// Keeps the pictures and tables of a browser's document no wider than the browser shows,
// so that a figure drawn for a wide screen is scaled down instead of cut off or scrolled,
// and a table wraps its headers and takes smaller type where its words need it.
class PictureFit : public QObject {
    Q_OBJECT
public:
    // Fits the browser's pictures now and after every resize; owned by the browser.
    static void keepFitted(QTextBrowser* browser);
    // The tables in a frame and the frames within it, in document order.
    static QVector<QTextTable*> tablesIn(QTextFrame* frame);
    // A cell whose text is broken inside a word: its column is narrower than the word.
    static bool breaksWords(QTextTable* table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PictureFit(QTextBrowser* browser);
    void schedule();
    void fit();
    void fitTables(qreal right);

    QTextBrowser* owner;
    bool scheduled = false;
};
