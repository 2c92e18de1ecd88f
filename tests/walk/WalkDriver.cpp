/*
 * Brings the main window to a page given by name and runs a caller's check on it, after filling
 * the bank with the content that is hardest to lay out. prepareBank() comes first: it picks the
 * longest and largest questions, copies them into one mock test and readies two other tests, the
 * notebook and the answer log. The lists it leaves at file scope decide which names pages()
 * returns and which questions visit() reviews. visit() then switches pages, presses buttons and
 * opens dialogs. A shared flag tells it when the test runner must be started afresh rather than
 * reused.
 */
#include "WalkDriver.h"

#include "BaseSesson.h"
#include "Calculator.h"
#include "MainMenu.h"
#include "MainMenuView.h"
#include "MathTypeView.h"
#include "MockTestMainView.h"
#include "MockTestView.h"
#include "NoteWnd.h"
#include "QuestionTypeView.h"
#include "ResultView.h"
#include "SectionSessionView.h"
#include "SingleSessonView.h"
#include "SummitDialog.h"
#include "TimeDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QImageReader>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimer>
#include <QVariant>
#include <QtTest>

namespace WalkDriver {

namespace {

const int walkTest = 1;    // the mock test that holds the longest questions
const int reportTest = 2;  // finished, with answers
const int untimedTest = 3; // its timing is not chosen yet
// Positions of the two walked sections among the runner's pages, which showRunnerPage() takes as
// its index.
const int verbalPage = 5, quantPage = 7;
// Question numbers in the walk's test: 1 is the essay, 2 to 13 the verbal section, 14 to 25 the
// quantitative one.
const int verbalFirst = 2, quantFirst = 14, sectionSize = 12;

struct Slot {
    int qId;      // the bank question copied in
    QString type; // its type code
    // The reason for picking it, given in prepareBank()'s report. A question picked twice keeps
    // its first reason.
    QString why;
};
// The position in a list fixes the question number and the page name: entry 0 of verbalSlots is
// question 2 and the first verbal page.
QList<Slot> verbalSlots, quantSlots;
// The ids of the verbal slots followed by those of the quantitative ones. The review page gets a
// pointer into this vector.
QVector<int> reviewIds;
// Positions in reviewIds, or -1 when the question got no slot.
int passageReview = 0, figureReview = 0;
// Pages that leave the runner in another state than a fresh build shows.
bool runnerTouched = true;
// Must keep the same length as the array that visit() copies it into.
const int quizSet[11] = {1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 3};

// Binds the values to the question marks in order. The callers here do not look at the result, so
// a failed statement shows as a warning and the preparation goes on.
bool exec(const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery query;
    query.prepare(sql);
    for (const QVariant& v : binds)
        query.addBindValue(v);
    if (!query.exec()) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

// Reads the given number of columns from each row. A failed query has no rows and so gives an
// empty list.
QList<QVariantList> rows(const QString& sql, int columns) {
    QSqlQuery query(sql);
    QList<QVariantList> result;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < columns; ++i)
            row << query.value(i);
        result << row;
    }
    return result;
}

// In SQL the length of NULL is NULL and would turn the whole sum into NULL, so each missing option
// counts as empty text.
const QString optionLengths = QStringLiteral(
    "length(ifnull(q_option_a,''))+length(ifnull(q_option_b,''))+length(ifnull(q_option_c,''))+"
    "length(ifnull(q_option_d,''))+length(ifnull(q_option_e,''))+length(ifnull(q_option_f,''))+"
    "length(ifnull(q_option_g,''))+length(ifnull(q_option_h,''))");
// With several arguments SQLite's max() picks the largest within one row, and returns NULL if one
// of them is NULL, hence ifnull again.
const QString longestOption = QStringLiteral(
    "max(length(ifnull(q_option_a,'')),length(ifnull(q_option_b,'')),length(ifnull(q_option_c,'')),"
    "length(ifnull(q_option_d,'')),length(ifnull(q_option_e,'')),length(ifnull(q_option_f,'')),"
    "length(ifnull(q_option_g,'')),length(ifnull(q_option_h,'')))");
// Everything the student sees at once: stem, tips, options and passage. A question without a
// passage adds 0 for it.
const QString shownLength =
    QStringLiteral("length(ifnull(q_stem,''))+length(ifnull(q_tips,''))+%1+"
                   "ifnull((SELECT length(p_text) FROM TQB_PASSAGE_INFO WHERE p_id = q_passage),0)")
        .arg(optionLengths);

// Returns 0 when nothing matches, which addSlot() takes as nothing to add.
int firstId(const QString& sql) {
    const QList<QVariantList> found = rows(sql, 1);
    return found.isEmpty() ? 0 : found.first().first().toInt();
}

// The question whose pictures (in its stem or passage) cover the most pixels.
int largestFigure() {
    int best = 0;
    qint64 bestArea = 0;
    // Captures the path between double quotes, wherever src stands among the tag's attributes.
    const QRegularExpression source(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    const auto all = rows(QStringLiteral("SELECT q_id, ifnull(q_stem,'') || ifnull((SELECT p_text FROM "
                                         "TQB_PASSAGE_INFO WHERE p_id = q_passage),'') FROM "
                                         "TQB_QUESTION_INFO WHERE q_type NOT LIKE 'W%' ORDER BY q_id"),
                          2);
    for (const QVariantList& row : all) {
        auto it = source.globalMatch(row.at(1).toString());
        while (it.hasNext()) {
            // Asks the reader for the size alone, without loading the whole picture.
            const QSize size = QImageReader(it.next().captured(1)).size();
            const qint64 area = qint64(size.width()) * size.height();
            // Each picture counts by itself: two of 300x200 lose to one of 400x200. As rows come
            // in id order, the lowest id wins a tie.
            if (area > bestArea) {
                bestArea = area;
                best = row.at(0).toInt();
            }
        }
    }
    return best;
}

// Copies what the question shows into a slot of the walk's mock test.
void copyInto(int qNo, int from) {
    // Only the content is replaced. The row keeps its own id, test and number, so the test stays
    // whole, and its stored answer is cleared so that the question opens unanswered.
    exec(QStringLiteral(
             "UPDATE TQB_QUESTION_INFO SET (q_type, q_stem, q_tips, q_passage, q_option_a, q_option_b, "
             "q_option_c, q_option_d, q_option_e, q_option_f, q_option_g, q_option_h, q_ans, q_explanation, "
             "q_level) = (SELECT q_type, q_stem, q_tips, q_passage, q_option_a, q_option_b, q_option_c, "
             "q_option_d, q_option_e, q_option_f, q_option_g, q_option_h, q_ans, q_explanation, q_level FROM "
             "TQB_QUESTION_INFO WHERE q_id = ?), q_y_ans = NULL WHERE q_from = ? AND q_no = ?"),
         {from, walkTest, qNo});
}

QString typeOf(int qId) {
    // value(0) on an empty list gives a default value, so an unknown id yields an empty string
    // instead of an invalid access.
    return rows(QStringLiteral("SELECT q_type FROM TQB_QUESTION_INFO WHERE q_id = %1").arg(qId), 1)
        .value(0)
        .value(0)
        .toString();
}

void addSlot(int qId, const QString& why) {
    // Ids of 0, questions that already have a slot and questions for a full section are passed
    // over silently. Calls made earlier therefore have first claim on the twelve places.
    if (qId == 0)
        return;
    for (const QList<Slot>* list : {&verbalSlots, &quantSlots})
        for (const Slot& s : *list)
            if (s.qId == qId)
                return;
    const QString type = typeOf(qId);
    QList<Slot>& list = type.startsWith(QLatin1Char('V')) ? verbalSlots : quantSlots;
    if (list.size() < sectionSize)
        list << Slot{qId, type, why};
}

// The other questions of a data set whose first question is in a slot, so that the walk
// sees each view of the set.
void addDataSetMates() {
    // The ids are collected first because addSlot() appends to the very lists being read here.
    QList<int> shown;
    for (const QList<Slot>* list : {&verbalSlots, &quantSlots})
        for (const Slot& s : *list)
            shown << s.qId;
    for (const int qId : qAsConst(shown)) {
        // Here o is the question in the slot and q are those with the same passage from the same
        // source. Only passages with a picture or a table count as data sets. The question itself
        // comes back too, and addSlot() drops it as a duplicate.
        const auto mates = rows(QStringLiteral("SELECT q.q_id FROM TQB_QUESTION_INFO q, TQB_QUESTION_INFO o, "
                                               "TQB_PASSAGE_INFO p WHERE o.q_id = %1 AND q.q_passage = "
                                               "o.q_passage AND q.q_from = o.q_from AND p.p_id = o.q_passage "
                                               "AND (p.p_text LIKE '%<img%' OR p.p_text LIKE '%<table%') "
                                               "ORDER BY q.q_no")
                                    .arg(qId),
                                1);
        for (const QVariantList& mate : mates)
            addSlot(mate.first().toInt(), QStringLiteral("in the data set of q_id %1").arg(qId));
    }
}

// Matches by class name, subclasses included. Hidden windows are skipped, so one that was closed
// before is not taken for a new one.
QWidget* topLevel(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(className))
            return w;
    return nullptr;
}

bool press(QWidget* page, const QString& name, QString* why) {
    auto* button = page ? page->findChild<QAbstractButton*>(name) : nullptr;
    // click() does nothing on a disabled button, so this check keeps the walk from going on as if
    // the page had changed.
    if (!button || !button->isVisible() || !button->isEnabled()) {
        *why = QStringLiteral("cannot press %1").arg(name);
        return false;
    }
    button->click();
    return true;
}

// The runner page on screen.
BaseSesson* runnerPage(MainMenu& window) {
    auto* runner = window.findChild<MockTestMainView*>();
    // Of the runner's pages only the one on screen is visible, so the main window must already
    // show the runner; otherwise the result is null.
    for (BaseSesson* page : runner->findChildren<BaseSesson*>())
        if (page->isVisible())
            return page;
    return nullptr;
}

// Runner page `index` of the walk's test, at question `step` of a section.
BaseSesson* showRunnerPage(MainMenu& window, int index, int step = 0) {
    auto* runner = window.findChild<MockTestMainView*>();
    // Starting the test anew is needed only when an earlier visit changed the runner or when it
    // has no pages yet; otherwise the existing pages are reused.
    if (runnerTouched || runner->findChildren<BaseSesson*>().isEmpty()) {
        // The position is written before the signal below opens the test, so the runner finds it
        // in the bank.
        exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = ?, mock_test_last_step = "
                            "?, mock_test_last_second = 0, mode = 0 WHERE mock_test_id = ?"),
             {index, step, walkTest});
        // From the list, as a student starts it: a runner on screen would show its new pages late.
        window.setCurrentIndex(1);
        emit window.findChild<MockTestView*>()->setMockTestId(walkTest, 0);
        runnerTouched = false;
    }
    // Must come before runnerPage(), which finds the page by its being visible.
    window.setCurrentIndex(4);
    // Called by name through the meta-object, so the name and the int argument must match the
    // runner's method.
    QMetaObject::invokeMethod(runner, "setCurrentIndex", Q_ARG(int, index));
    BaseSesson* page = runnerPage(window);
    // A reused runner still stands at the question of the last visit, so the step is set on the
    // page as well.
    if (page)
        page->setCurrentIndex(step);
    return page;
}

