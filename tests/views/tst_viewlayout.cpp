/*
 * Lays out one sample question after another in its view, at a small and a large window size, and
 * checks that the passage stands left of the question and that no text is cut off sideways. The
 * test rows carry only an index into gallery(), which the data function and the test body both
 * call, so the list must come out the same each time. Each row puts the passages and its question
 * into a bank, opens the view on a stored answer, then measures it with the answer panel closed
 * and open. The chart is drawn once beforehand, because a passage refers to it by path.
 */
#include "AnswerView.h"
#include "ViewTestKit.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace ViewTestKit;

// One question of every type code at the two screen sizes the program is made for:
// the parts stand where they belong and nothing is cut off. With GRE_VIEW_SHOTS set to
// a folder, each view is also saved there as a picture (scripts/view-screenshots.sh).
namespace {
// Passage ids. The test stores the passages under them and make() takes one as its last argument;
// its default of 0 goes to questions that stand without a passage.
const int lichen = 1, masting = 2, enroll = 3;

// Plain newlines part the paragraphs while emphasis is an HTML tag, so the view gets both in one
// text.
const QString lichenText = QStringLiteral(
    "Lichens were long described as a partnership of exactly two organisms: a fungus that provides "
    "structure and a photosynthetic alga or bacterium that supplies sugars. This tidy picture made lichens "
    "a textbook example of <i>mutualism</i>, and it shaped how specimens were classified.\n"
    "Genetic surveys have complicated the picture. In several common lichens, researchers have found a "
    "second fungus, a yeast embedded in the outer layer of the lichen. The discovery does not overturn the "
    "idea that lichens are cooperative, but it suggests that the cooperation is more crowded than was "
    "assumed.\n"
    "It also raises a practical difficulty. A naming system built on the primary fungus alone may group "
    "together organisms that behave as distinct species.");

// The last sentence must stay word for word the same as masted below, which is the key and the
// stored answer of the sentence-picking question.
const QString mastingText = QStringLiteral(
    "Many trees do not produce seed at a steady rate. Instead, whole populations of oaks, beeches, or pines "
    "produce almost nothing for several years and then release an enormous crop, a pattern ecologists call "
    "<i>masting</i>.\n"
    "The most influential answer is the predator satiation hypothesis. Seed-eating animals can consume "
    "nearly all of a modest crop, but their numbers are limited by the food available in lean years. When "
    "a mast year arrives, the crop overwhelms them.\n"
    "A rival explanation holds that masting needs no adaptive explanation at all. In fact, seed production "
    "fluctuates far more sharply than rainfall or temperature, suggesting that trees amplify environmental "
    "cues rather than simply respond to them.");

// The leading space belongs to the stored answer: the sentence follows another one in the passage,
// and the test expects getAnswer() to return it with that space. The key is the trimmed form.
const QString masted = QStringLiteral(
    " In fact, seed production fluctuates far more sharply than rainfall or temperature, suggesting that "
    "trees amplify environmental cues rather than simply respond to them.");

// Each gallery question carries this text whatever its subject, so the answer panel has two lines
// to lay out. The sums are those of the chart's bars, so change both together.
const QString explanation =
    QStringLiteral("Total in 2021: 40 + 25 + 35 + 50 = 150. Total in 2022: 46 + 20 + 39 + 75 = 180.\n"
                   "The increase is 30, and 30/150 = 0.20, or 20%.");

// A bar chart of two series, drawn as the bank's pictures are.
QString drawChart(const QString& folder) {
    // A new QImage holds undefined pixels, hence the fill before anything is drawn.
    QImage image(520, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 4, 520, 24), Qt::AlignCenter, QStringLiteral("Enrollment, 2021 and 2022"));
    painter.drawLine(50, 260, 500, 260);
    painter.drawLine(50, 40, 50, 260);
    // One value per course and year. They add up to 150 and 180, the totals that the explanation
    // and the 20% answer rest on.
    const int first[] = {40, 25, 35, 50}, second[] = {46, 20, 39, 75};
    const char* names[] = {"Accounting", "Drawing", "Spanish", "Coding"};
    for (int i = 0; i < 4; ++i) {
        // Groups start at 70, 180, 290 and 400. The last one's second bar ends at 400 + 38 + 35 =
        // 473, short of the axis end at 500.
        const int x = 70 + i * 110;
        // Bars rise from the axis at y = 260 with 2.6 pixels to a student. The tallest, 75, is 195
        // high and starts at y = 65, clear of the title that ends at 28.
        painter.fillRect(x, 260 - first[i] * 2.6, 35, first[i] * 2.6, QColor(70, 110, 170));
        painter.fillRect(x + 38, 260 - second[i] * 2.6, 35, second[i] * 2.6, QColor(200, 120, 50));
        painter.drawText(QRect(x - 10, 264, 100, 20), Qt::AlignCenter, QString::fromLatin1(names[i]));
    }
    painter.end();
    const QString path = folder + QStringLiteral("/enroll.jpg");
    image.save(path, "JPG");
    return path;
}

