#pragma once

#include <QObject>

class QTextBrowser;

// Keeps the pictures of a browser's document no wider than the browser shows, so that
// a figure drawn for a wide screen is scaled down instead of cut off or scrolled.
class PictureFit : public QObject {
    Q_OBJECT
public:
    // Fits the browser's pictures now and after every resize; owned by the browser.
    static void keepFitted(QTextBrowser* browser);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PictureFit(QTextBrowser* browser);
    void schedule();
    void fit();

    QTextBrowser* owner;
    bool scheduled = false;
};