// Runs `check` on the modal dialog of class `className` that `open` shows, from inside its loop.
bool checkModal(const char* className, const std::function<void()>& open,
                const std::function<void(QWidget*)>& check, QString* why) {
    // open() does not return while the dialog is up, so a timer running inside the dialog's own
    // event loop looks for it, checks it and closes it. That lets open() return. The return value
    // tells whether the dialog was seen.
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* dialog = topLevel(className)) {
            // Stopped before events are processed, or the next tick would find the same dialog and
            // check it a second time.
            poll.stop();
            seen = true;
            QCoreApplication::processEvents();
            check(dialog);
            dialog->close();
        }
    });
    poll.start();
    open();
    if (!seen)
        *why = QStringLiteral("no %1 opened").arg(QString::fromLatin1(className));
    return seen;
}

// A window the page opened without a loop of its own; closed after the check.
bool checkOpened(const char* className, const std::function<void(QWidget*)>& check, QString* why) {
    // The button press that opened the window has returned by now, so it is looked up once,
    // without polling.
    QWidget* shown = topLevel(className);
    if (!shown) {
        *why = QStringLiteral("no %1 opened").arg(QString::fromLatin1(className));
        return false;
    }
    QCoreApplication::processEvents();
    check(shown);
    shown->close();
    shown->deleteLater();
    QCoreApplication::processEvents();
    return true;
}

} // namespace

