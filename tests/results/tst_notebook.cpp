#include "BaseView.h"
#include "Database.h"
#include "GreTest.h"
#include "NoteWnd.h"
#include "ReviewQuestionInfo.h"
#include "ReviewQuestionView.h"
#include "SingleSessonView.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

namespace {

QPushButton* cellButton(const QTableWidget& t, int row, int column) {
    return qobject_cast<QPushButton*>(t.cellWidget(row, column));
}

QPushButton* button(QWidget& page, const char* name) {
    return page.findChild<QPushButton*>(QLatin1String(name));
}

// The picture a toggle shows in its present state, and a picture file at the same size.
QImage shownPicture(const QPushButton* toggle) {
    return toggle->icon()
        .pixmap(toggle->iconSize(), QIcon::Normal, toggle->isChecked() ? QIcon::On : QIcon::Off)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}
QImage picture(const QString& file, const QSize& size) {
    return QIcon(file).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestNotebook : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FixtureBank> bank;
    std::unique_ptr<GreTest::Boxes> boxes;

    int add(int qFrom, int qNo, const QString& type, int collect, const QString& answer = QString(),
            const QString& key = QStringLiteral("B")) {
        Question q;
        q.q_from = qFrom;
        q.q_no = qNo;
        q.typeCode = type;
        q.stem = QStringLiteral("Stem %1 of %2.").arg(qNo).arg(qFrom);
        q.options[0] = QStringLiteral("one");
        q.options[1] = QStringLiteral("two");
        q.q_ans = key;
        q.q_y_ans = answer;
        return bank->addQuestion(q, collect);
    }
    int collectOf(int id) {
        return bank->value(QStringLiteral("SELECT collect FROM TQB_QUESTION_INFO WHERE q_id = ?"), {id})
            .toInt();
    }

private slots:
    void initTestCase() {
        GreTest::initApp();
        qRegisterMetaType<int*>("int*");
    }
    void init() {
        Database::release();
        boxes = std::make_unique<GreTest::Boxes>(QMessageBox::Ok);
        bank = std::make_unique<FixtureBank>();
        bank->addMockTest(5, QStringLiteral("Mock Test 5"));
        Database::instance();
    }
    void cleanup() {
        boxes.reset();
        bank.reset();
        Database::release();
    }

    void cellTexts_data() {
        QTest::addColumn<int>("qFrom");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("category");
        QTest::newRow("mock test") << 5 << "M4"
                                   << "Mock Test 5"
                                   << "Q-Data Interpretation";
        QTest::newRow("unknown mock test") << 9 << "V1"
                                           << ""
                                           << "V-Reading Comprehension";
        QTest::newRow("pool 0 first") << 100 << "M1C"
                                      << "Practice by question types - Magoosh"
                                      << "Q-Quantitative Comparison";
        QTest::newRow("pool 0 last") << 999 << "W1"
                                     << "Practice by question types - Magoosh"
                                     << "Writing";
        QTest::newRow("pool 1") << 1000 << ""
                                << "Practice by question types - 机经题库"
                                << "Writing";
        QTest::newRow("pool 1 DI") << 1450 << "V1"
                                   << "Practice by question types - 机经题库"
                                   << "Q-Data Interpretation";
        QTest::newRow("no category") << 1450 << "M5"
                                     << "Practice by question types - 机经题库"
                                     << "";
        QTest::newRow("V8") << 5 << "V8"
                            << "Mock Test 5"
                            << "";
    }
    void cellTexts() {
        QFETCH(int, qFrom);
        QFETCH(QString, code);
        QFETCH(QString, from);
        QFETCH(QString, category);
        QCOMPARE(ReviewQuestionInfo::sourceText(qFrom), from);
        QCOMPARE(ReviewQuestionInfo::categoryCell(code, qFrom), category);
    }

    void listsTheCollectedQuestions() {
        const int first = add(5, 14, QStringLiteral("M3"), 1, QStringLiteral("A;C"), QStringLiteral("A;C"));
        add(5, 15, QStringLiteral("M1"), 0);
        add(5, 16, QStringLiteral("M1"), 1, QStringLiteral("A"));
        const int third = add(100, 3, QStringLiteral("M1"), 1);
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = 'note' WHERE q_id = ?"), {third});
        ReviewQuestionView page;
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* table = page.findChild<ReviewQuestionInfo*>();
        QCOMPARE(table->rowCount(), 0);
        page.refresh();
        QApplication::processEvents();

        QCOMPARE(table->rowsLoaded(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("14"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Mock Test 5"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("A  C"));
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("True"));
        QCOMPARE(table->item(1, 5)->foreground().color().name(), QStringLiteral("#ff0000"));
        QCOMPARE(table->item(2, 5)->text(), QString());
        QCOMPARE(table->item(2, 6)->text(), QStringLiteral("False"));
        const QColor even(239, 244, 250);
        for (int c = 0; c < 10; ++c) {
            QCOMPARE(table->item(0, c)->background().color(), even);
            QCOMPARE(table->item(2, c)->background().color(), even);
        }
        QCOMPARE(table->item(1, 3)->background().style(), Qt::NoBrush);
        QCOMPARE(table->item(1, 8)->background().color(), QColor(250, 250, 250));
        QVERIFY(cellButton(*table, 2, 8));
        QVERIFY(!table->cellWidget(0, 8));
        QCOMPARE(cellButton(*table, 0, 9)->text(), QStringLiteral("移出错题本"));

        // The note icon opens the review of its row, with the notebook as the page to return to.
        QSignalSpy reviews(&page, &ReviewQuestionView::reviewBySetAndIndex);
        QSignalSpy pages(&page, &ReviewQuestionView::changeIndex);
        cellButton(*table, 2, 8)->click();
        QCOMPARE(reviews.count(), 1);
        QCOMPARE(reviews.at(0).at(1).toInt(), 2);
        QCOMPARE(reviews.at(0).at(2).toInt(), 3);
        QCOMPARE(reviews.at(0).at(3).toInt(), 3);
        QCOMPARE(pages.takeLast().at(0).toInt(), 6);

        // Out and back in before the next showing keeps it; out and shown again drops it.
        cellButton(*table, 0, 9)->click();
        QCOMPARE(collectOf(first), 0);
        QCOMPARE(cellButton(*table, 0, 9)->text(), QStringLiteral("添加错题本"));
        cellButton(*table, 0, 9)->click();
        QCOMPARE(collectOf(first), 1);
        cellButton(*table, 0, 9)->click();
        QCOMPARE(table->rowsLoaded(), 3);
        page.refresh();
        QCOMPARE(table->rowsLoaded(), 2);

        button(page, "button_help")->click();
        QCOMPARE(boxes->titles(), QStringList{QStringLiteral("Help")});
        button(page, "button_home")->click();
        QCOMPARE(pages.takeLast().at(0).toInt(), 0);

        table->resize(800, 400);
        const QList<int> widths{40, 160, 100, 100, 80, 80, 40, 80, 40};
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(table->columnWidth(c), widths[c]);

        // A category too long for a narrow column takes a second line instead of being cut.
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_type = 'V6' WHERE q_id = ?"), {first});
        page.refresh();
        const int line = table->verticalHeader()->defaultSectionSize();
        table->resize(700, 400);
        QVERIFY(table->rowHeight(0) > line);
        table->resize(1600, 400);
        QCOMPARE(table->rowHeight(0), line);
    }

    void reviewStepsThroughItsList() {
        int ids[3] = {add(5, 14, QStringLiteral("V6"), 1), add(5, 15, QStringLiteral("M2"), 0),
                      add(5, 16, QStringLiteral("M1C"), 0)};
        SingleSessonView page;
        QSignalSpy pages(&page, &SingleSessonView::changeIndex);
        page.initBySetAndIndex(ids, 0, 3, 3);
        QCOMPARE(page.shownView()->metaObject()->className(), "Q6_ContentView");
        QVERIFY(!button(page, "back")->isEnabled());
        QVERIFY(button(page, "next")->isEnabled());
        QVERIFY(button(page, "button_collect")->isChecked());
        QVERIFY(!button(page, "button_help")->isChecked());
        QCOMPARE(collectOf(ids[0]), 1);

        QMetaObject::invokeMethod(&page, "actionBack");
        QCOMPARE(page.shownView()->metaObject()->className(), "Q6_ContentView");
        button(page, "next")->click();
        QCOMPARE(page.shownView()->metaObject()->className(), "M2_ContentView");
        button(page, "button_collect")->click();
        QCOMPARE(collectOf(ids[1]), 1);
        button(page, "next")->click();
        QCOMPARE(page.shownView()->metaObject()->className(), "M1_ContentView");
        QVERIFY(!button(page, "next")->isEnabled());
        QMetaObject::invokeMethod(&page, "actionNext");
        QCOMPARE(page.findChildren<BaseView*>().size(), 1);
        button(page, "back")->click();
        QVERIFY(button(page, "button_collect")->isChecked()); // read again from the bank

        button(page, "button_home")->click();
        QCOMPARE(pages.takeLast().at(0).toInt(), 3);
    }

    void reviewNoteToggleFollowsTheStoredNote() {
        int ids[2] = {add(5, 14, QStringLiteral("V6"), 0), add(5, 15, QStringLiteral("M2"), 0)};
        SingleSessonView page;
        page.initBySetAndIndex(ids, 0, 2, 5);
        QPushButton* note = button(page, "button_help");
        note->click();
        QVERIFY(!note->isChecked()); // no note stored yet
        auto* editor = qobject_cast<NoteWnd*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        editor->findChild<QTextBrowser*>()->setPlainText(QStringLiteral("watch the units"));
        editor->findChild<QPushButton*>(QStringLiteral("NoteSaveBtn"))->click();
        QVERIFY(note->isChecked());
        button(page, "next")->click();
        QVERIFY(!note->isChecked());
        button(page, "back")->click();
        QVERIFY(note->isChecked()); // read again from the bank
    }

    void reviewTogglesShowTheStoredState_data() {
        QTest::addColumn<int>("collect");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("star");
        QTest::addColumn<QString>("notePicture");
        QTest::newRow("neither") << 0 << "" << ":/ui/ui/button_collect.png"
                                 << ":/ui/ui/button_note.png";
        QTest::newRow("saved, with a note") << 1 << "kept" << ":/ui/ui/button_uncollect.png"
                                            << ":/ui/ui/button_note_check.png";
    }
    void reviewTogglesShowTheStoredState() {
        QFETCH(int, collect);
        QFETCH(QString, note);
        QFETCH(QString, star);
        QFETCH(QString, notePicture);
        int id[1] = {add(5, 14, QStringLiteral("M2"), collect)};
        bank->exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_note = ? WHERE q_id = ?"), {note, id[0]});
        SingleSessonView page;
        page.initBySetAndIndex(id, 0, 1, 5);
        const QPushButton* collected = button(page, "button_collect");
        const QPushButton* noted = button(page, "button_help");
        QCOMPARE(shownPicture(collected), picture(star, collected->iconSize()));
        QCOMPARE(shownPicture(noted), picture(notePicture, noted->iconSize()));

        // A click shows the other picture at once.
        button(page, "button_collect")->click();
        const QString other =
            collect ? QStringLiteral(":/ui/ui/button_collect.png") : QStringLiteral(":/ui/ui/button_uncollect.png");
        QCOMPARE(shownPicture(collected), picture(other, collected->iconSize()));
    }

    void reviewChoosesTheViewByTypeCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("view"); // empty: none
        QTest::newRow("essay") << "W1"
                               << "WritingContentView";
        QTest::newRow("empty code") << ""
                                    << "WritingContentView";
        QTest::newRow("V8") << "V8"
                            << "";
        QTest::newRow("M5") << "M5"
                            << "";
        QTest::newRow("lone V") << "V"
                                << "";
        QTest::newRow("V3") << "V3"
                            << "Q3_ContentView";
        QTest::newRow("V6 with a suffix") << "V6X"
                                          << "Q6_ContentView";
        QTest::newRow("M2 with a suffix") << "M2CC"
                                          << "M2_ContentView";
        QTest::newRow("V and a letter") << "VA1"
                                        << "";
    }
    void reviewChoosesTheViewByTypeCode() {
        QFETCH(QString, code);
        QFETCH(QString, view);
        int id[1] = {add(5, 20, code, 0)};
        SingleSessonView page;
        page.initBySetAndIndex(id, 0, 1, 5);
        QVERIFY(!button(page, "back")->isEnabled());
        QVERIFY(!button(page, "next")->isEnabled());
        QCOMPARE(page.shownView() ? QString::fromLatin1(page.shownView()->metaObject()->className())
                                  : QString(),
                 view);
    }

    void reviewIgnoresRequestsOutsideItsList() {
        int id[1] = {add(5, 20, QStringLiteral("M1"), 0)};
        SingleSessonView page;
        page.initBySetAndIndex(nullptr, 0, 1, 5);
        page.initBySetAndIndex(id, 1, 1, 5);
        QVERIFY(!page.shownView());
        page.initBySetAndIndex(id, 0, 1, 5);
        QVERIFY(page.shownView());
    }

    void reviewPlacesItsBox_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("box");
        QTest::newRow("wide") << QSize(1000, 500) << QRect(83, 0, 833, 500);
        QTest::newRow("tall") << QSize(1000, 700) << QRect(0, 0, 1000, 700);
        QTest::newRow("exactly 0.6") << QSize(1000, 600) << QRect(0, 0, 1000, 600);
    }
    void reviewPlacesItsBox() {
        QFETCH(QSize, size);
        QFETCH(QRect, box);
        SingleSessonView page;
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE(page.findChild<QWidget*>(QStringLiteral("mainwidget"))->geometry(), box);
    }
};

QTEST_MAIN(TestNotebook)
#include "tst_notebook.moc"
