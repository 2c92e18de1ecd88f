#pragma once

#include <QString>
#include <QWidget>

// Base of every page a runner steps through.
class BaseSesson : public QWidget {
    Q_OBJECT
public:
    explicit BaseSesson(QWidget* parent = nullptr);

signals:
    void nextIndex();
    void changeIndex(int index);

public slots:
    virtual void setTitle(QString title, QString section) = 0;
    virtual void startTimer() = 0;
    virtual void setSecond(int sec) = 0;
    virtual void setCurrentIndex(int index) = 0;
    virtual void load(int q_from, int q_no, int mode);
    virtual void load(int q_from, int q_no, int count, int minutes, int mode);
    virtual void loadSet(int* set, int type);
    virtual int getCorrectCount();

public:
    // Whether the page's questions could not be read (the student was told).
    bool unread() const { return readFailed; }

protected:
    bool readFailed = false;
};