// visit() takes these names apart again, so a new name needs a branch there. Before prepareBank()
// has run, the slot lists are empty and no verbal or quantitative question pages are listed.
QStringList pages() {
    QStringList all{QStringLiteral("start"),
                    QStringLiteral("advert"),
                    QStringLiteral("mock-list"),
                    QStringLiteral("timing-choice"),
                    QStringLiteral("intro-1"),
                    QStringLiteral("intro-2"),
                    QStringLiteral("essay"),
                    QStringLiteral("essay-submitted"),
                    QStringLiteral("intro-3"),
                    QStringLiteral("section-intro-verbal"),
                    QStringLiteral("section-intro-quant")};
    // Numbers start at 1 and have two digits, as in verbal-03-V2. visit() takes the middle part
    // and subtracts 1 to get the step.
    for (int i = 0; i < verbalSlots.size(); ++i)
        all << QStringLiteral("verbal-%1-%2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(verbalSlots.at(i).type);
    for (int i = 0; i < quantSlots.size(); ++i)
        all << QStringLiteral("quant-%1-%2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(quantSlots.at(i).type);
    all << QStringLiteral("review-grid") << QStringLiteral("section-end") << QStringLiteral("calculator")
        << QStringLiteral("note-editor") << QStringLiteral("error-report") << QStringLiteral("practice-setup")
        << QStringLiteral("quiz") << QStringLiteral("practice-report") << QStringLiteral("answer-log");
    for (int i = 1; i <= 5; ++i)
        all << QStringLiteral("score-report-%1").arg(i);
    all << QStringLiteral("notebook") << QStringLiteral("review-passage") << QStringLiteral("review-figure");
    return all;
}

// The order of the picks is their priority, since a section holds only twelve. Returns one line
// for each placed question with its number, id and reason.
QStringList prepareBank() {
    verbalSlots.clear();
    quantSlots.clear();
    // The first marker takes the condition, the second the measure to sort by; equal lengths go to
    // the lower id, so the choice is the same on each run with the same bank.
    const QString longestBy = QStringLiteral("SELECT q_id FROM TQB_QUESTION_INFO WHERE %1 ORDER BY %2 DESC, "
                                             "q_id LIMIT 1");
    const int passage = firstId(longestBy.arg(QStringLiteral("q_passage > 0"),
                                              QStringLiteral("(SELECT length(p_text) FROM TQB_PASSAGE_INFO "
                                                             "WHERE p_id = q_passage)")));
    const int figure = largestFigure();
    // These two come first so that they get slots before others can fill the sections; the review
    // pages look them up later.
    addSlot(passage, QStringLiteral("longest passage"));
    addSlot(figure, QStringLiteral("largest figure"));
    // A data set shown by a verbal-coded view (practice data interpretation), with its table.
    addSlot(firstId(longestBy.arg(QStringLiteral("q_from % 1000 = 450 AND q_type IN ('V1', 'V2')"),
                                  QStringLiteral("(SELECT length(p_text) FROM TQB_PASSAGE_INFO WHERE p_id = "
                                                 "q_passage)"))),
            QStringLiteral("longest data set"));
    addSlot(firstId(longestBy.arg(QStringLiteral("q_type NOT LIKE 'W%'"), longestOption)),
            QStringLiteral("longest option"));
    addSlot(firstId(longestBy.arg(QStringLiteral("q_type NOT LIKE 'W%'"), QStringLiteral("length(q_stem)"))),
            QStringLiteral("longest stem"));
    // One question for each type in the bank other than essays. A type whose longest question
    // already has a slot adds nothing.
    for (const QVariantList& type :
         rows(QStringLiteral("SELECT DISTINCT q_type FROM TQB_QUESTION_INFO WHERE q_type NOT LIKE 'W%' "
                             "ORDER BY q_type"),
              1)) {
        addSlot(
            firstId(longestBy.arg(QStringLiteral("q_type = '%1'").arg(type.first().toString()), shownLength)),
            QStringLiteral("longest %1").arg(type.first().toString()));
    }
    // Comes last, so that the mates take only the places still free.
    addDataSetMates();
    QStringList placed;
    for (int i = 0; i < verbalSlots.size(); ++i) {
        // Question numbers follow the list: entry 0 goes to 2, entry 1 to 3. Numbers past the end
        // of the list keep the questions the test had.
        copyInto(verbalFirst + i, verbalSlots.at(i).qId);
        placed << QStringLiteral("verbal %1: q_id %2 (%3)")
                      .arg(i + 1)
                      .arg(verbalSlots.at(i).qId)
                      .arg(verbalSlots.at(i).why);
    }
    for (int i = 0; i < quantSlots.size(); ++i) {
        copyInto(quantFirst + i, quantSlots.at(i).qId);
        placed << QStringLiteral("quant %1: q_id %2 (%3)")
                      .arg(i + 1)
                      .arg(quantSlots.at(i).qId)
                      .arg(quantSlots.at(i).why);
    }
    // Question 1 is the essay, filled with the longest essay task in the bank.
    copyInto(1, firstId(longestBy.arg(QStringLiteral("q_type LIKE 'W%'"), QStringLiteral("length(q_stem)"))));

    // A finished test whose answers are half right, with a long essay of the student's own.
    const QString essay =
        QStringLiteral("<p>%1</p>")
            .arg(QStringLiteral("Public money for the arts is justified when it widens who can take part. ")
                     .repeated(40));
    // Question 1 gets the essay, even numbers get their key and the other odd ones the letter A:
    // question 4 is answered right, question 5 only if its key is A.
    exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = CASE WHEN q_no = 1 THEN ? WHEN q_no % 2 = 0 "
                        "THEN q_ans ELSE 'A' END WHERE q_from = ?"),
         {essay, reportTest});
    exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 12, mode = 0 WHERE "
                        "mock_test_id = ?"),
         {reportTest});
    exec(QStringLiteral("UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = 0, mode = -1 WHERE "
                        "mock_test_id = ?"),
         {untimedTest});
    // Every question in the notebook, the essays with the student's essay as their answer.
    exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET collect = 1"));
    // Runs after copyInto() has cleared the walk's own essay question, so that one holds the long
    // text as well.
    exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_type LIKE 'W%'"), {essay});
    // A full practice answer log in each pool.
    QSqlDatabase::database().transaction();
    // A fixed start makes the log the same on each run.
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0));
    const auto practice =
        rows(QStringLiteral("SELECT q_id, ifnull(q_ans,'') FROM TQB_QUESTION_INFO WHERE q_from >= 100"), 2);
    // Goes round the practice questions until there are 5000 entries, one minute apart. The test
    // for an empty list also keeps the remainder from dividing by zero. Entries 0, 3, 6 and so on
    // answer B, the others give the key.
    for (int i = 0; i < 5000 && !practice.isEmpty(); ++i) {
        const QVariantList& q = practice.at(i % practice.size());
        exec(QStringLiteral("INSERT INTO TQB_RECORD_INFO VALUES (?,?,?)"),
             {q.at(0).toString(), start.addSecs(i * 60).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
              i % 3 ? q.at(1).toString() : QStringLiteral("B")});
    }
    // A single commit for all the inserts; committing each by itself would be much slower.
    QSqlDatabase::database().commit();

    reviewIds.clear();
    for (const QList<Slot>* list : {&verbalSlots, &quantSlots})
        for (const Slot& s : *list)
            reviewIds << s.qId;
    // Looked up only now that both lists are complete, as each added verbal slot shifts the
    // quantitative ones along.
    passageReview = reviewIds.indexOf(passage);
    figureReview = reviewIds.indexOf(figure);
    // The test's questions have changed, so a runner built before this must not be reused.
    runnerTouched = true;
    return placed;
}

