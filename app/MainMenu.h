#pragma once

#include <QMainWindow>
#include <QPoint>
#include <memory>

namespace Ui {
class MainMenu;
}
class QStackedWidget;
class MainMenuView;
class MockTestView;
class MockTestMainView;
class QuestionTypeView;
class QuestionTypeMainView;
class ReviewQuestionView;
class ResultView;
class Result2View;
class SingleSessonView;
class IntroView;

// The only top-level window: the stack of ten pages and all their wiring.
class MainMenu : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);
    ~MainMenu() override;

    QStackedWidget* pageStack() const { return m_stack; }

public slots:
    void setCurrentIndex(int index);

signals:
    // Emitted before the bank is closed, so the page on screen can store what it shows.
    void aboutToClose();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectChecked(const QObject* sender, const char* signal, const QObject* receiver, const char* slot);

    std::unique_ptr<Ui::MainMenu> ui;
    QPoint m_pos;
    bool m_closing = false;
    QStackedWidget* m_stack = nullptr;
    MainMenuView* m_mainMenuView = nullptr;
    MockTestView* m_mockTestView = nullptr;
    MockTestMainView* m_mockTestMainView = nullptr;
    QuestionTypeView* m_questionTypeView = nullptr;
    QuestionTypeMainView* m_questionTypeMainView = nullptr;
    ReviewQuestionView* m_reviewQuestionView = nullptr;
    ResultView* m_resultView = nullptr;
    Result2View* m_result2View = nullptr;
    SingleSessonView* m_singleSessonView = nullptr;
    IntroView* m_introView = nullptr;
};