// Adds to the kit's question() the stem, the stored answer and the explanation. The key is the
// right answer, while stored is what the view opens with; the two may differ, as in the M3
// question.
Question make(const QString& type, const QString& stem, const QStringList& options, const QString& key,
              const QString& stored, const QString& tips = QString(), int passage = 0) {
    Question q = question(type, options, key, tips, passage);
    q.stem = stem;
    q.q_y_ans = stored;
    q.explanation = explanation;
    return q;
}

// Fifteen questions in a fixed order. The position names the test row and the picture, so
// inserting one in the middle renames all that follow.
QList<Question> gallery() {
    const QStringList comparison{
        QStringLiteral("Quantity A is greater."), QStringLiteral("Quantity B is greater."),
        QStringLiteral("The two quantities are equal."),
        QStringLiteral("The relationship cannot be determined from the information given.")};
    // Split at the semicolons for the V2 question below, so no option may contain one. The second
    // option is long enough to need wrapping in a narrow column.
    const QString fiveOptions = QStringLiteral(
        "names each lichen for its photosynthetic partner;could treat as a single species lichens that "
        "differ in "
        "the yeasts they host;ignores the shape of the lichen;depends on surveys that are too costly;was "
        "abandoned long ago");
    QList<Question> all;
    // The stored answer is a null string, which compares equal to an empty one, so the essay view
    // has to report an empty answer.
    Question essay =
        make(QStringLiteral("W1"),
             QStringLiteral("Claim: Governments should fund the arts.\nReason: Art that depends on "
                            "sales serves only those who can pay.\nWrite a response in which you "
                            "discuss the extent to which you agree or disagree with the claim."),
             {}, QStringLiteral("A sample essay."), QString());
    all << essay;
    // More than one choice is right here; the letters are joined with a semicolon, in the key and
    // the stored answer alike.
    all << make(QStringLiteral("V1"),
                QStringLiteral("Which of the following does the passage say about the naming of lichens?"),
                {QStringLiteral("It follows the fungal partner."),
                 QStringLiteral("It may group distinct species."),
                 QStringLiteral("It was settled by genetic surveys.")},
                QStringLiteral("A;B"), QStringLiteral("A;B"),
                QStringLiteral("Consider each of the choices separately and select all that apply."), lichen);
    all << make(QStringLiteral("V2"),
                QStringLiteral("The passage suggests that the traditional system for naming lichens might be "
                               "inadequate because that system"),
                fiveOptions.split(QLatin1Char(';')), QStringLiteral("B"), QStringLiteral("B"), QString(),
                lichen);
    // Each option string holds the choices of one blank, parted by semicolons. Key and stored
    // answer give the chosen words in the order of the blanks, not letters. The first column has
    // one much longer entry, which tries the column width.
    all << make(
        QStringLiteral("V3"),
        QStringLiteral("The archive's decision to scan its maps was less a matter of (i) _____ than of "
                       "necessity: the originals had grown too (ii) _____ to handle, and only copies "
                       "could spare them the (iii) _____ of constant use."),
        {QStringLiteral("convenience;nostalgia;a wish to follow the fashion of the day"),
         QStringLiteral("fragile;valuable;obscure"), QStringLiteral("ravages;solace;neglect")},
        QStringLiteral("convenience;fragile;ravages"), QStringLiteral("convenience;fragile;ravages"),
        QStringLiteral("For each blank select one entry from the corresponding column of choices."));
    all << make(
        QStringLiteral("V4"),
        QStringLiteral("Though the senator was famous for her _____, she surprised reporters by giving a "
                       "brief, almost curt, reply."),
        {QStringLiteral("loquacity"), QStringLiteral("candor"), QStringLiteral("verbosity"),
         QStringLiteral("reticence"), QStringLiteral("wit"), QStringLiteral("tact")},
        QStringLiteral("A;C"), QStringLiteral("A;C"),
        QStringLiteral("Select the two answer choices that, used to complete the sentence, fit the "
                       "meaning of the sentence as a whole and produce completed sentences that are "
                       "alike in meaning."));
    all << make(QStringLiteral("V5"),
                QStringLiteral("The word <i>tidy</i> in the first sentence most nearly means"),
                {QStringLiteral("neat"), QStringLiteral("simple"), QStringLiteral("large"),
                 QStringLiteral("clean"), QStringLiteral("orderly")},
                QStringLiteral("B"), QStringLiteral("B"));
    // No stem and no options: the task stands in the tips and the answer is a sentence of the
    // passage itself.
    all << make(
        QStringLiteral("V6"), QString(), {}, masted.trimmed(), masted,
        QStringLiteral("Select the sentence that presents evidence which, according to the author, tells "
                       "against the simplest form of one of the two explanations."),
        masting);
    // The key lists two spellings parted by a bar, and the stored answer is one of them. The
    // ticket question below has the same form with 100 and 100.00.
    all << make(QStringLiteral("V7"),
                QStringLiteral("Type the word of the first paragraph that the author uses for the pattern of "
                               "seed production."),
                {}, QStringLiteral("masting|Masting"), QStringLiteral("masting"), QString(), masting);
    // x is 5, so its square is 25, option C. The fourth option is a fraction built from
    // superscript and subscript, which makes that line taller than plain text.
    all << make(QStringLiteral("M1"), QStringLiteral("If 3<i>x</i> + 5 = 20, what is <i>x</i><sup>2</sup>?"),
                {QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("25"),
                 QStringLiteral("<sup>1</sup>/<sub>5</sub>"), QStringLiteral("125")},
                QStringLiteral("C"), QStringLiteral("C"));
    // The difference between the quantities is 2x, whose sign depends on x, so D is the key.
    all << make(
        QStringLiteral("M1C"),
        QStringLiteral("<i>x</i> is a nonzero number.<br/><br/><b>Quantity A</b>: (<i>x</i> + 1)<sup>2</sup>"
                       "<br/><b>Quantity B</b>: <i>x</i><sup>2</sup> + 1"),
        comparison, QStringLiteral("D"), QStringLiteral("D"),
        QStringLiteral("Compare Quantity A and Quantity B."));
    // 2.25 / 3 * 8 = 6. In both M2 questions the tips hold a capital letter followed by a unit
    // instead of a sentence of instructions.
    all << make(
        QStringLiteral("M2"),
        QStringLiteral("A recipe uses 2¼ cups of flour for every 3 cups of milk. At that rate, how many cups "
                       "of flour are needed for 8 cups of milk?"),
        {}, QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("Acups"));
    all << make(QStringLiteral("M2"), QStringLiteral("A ticket costs $12.50. What do 8 tickets cost?"), {},
                QStringLiteral("100|100.00"), QStringLiteral("100"), QStringLiteral("B$"));
    // The options run from -3 to 4, so A is -3 and H is 4. The inequality gives -1 < x < 6, which
    // leaves 0 to 4, the letters D to H. The stored answer E;F is only part of that, so an
    // incomplete choice is restored too.
    QStringList eight;
    for (int i = 0; i < 8; ++i)
        eight << QString::number(-3 + i);
    all << make(
        QStringLiteral("M3"),
        QStringLiteral("If |2<i>x</i> − 5| &lt; 7, which of the following could be the value of <i>x</i>?"
                       "<br/>Indicate <b>all</b> such values."),
        eight, QStringLiteral("D;E;F;G;H"), QStringLiteral("E;F"));
    all << make(
        QStringLiteral("M4"),
        QStringLiteral("By what percent did the total enrollment in the four courses increase from 2021 "
                       "to 2022?"),
        {QStringLiteral("10%"), QStringLiteral("15%"), QStringLiteral("20%"), QStringLiteral("25%"),
         QStringLiteral("30%")},
        QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("Select one answer choice."), enroll);
    // Data interpretation in a verbal-coded view: the picture inside the passage frame.
    all << make(QStringLiteral("V2"), QStringLiteral("Which course had the most students in 2022?"),
                {QStringLiteral("Accounting"), QStringLiteral("Drawing"), QStringLiteral("Spanish"),
                 QStringLiteral("Coding")},
                QStringLiteral("D"), QStringLiteral("D"), QString(), enroll);
    return all;
}