// Returns true once the page was reached and the check has run; otherwise false with the reason in
// why. The check gets the main window for a page, but the dialog or note window itself where one
// is opened.
bool visit(MainMenu& window, const QString& page, const std::function<void(QWidget*)>& check, QString* why) {
    // Lets pending layout and paint events run before the check. It returns true each time, so it
    // can follow a button press with &&.
    const auto checkWindow = [&] {
        QCoreApplication::processEvents();
        check(&window);
        return true;
    };
    auto* start = window.findChild<MainMenuView*>();
    if (page == QLatin1String("start")) {
        window.setCurrentIndex(0);
        return checkWindow();
    }
    if (page == QLatin1String("advert")) {
        QMetaObject::invokeMethod(start, "goToLink");
        return checkWindow();
    }
    if (page == QLatin1String("mock-list")) {
        window.setCurrentIndex(1);
        return checkWindow();
    }
    if (page == QLatin1String("timing-choice")) {
        window.setCurrentIndex(1);
        auto* list = window.findChild<MockTestView*>();
        // This test was left with its timing unchosen, so going to it brings up the dialog, which
        // checkModal() handles from inside.
        return checkModal(
            "TimeDialog", [list] { list->goToTestById(untimedTest); }, check, why);
    }
    // Runner positions. 5 and 7 are absent because the two question sections have names of their
    // own, handled further down.
    const QHash<QString, int> introPages{{QStringLiteral("intro-1"), 0},
                                         {QStringLiteral("intro-2"), 1},
                                         {QStringLiteral("intro-3"), 3},
                                         {QStringLiteral("section-intro-verbal"), 4},
                                         {QStringLiteral("section-intro-quant"), 6},
                                         {QStringLiteral("essay"), 2}};
    if (introPages.contains(page)) {
        showRunnerPage(window, introPages.value(page));
        return checkWindow();
    }
    if (page == QLatin1String("essay-submitted")) {
        BaseSesson* essay = showRunnerPage(window, 2);
        // Set after showRunnerPage(), which may reset the flag, and before the press, so the next
        // visit starts the runner anew even if the press fails.
        runnerTouched = true;
        return press(essay, QStringLiteral("button_next"), why) && checkWindow();
    }
    if (page.startsWith(QLatin1String("verbal-")) || page.startsWith(QLatin1String("quant-"))) {
        const bool verbal = page.startsWith(QLatin1Char('v'));
        // For quant-03-M2 the middle part is 03, which gives step 2.
        showRunnerPage(window, verbal ? verbalPage : quantPage,
                       page.section(QLatin1Char('-'), 1, 1).toInt() - 1);
        // A student reads the question a while, and the page makes the next one meanwhile:
        // that one is then shown as a student sees it.
        QTest::qWait(SectionSessionView::PrepareDelayMs + 50);
        return checkWindow();
    }
    if (page == QLatin1String("review-grid")) {
        BaseSesson* section = showRunnerPage(window, verbalPage, 1);
        runnerTouched = true;
        return press(section, QStringLiteral("button_review"), why) && checkWindow();
    }
    if (page == QLatin1String("section-end")) {
        // Opens the last question, step 11, so that the next button leads out of the section.
        BaseSesson* section = showRunnerPage(window, quantPage, sectionSize - 1);
        runnerTouched = true;
        return press(section, QStringLiteral("button_next"), why) && checkWindow();
    }
    if (page == QLatin1String("calculator")) {
        // The runner is not marked as touched: the calculator is closed again and the question
        // page stays where it was.
        BaseSesson* section = showRunnerPage(window, quantPage, 0);
        return checkModal(
            "Calculator", [&] { press(section, QStringLiteral("button_calculator"), why); }, check, why);
    }
    if (page == QLatin1String("note-editor") || page == QLatin1String("error-report")) {
        BaseSesson* section = showRunnerPage(window, verbalPage, 0);
        runnerTouched = true;
        const bool note = page == QLatin1String("note-editor");
        // The help button opens the note window and the summit button the error report. Neither is
        // treated as modal, so the press returns first and the window is checked afterwards.
        return press(section, note ? QStringLiteral("button_help") : QStringLiteral("button_summit"), why) &&
               checkOpened(note ? "NoteWnd" : "SummitDialog", check, why);
    }
    if (page == QLatin1String("practice-setup") || page == QLatin1String("answer-log")) {
        window.setCurrentIndex(2);
        return checkWindow();
    }
    if (page == QLatin1String("quiz") || page == QLatin1String("practice-report")) {
        // The receiver keeps the address; the sender owns the selection.
        static int set[11];
        // Filled again on each visit, so nothing the receiver may have written into it carries
        // over to the next quiz.
        std::copy(std::begin(quizSet), std::end(quizSet), set);
        // From the set-up page, as a student starts it: a quiz page on screen would show its new quiz late.
        window.setCurrentIndex(2);
        emit window.findChild<QuestionTypeView*>()->setQuestionSet(set, 0);
        window.setCurrentIndex(7);
        if (page == QLatin1String("quiz"))
            return checkWindow();
        auto* quiz = window.findChild<MathTypeView*>();
        // Presses next until the window leaves page 7, the quiz. The limit of 200 ends the loop if
        // the quiz does not finish.
        for (int i = 0; i < 200 && window.pageStack()->currentIndex() == 7; ++i)
            if (!press(quiz, QStringLiteral("button_next"), why)) {
                *why += QStringLiteral(" at question %1").arg(i + 1);
                return false;
            }
        // Page 8 is the report. This catches both a quiz that is still running after 200 presses
        // and one that led somewhere else.
        if (window.pageStack()->currentIndex() != 8) {
            *why = QStringLiteral("the quiz did not end in its report");
            return false;
        }
        return checkWindow();
    }
    if (page.startsWith(QLatin1String("score-report-"))) {
        window.findChild<MockTestView*>()->goToResultById(reportTest);
        // The name has three parts, so score-report-3 gives 3 and presses button_type_2; the
        // buttons count from 0.
        const int inner = page.section(QLatin1Char('-'), 2).toInt() - 1;
        return press(window.findChild<ResultView*>(), QStringLiteral("button_type_%1").arg(inner), why) &&
               checkWindow();
    }
    if (page == QLatin1String("notebook")) {
        window.setCurrentIndex(3);
        return checkWindow();
    }
    if (page == QLatin1String("review-passage") || page == QLatin1String("review-figure")) {
        const int index = page == QLatin1String("review-passage") ? passageReview : figureReview;
        // A question that got no slot has position -1, which is raised to 0 so that the review
        // opens on the first question instead.
        window.findChild<SingleSessonView*>()->initBySetAndIndex(reviewIds.data(), qMax(index, 0),
                                                                 reviewIds.size(), 3);
        window.setCurrentIndex(6);
        return checkWindow();
    }
    *why = QStringLiteral("no way to page %1").arg(page);
    return false;
}

} // namespace WalkDriver