// A widget with text of its own that the window shows.
bool showsText(const QWidget* widget) {
    // isVisibleTo() is false if the widget or a parent below the window is hidden, so a closed
    // answer panel is left out of the measuring.
    if (!widget->isVisibleTo(widget->window()))
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    // Buttons and line edits count even when empty. Text browsers are not listed, since they wrap
    // and scroll their own text; nothingCut() looks at their scroll bars instead.
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

// The part of the window in which the widget can be seen: its scroll area's viewport or the window.
QRect visibleArea(const QWidget* widget, const QWidget* window) {
    // Climbs from the parent and stops at the nearest scroll area. Text browsers on the way do not
    // match, being QAbstractScrollArea but not QScrollArea.
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(up))
            return QRect(area->viewport()->mapTo(window, QPoint()), area->viewport()->size());
    }
    return window->rect();
}
} // namespace

// One data-driven test and its helpers. The picture folder and the chart path are members because
// all rows share them.
class TestViewLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        GreTest::initApp();
        // Checked before drawing, as the chart is saved in this folder. When initTestCase() fails,
        // Qt Test does not run the rows.
        QVERIFY(pictures.isValid());
        chart = drawChart(pictures.path());
    }

    // Qt Test pairs this with the test by the _data ending. Fifteen questions at two sizes make 30
    // rows.
    void partsInPlaceAndNothingCut_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        const QList<Question> all = gallery();
        for (const QSize& size : {QSize(1000, 600), QSize(1920, 1080)}) {
            for (int i = 0; i < all.size(); ++i) {
                // The index keeps names apart where a type code occurs twice: M2 stands at 10 and
                // 11, V2 at 2 and 14. A name looks like V1-1-1000x600.
                QTest::addRow("%s-%d-%dx%d", qPrintable(all.at(i).typeCode), i, size.width(), size.height())
                    << i << size;
            }
        }
    }
    void partsInPlaceAndNothingCut() {
        QFETCH(int, index);
        QFETCH(QSize, size);
        // Declared before the view and therefore destroyed after it, so the bank is there as long
        // as the view is.
        OpenBank bank;
        bank.rows().addPassage(lichen, lichenText,
                               QStringLiteral("Questions 6 and 7 are based on this passage."));
        bank.rows().addPassage(masting, mastingText,
                               QStringLiteral("Questions 30 to 33 are based on this passage."));
        bank.rows().addPassage(
            enroll,
            QStringLiteral("<p>The graph shows the number of students enrolled in each of four "
                           "evening courses in 2021 and in 2022.</p><p><img src=\"%1\"/></p>")
                .arg(chart),
            QStringLiteral("Questions 22 to 24 are based on the following data."));
        const Question q = gallery().at(index);
        const int id = bank.rows().addQuestion(q);

        ShownView shown(storedRecord(id, q.q_y_ans), size);
        QWidget* window = shown.window();
        // Nothing has been clicked yet, so this shows that the view restores the stored answer and
        // reports it back unchanged.
        QCOMPARE(shown.view()->getAnswer(), q.q_y_ans);

        // Passage on the left, the question on the right, side by side.
        const auto* passage = shown.view()->findChild<QTextBrowser*>(QStringLiteral("text_question"));
        // The views name their question side differently, so three names are tried in turn and the
        // first found is measured.
        QWidget* questionPart = shown.view()->findChild<QScrollArea*>(QStringLiteral("select_area"));
        if (!questionPart)
            questionPart = shown.view()->findChild<QWidget*>(QStringLiteral("widget_2"));
        if (!questionPart)
            questionPart = shown.view()->findChild<QTextBrowser*>(QStringLiteral("text_answer"));
        QVERIFY(questionPart);
        if (passage) {
            const QRect left(passage->mapTo(window, QPoint()), passage->size());
            const QRect right(questionPart->mapTo(window, QPoint()), questionPart->size());
            // QRect::right() is the last column inside the rectangle. Parts that touch, such as 0
            // to 499 and 500 to 999, still pass.
            QVERIFY2(left.right() < right.left(),
                     qPrintable(QStringLiteral("%1 %2").arg(left.right()).arg(right.left())));
            // Integer division: at 1000 wide each side needs at least 334 pixels, at 1920 at least
            // 641.
            QVERIFY(left.width() > size.width() / 3);
            QVERIFY(right.width() > size.width() / 3);
        }

        // The review page opens the answer panel below the question; nothing may be cut
        // either way.
        for (const bool answerShown : {false, true}) {
            shown.view()->showAnswer(answerShown);
            // Showing or hiding the panel changes the layout, and the pending events have to run
            // before positions are measured.
            QCoreApplication::processEvents();
            // Taken before the check, so a view that fails has its picture too. A name looks like
            // 06-V6-1000x600-answer.
            saveShot(window, QStringLiteral("%1-%2-%3x%4%5")
                                 .arg(index, 2, 10, QLatin1Char('0'))
                                 .arg(q.typeCode)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(answerShown ? QStringLiteral("-answer") : QString()));
            nothingCut(shown.view(), window);
            // A failing QVERIFY2 leaves only the helper it stands in, so the failure is asked for
            // here to stop the row.
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    static void saveShot(QWidget* window, const QString& name) {
        const QString shots = qEnvironmentVariable("GRE_VIEW_SHOTS");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        window->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Looks for cuts sideways and for labels squeezed too low. Vertical scrolling is allowed, so
    // being below the visible part is no failure.
    static void nothingCut(const BaseView* view, const QWidget* window) {
        for (const QAbstractScrollArea* area : view->findChildren<QAbstractScrollArea*>())
            QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(area->objectName()));
        for (const QWidget* widget : view->findChildren<QWidget*>()) {
            if (!showsText(widget))
                continue;
            const QRect at(widget->mapTo(window, QPoint()), widget->size());
            const QRect area = visibleArea(widget, window);
            const QString where =
                QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 in %7 wide")
                    .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                    .arg(at.x())
                    .arg(at.y())
                    .arg(at.width())
                    .arg(at.height())
                    .arg(area.width());
            // Both ends of a QRect are inclusive, so a widget that exactly fills the area passes.
            QVERIFY2(at.left() >= area.left() && at.right() <= area.right(), qPrintable(where));
            const auto* label = qobject_cast<const QLabel*>(widget);
            // Without wrapping, the size hint is as wide as the whole text; anything narrower
            // would clip it.
            if (label && !label->wordWrap())
                QVERIFY2(at.width() >= label->sizeHint().width(), qPrintable(where));
            // A wrapped label fits any width by growing, so its height is compared with what the
            // text needs at the width it really got.
            if (label && label->wordWrap())
                QVERIFY2(at.height() >= label->heightForWidth(at.width()), qPrintable(where));
            if (qobject_cast<const QAbstractButton*>(widget))
                QVERIFY2(at.width() >= widget->sizeHint().width(), qPrintable(where));
        }
    }

    // Deletes the folder when the test object goes, so the chart path holds for the whole run.
    QTemporaryDir pictures;
    QString chart;
};

QTEST_MAIN(TestViewLayout)
#include "tst_viewlayout.moc"
