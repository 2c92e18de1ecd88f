/*
 * Feeds small bank texts, written inline, to a BankSource and checks what check() makes of them:
 * questions when the text is sound, or a message with file and line when it is not. Helpers build
 * questions, pools and a 55-question mock test, so a case spells out just the part it plants.
 * Expected line numbers follow from the layout these helpers emit, so a line added to one shifts
 * the messages. Figures are also tested alone, by reading a block and counting pixels of its
 * picture. Content rules can refuse or warn, and their cases run in both modes.
 */
#include "BankSource.h"

#include <QtTest>

#include <functional>

namespace {

// Loaded into each bank that is checked here, beside the files under test. Tips 4 and 5 carry the
// placeholders $1 and $2.
const char* const kTips =
    "[tip 1]\ntext: Welcome.\n[tip 2]\ntext: Rules.\n[tip 3]\ntext: Break.\n"
    "[tip 4]\ntext: $1 questions, $2 minutes.\n[tip 5]\ntext: $1 questions, $2 minutes.\n";

QString mc(const QString& stem, const QString& answer, const QString& extra = QString()) {
    // The three values go in with one arg() call, so a percent sign followed by a digit inside a
    // stem is not taken for a later placeholder.
    return QStringLiteral(
               "[question]\ntype: M1\nlevel: 1\nstem: %1\nA: 1\nB: 2\nC: 3\nD: 4\nE: 5\nanswer: %2\n%3")
        .arg(stem, answer, extra);
}

// A mock test in the standard layout with `count` questions, the keys spread over
// the options; `replacements` swap some of them.
QString mock(int count, const QMap<int, QString>& replacements = {}) {
    QString text = QStringLiteral("[mock-test 1]\nname: Mock Test 1\n");
    for (int no = 1; no <= count; ++no) {
        if (replacements.contains(no)) {
            // Taken over as it stands, so a replacement may bring a passage block along before its
            // question. Its place in the test is still the number it replaces.
            text += replacements.value(no);
            continue;
        }
        // Place 1 is the essay, 2 to 13 and 26 to 40 are verbal, and 14 to 25 and 41 to 55 are
        // quantitative. That makes 1 + 27 + 27 = 55 questions, the counts acceptsSoundSources
        // looks for in the report.
        const bool verbal = (no >= 2 && no <= 13) || (no >= 26 && no <= 40);
        // Keys turn with the number so that the limits on key letters are kept: verbal questions
        // alternate between A and B, and quantitative ones run through five letters, with 14
        // giving E and 15 giving A.
        if (no == 1)
            text += QStringLiteral(
                "[question]\ntype: W1\nlevel: 0\nstem: Essay prompt.\nanswer: A sample essay.\n");
        else if (verbal)
            text += QStringLiteral(
                        "[question]\ntype: V5\nlevel: 2\nstem: Verbal %1?\nA: yes\nB: no\nanswer: %2\n")
                        .arg(no)
                        .arg(no % 2 ? "A" : "B");
        else
            text += mc(QStringLiteral("Quant %1?").arg(no), QString(QChar('A' + no % 5)));
    }
    return text;
}

QString mock(int count, int replaceNo, const QString& replacement) {
    return mock(count, {{replaceNo, replacement}});
}

// `count` questions of a pool file, each made by `question(n)`.
QString questions(int count, const std::function<QString(int)>& question) {
    // The callback gets 1 to count and should put the number into the stem, because two questions
    // with equal stems are refused.
    QString text;
    for (int n = 1; n <= count; ++n)
        text += question(n);
    return text;
}

// Reads one file beside the tips and checks the bank.
bool checked(BankSource& bank, const QString& file, const QString& text) {
    // The bank belongs to the caller, who can call setContentRulesRefuse before this and read
    // errors, warnings and questions after it.
    bank.addText(QStringLiteral("tips.txt"), QString::fromLatin1(kTips));
    bank.addText(file, text);
    return bank.check();
}

// A [figure f] block of `block`'s "key: value" lines, read into `figure`.
bool readFigure(const QString& block, BankFigure* figure, QString* fault) {
    SourceBlock source{QStringLiteral("pool-0-MC.txt"), 1, QStringLiteral("figure"), QStringLiteral("f"), {}};
    int line = 1;
    for (const QString& text : block.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Splits at the first colon, so a later colon stays part of the value.
        const int colon = text.indexOf(QLatin1Char(':'));
        source.fields << SourceField{text.left(colon), text.mid(colon + 1).trimmed(), ++line};
    }
    // Just the first reason is handed back. The caller's string is overwritten on each call, with
    // an empty string when there was no fault, so one variable can serve several reads.
    QVector<BankFigure::Fault> faults;
    const bool read = figure->read(source, &faults);
    *fault = faults.isEmpty() ? QString() : faults.first().reason;
    return read;
}

// Pixels of near-black text inside the plot: below the legend, right of the axis labels and above
// the category labels.
int textPixelsInPlot(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // A width of 420 is scale 1 and 840 is scale 2. The margins below are multiplied by it, so
    // both sizes search the same part of the drawing. Narrower pictures would give 0 and lose the
    // fixed margins.
    const int scale = image.width() / 420;
    int count = 0;
    for (int y = 45 * scale; y < image.height() - 40 * scale; ++y) {
        for (int x = image.width() * 3 / 10; x < image.width() - 20 * scale; ++x) {
            const QColor c = image.pixelColor(x, y);
            const int hi = qMax(c.red(), qMax(c.green(), c.blue()));
            const int lo = qMin(c.red(), qMin(c.green(), c.blue()));
            // Counts dark pixels without colour: the brightest channel is below 90 and the
            // channels differ by less than 16. A pixel of 40, 40, 45 counts; 10, 40, 80 is dark
            // too but differs by 70, so a dark coloured bar is not taken for text.
            count += hi < 90 && hi - lo < 16;
        }
    }
    return count;
}

// Each content rule fails the build on a small planted case (and only warns when told to).
void addContentRuleRows() {
    // The final true marks a content rule, which makes refusesFaults run the case a second time
    // with these rules set to warn. The columns must exist already, so this function has to be
    // called after refusesFaults_data has added them.
    auto row = [](const char* name, const QString& file, const QString& text, const QString& message) {
        QTest::newRow(name) << file << text << message << true;
    };
    row("one letter holds most keys", "pool-0-MC.txt",
        "[pool 0 MC]\n" + questions(6, [](int n) { return mc(QStringLiteral("Sum %1?").arg(n), "C"); }),
        "pool-0-MC.txt:1: M1 keys: C is the key 6 times of 6; at most 3");
    row("first entry of every blank", "pool-0-TC.txt",
        "[pool 0 TC]\n" + questions(4,
                                    [](int n) {
                                        // In a completion, A lists the choices of the first blank,
                                        // separated by semicolons, and the answer is the chosen
                                        // text itself and not a letter. Here 'long' is entry 1 in
                                        // each of the four questions.
                                        return QStringLiteral(
                                                   "[question]\ntype: V3\nlevel: 2\nstem: Day %1 "
                                                   "was _____.\nA: long;short;dull\nanswer: long\n")
                                            .arg(n);
                                    }),
        "pool-0-TC.txt:1: V3 keys: entry 1 is the key 4 times of 4; at most 3");
    // Replaces the 27 quantitative places with keys from no % 4, so 14 gives C and 16 gives A. The
    // letters A to D stay spread and E cannot come up, which leaves the missing letter as the
    // planted fault.
    QMap<int, QString> neverE;
    for (int no : {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 41, 42,
                   43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55})
        neverE.insert(no, mc(QStringLiteral("Five %1?").arg(no), QString(QChar('A' + no % 4))));
    row("a five-option letter never the key", "mock-1.txt", mock(55, neverE),
        "mock-1.txt:1: five-option keys: E is never the key of the 27 one-answer questions with five "
        "options");
    const QString rc = QStringLiteral("[pool 0 RC]\n[passage p]\ntext: First point. Second point.\n");
    row("the longest option is the key", "pool-0-RC.txt",
        rc + questions(4,
                       [](int n) {
                           // The long option moves with n % 3 and the key moves with it: n = 1 to
                           // 4 give B, C, A, B. The letters are therefore spread, and the length
                           // of the option is what gives the key away.
                           const QString longest = QStringLiteral("the one option that is much longer");
                           QStringList options{"a", "b", "c"};
                           options[n % 3] = longest;
                           return QStringLiteral("[question]\ntype: V2\nlevel: 2\npassage: p\nstem: Why %1?\n"
                                                 "A: %2\nB: %3\nC: %4\nanswer: %5\n")
                               .arg(n)
                               .arg(options.at(0), options.at(1), options.at(2), QString(QChar('A' + n % 3)));
                       }),
        "pool-0-RC.txt:1: longest option: the key is the longest option in 4 of 4 one-answer verbal "
        "questions; at most 3");
    row("select-all always two right", "pool-0-MA.txt",
        "[pool 0 MA]\n" + questions(5,
                                    [](int n) {
                                        // The pairs take turns, so the fault is the number of
                                        // right answers and not a repeated key.
                                        static const char* const keys[] = {"A;B", "B;C", "A;C"};
                                        return QStringLiteral(
                                                   "[question]\ntype: M3\nlevel: 1\nstem: Which %1?\n"
                                                   "A: 1\nB: 2\nC: 3\nanswer: %2\n")
                                            .arg(n)
                                            .arg(keys[n % 3]);
                                    }),
        "pool-0-MA.txt:1: select-all: 5 of 5 questions have exactly 2 right answers; at most 3");
    // The banner uses the numbers of the whole test. The verbal section starts after the essay, at
    // question 2, so questions 6 and 7 of the test are 5 and 6 of their section.
    const QString banner = QStringLiteral(
        "[passage p]\nheading: Questions 6 and 7 are based on the following passage.\ntext: A point.\n");
    const QString onPassage = QStringLiteral("[question]\ntype: V2\nlevel: 2\npassage: p\nstem: Passage "
                                             "question %1?\nA: a\nB: b\nanswer: %2\n");
    row("banner numbered by the test, not the section", "mock-1.txt",
        mock(55, {{6, banner + onPassage.arg(6).arg("A")}, {7, onPassage.arg(7).arg("B")}}),
        "question 6: the banner of passage p says \"Questions 6 and 7\" but its questions are 5 and 6 of "
        "their section: write \"Questions 5 and 6\"");
    row("numeric entry with value-equal keys", "pool-0-NE.txt",
        "[pool 0 NE]\n[question]\ntype: M2\nlevel: 1\nstem: Three of four?\nanswer: 3/4|0.75\ncheck: 3 / "
        "4\n",
        "pool-0-NE.txt:6: question 1: a numeric-entry question has one key ('3/4|0.75')");
    // Five options are required of M1 here, whereas the comparison type M1C has four, as
    // comparisonKeepsFourOptions shows.
    row("quantitative multiple choice of four options", "pool-0-MC.txt",
        "[pool 0 MC]\n[question]\ntype: M1\nlevel: 1\nstem: Which?\nA: 1\nB: 2\nC: 3\nD: 4\nanswer: B\n",
        "pool-0-MC.txt:2: question 1: a one-answer quantitative question has five options, not 4");
    // This is the V2 type that the reading cases use with two or three options. In the DI pool it
    // is held to five, so the rule depends on more than the type.
    row("data question of four options", "pool-0-DI.txt",
        "[pool 0 DI]\n[passage d]\ntext: Sales: 12 in May, 15 in June.\n[question]\ntype: V2\nlevel: 1\n"
        "passage: d\nstem: Which month?\nA: May\nB: June\nC: July\nD: August\nanswer: B\n",
        "pool-0-DI.txt:4: question 1: a one-answer data question has five options, not 4");
    const QString topicPassage = QStringLiteral("[pool 0 RC]\n[passage p]\ntext: First point. Second point.\n"
                                                "[question]\ntype: V2\nlevel: 2\npassage: p\nstem: %1\n"
                                                "A: a\nB: bb\nanswer: A\n");
    row("stem naming the passage by its topic", "pool-0-RC.txt",
        topicPassage.arg("The primary purpose of the passage about medieval guilds is to"),
        "pool-0-RC.txt:8: question 1: 'passage about' names the passage by its topic");
    // Some messages are given without file and line. refusesFaults searches for them as a
    // substring and checks separately that the errors begin with the file name.
    row("stem calling the passage by a topic word", "pool-0-RC.txt",
        topicPassage.arg("Select the sentence of the logbook passage that names a flaw."),
        "question 1: 'the logbook passage' names the passage by its topic");
    row("labelled essay prompt", "mock-1.txt",
        mock(55, 1,
             "[question]\ntype: W1\nlevel: 0\nstem: <b>Claim:</b> Progress is upkeep.\nanswer: An essay.\n"),
        "mock-1.txt:6: question 1: the essay prompt is labelled '<b>Claim:</b>'");
    // The figure's own lines go in at %1 and have to end with a newline, because the passage
    // header follows at once. The figure is shown through {f} in the passage, so limits for a
    // picture inside a passage apply.
    const QString dataFigure =
        QStringLiteral("[pool 0 MA]\n[figure f]\n%1[passage d]\ntext: <p>The data.</p>{f}\n"
                       "[question]\ntype: M3\nlevel: 1\npassage: d\nstem: Which?\n"
                       "A: 1\nB: 2\nC: 3\nanswer: A;C\n");
    row("picture wider than the passage column", "pool-0-MA.txt",
        dataFigure.arg("kind: boxplot\nbox: A = 1, 2, 3, 4, 5\nsize: 620x320\n"),
        "pool-0-MA.txt:2: figure f is 620 pixels wide inside passage d; at most 420");
    row("whole counts on a fractional axis", "pool-0-MA.txt",
        dataFigure.arg("kind: histogram\ncategories: 0, 1, 2, 3, 4\nseries: Students = 4, 10, 12, 8, 6\n"),
        "pool-0-MA.txt:2: figure f counts in whole numbers but its count axis steps by 2.5");
    // 5, 10, 25 and 15 are all multiples of 2.5, so each value can be read from a gridline. What
    // is left to object to is an axis of student counts that steps by a fraction.
    row("whole counts read from a fractional axis", "pool-0-MA.txt",
        dataFigure.arg("kind: histogram\ncategories: 0, 1, 2, 3\nseries: Students = 5, 10, 25, 15\n"
                       "values: hidden\n"),
        "pool-0-MA.txt:2: figure f counts in whole numbers but its count axis steps by 2.5");
    const QString typed =
        QStringLiteral("[pool 0 DI]\n[passage d]\ntext: Sales: 1200 in May.\n[question]\ntype: V7\n"
                       "level: 1\npassage: d\nstem: %1\nanswer: %2\n");
    // A typed percentage has to be accepted with and without its sign; typedNumbersListTheirForms
    // passes with 40|40%.
    row("typed percent without its bare number", "pool-0-DI.txt", typed.arg("What percent were sold?", "40%"),
        "pool-0-DI.txt:9: question 1: the typed answer lists '40%' but not '40'");
    row("typed thousands without the comma", "pool-0-DI.txt", typed.arg("How many were sold?", "1200"),
        "question 1: the typed answer lists '1200' but not '1,200'");
    row("one formula for every sentence-equivalence explanation", "pool-0-SE.txt",
        "[pool 0 SE]\n" +
            questions(10,
                      [](int n) {
                          static const char* const keys[] = {"A;B", "C;D", "E;F", "A;C", "B;D"};
                          return QStringLiteral(
                                     "[question]\ntype: V4\nlevel: 2\nstem: Day %1 was _____.\nA: "
                                     "a\nB: b\nC: c\nD: d\nE: e\nF: f\nanswer: %2\nexplanation: "
                                     "Clue %1. \"x\" and \"y\" both fit and give sentences alike in "
                                     "meaning.\n")
                              .arg(n)
                              .arg(keys[n % 5]);
                      }),
        "pool-0-SE.txt:13: question 1: \"give sentences alike in meaning\" is in 10 of 10 "
        "sentence-equivalence "
        "explanations; at most 3");
    row("check restating the answer", "pool-0-NE.txt",
        "[pool 0 NE]\n[question]\ntype: M2\nlevel: 1\nstem: 3 times 5?\nanswer: 15\ncheck: 15\n",
        "pool-0-NE.txt:7: question 1: check '15' restates the answer");
    // The answer is written 3/8 and the check 3 / 8, so this also pins that spacing does not hide
    // a repeated answer. A check has to reach the value another way, as 3 * 0.5 does for 3/2.
    row("check restating a fraction", "pool-0-NE.txt",
        "[pool 0 NE]\n[question]\ntype: M2\nlevel: 1\nstem: 3 of 8 parts?\nanswer: 3/8\ncheck: 3 / 8\n",
        "question 1: check '3 / 8' restates the answer");
}

} // namespace

// Each slot makes its own banks or figures, so the slots can run alone or in another order. A slot
// whose name ends in _data fills the table for the slot named before the suffix, and the fetched
// names must match its columns.
class TestBankSource : public QObject {
    Q_OBJECT
private slots:
    void acceptsSoundSources() {
        BankSource bank;
        bank.addText(QStringLiteral("tips.txt"), QString::fromLatin1(kTips));
        bank.addText(QStringLiteral("mock-1.txt"), mock(55));
        // The check gives 1.5 and the answer is a fraction, so the two are compared by value and
        // not as text.
        bank.addText(
            QStringLiteral("pool-0-NE.txt"),
            QStringLiteral("[pool 0 NE]\n[question]\ntype: M2\nlevel: 2\nstem: Half of 3?\nanswer: 3/2\n"
                           "check: 3 * 0.5\n"));
        // The first question selects a sentence: it has tips in place of a stem, and its answer
        // repeats a sentence of the passage word for word. The other two show that the same
        // select-all type may have two right answers or just one.
        bank.addText(
            QStringLiteral("pool-0-RC.txt"),
            QStringLiteral("[pool 0 RC]\n[passage p]\ntext: One idea. Another idea.\n"
                           "[question]\ntype: V6\nlevel: 2\npassage: p\ntips: Select the second sentence.\n"
                           "answer: Another idea.\n"
                           "[question]\ntype: V1\nlevel: 3\npassage: p\nstem: Which hold?\nA: a\nB: b\nC: c\n"
                           "answer: A;C\n"
                           "[question]\ntype: V1\nlevel: 3\npassage: p\nstem: Which one holds?\nA: a\nB: b\n"
                           "C: c\nanswer: B\n"));
        QVERIFY2(bank.check(), qPrintable(bank.errors().join('\n')));
        // 55 from the mock test, 1 numeric entry and 3 reading questions.
        QCOMPARE(bank.questions().size(), 59);
        const QString report = bank.report();
        // Level 0 is the essay, level 1 the 27 questions from mc() and level 2 the 27 verbal ones.
        QVERIFY2(report.contains(QStringLiteral("55  M1 27, V5 27, W1 1  | level 0:1 1:27 2:27")),
                 qPrintable(report));
    }

    void quantityQuestionsMayShowAPassage() {
        BankSource bank;
        bank.addText(QStringLiteral("tips.txt"), QString::fromLatin1(kTips));
        bank.addText(
            QStringLiteral("pool-0-NE.txt"),
            QStringLiteral("[pool 0 NE]\n[passage d]\ntext: Sales: 12 in May, 15 in June.\n"
                           "[question]\ntype: M2\nlevel: 2\npassage: d\nstem: Sales in June?\n"
                           "answer: 15\ncheck: 12 + 3\n"
                           "[question]\ntype: M2\nlevel: 2\nstem: Half of 3?\nanswer: 1.5\ncheck: 3 / 2\n"));
        bank.addText(QStringLiteral("pool-0-MA.txt"),
                     QStringLiteral("[pool 0 MA]\n[passage e]\ntext: Ages: 3, 5, 8.\n"
                                    "[question]\ntype: M3\nlevel: 1\npassage: e\nstem: Which are ages?\n"
                                    "A: 3\nB: 4\nC: 5\nanswer: A;C\n"));
        QVERIFY2(bank.check(), qPrintable(bank.errors().join('\n')));
        QCOMPARE(bank.questions().size(), 3);
        // An id of 0 means that the question shows no passage. Question 1 comes after the passage
        // in the same file without naming it and still gets 0, so a passage is attached by name
        // and not by position.
        QVERIFY(bank.questions().at(0).question.passageId != 0);
        QCOMPARE(bank.questions().at(1).question.passageId, 0);
        QVERIFY(bank.questions().at(2).question.passageId != 0);
    }

    void typedNumbersListTheirForms() {
        BankSource bank;
        // Three accepted ways to key a typed number: a percentage with and without its sign, a
        // thousands number with and without its comma, and a year as it stands. 2031 passes
        // without '2,031', while refusesFaults has a case where 1200 alone is refused.
        QVERIFY2(checked(bank, QStringLiteral("pool-0-DI.txt"),
                         QStringLiteral(
                             "[pool 0 DI]\n[passage d]\ntext: Sales: 1200 in 2031.\n"
                             "[question]\ntype: V7\nlevel: 1\npassage: d\nstem: Share?\nanswer: 40|40%\n"
                             "[question]\ntype: V7\nlevel: 1\npassage: d\nstem: Sales?\nanswer: 1200|1,200\n"
                             "[question]\ntype: V7\nlevel: 1\npassage: d\nstem: When?<br/>Enter a year.\n"
                             "answer: 2031\n")),
                 qPrintable(bank.errors().join('\n')));
    }

    void comparisonKeepsFourOptions() {
        BankSource bank;
        QVERIFY2(
            checked(bank, QStringLiteral("pool-0-QC.txt"),
                    QStringLiteral("[pool 0 QC]\n[question]\ntype: M1C\nlevel: 2\nstem: Quantity A: 2<br/>"
                                   "Quantity B: 3\nanswer: B\n")),
            qPrintable(bank.errors().join('\n')));
        // The source lists no options at all for this type, and the fourth one is filled in from
        // the shared comparison options.
        QCOMPARE(bank.questions().at(0).question.options[3], BankRules::comparisonOptions().at(3));
    }

    void pictureBetweenParagraphsIsAParagraph_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("shown");
        // Whether {f1} or {figure f1} is written, the reference becomes an image tag with this
        // path.
        const QString img = QStringLiteral("<img src=\":/t/200/f1.jpg\"/>");
        QTest::newRow("after a paragraph") << QStringLiteral("<p>See the table.</p>{figure f1}")
                                           << QStringLiteral("<p>See the table.</p><p>%1</p>").arg(img);
        // The stem runs over indented lines. The indentation is dropped, the line breaks between
        // the paragraphs stay, and the picture alone on its line gets a paragraph of its own.
        QTest::newRow("on a line of its own")
            << QStringLiteral("\n    <p>See the table.</p>\n    {f1}\n    <p>Then?</p>")
            << QStringLiteral("<p>See the table.</p>\n<p>%1</p>\n<p>Then?</p>").arg(img);
        QTest::newRow("inside a line stays inline")
            << QStringLiteral("See the table.<br/>{f1}") << QStringLiteral("See the table.<br/>%1").arg(img);
        // A line break next to the picture means that it sits inside running text, so it is not
        // wrapped in a paragraph.
        QTest::newRow("before a line break stays inline")
            << QStringLiteral("{f1}<br/>Which is larger?")
            << QStringLiteral("%1<br/>Which is larger?").arg(img);
    }
    void pictureBetweenParagraphsIsAParagraph() {
        QFETCH(QString, stem);
        QFETCH(QString, shown);
        BankSource bank;
        bank.addText(QStringLiteral("tips.txt"), QString::fromLatin1(kTips));
        // The figure block stands between the pool header and the question that refers to it.
        bank.addText(
            QStringLiteral("pool-0-MC.txt"),
            QStringLiteral("[pool 0 MC]\n[figure f1]\nkind: bar\ncategories: a, b\nseries: S = 1, 2\n") +
                mc(stem, QStringLiteral("B")));
        QVERIFY2(bank.check(), qPrintable(bank.errors().join('\n')));
        QCOMPARE(bank.questions().at(0).question.stem, shown);
    }

    void tableIsRichTextInPlaceOfAPicture() {
        BankSource bank;
        // Plants characters that are special in rich text: the & of the title and the < of a cell
        // have to come out escaped, or the cell '<5' could be read as the start of a tag.
        QVERIFY2(checked(bank, QStringLiteral("pool-0-MC.txt"),
                         QStringLiteral("[pool 0 MC]\n[figure t]\nkind: table\ntitle: Sales & costs\n"
                                        "row: Year | Units\nrow: 2021 | <5\n") +
                             mc(QStringLiteral("<p>See the table.</p>{t}"), QStringLiteral("B"))),
                 qPrintable(bank.errors().join('\n')));
        const QString stem = bank.questions().at(0).question.stem;
        // Start and end are compared separately, which leaves the attributes of the table tag
        // open. The first row becomes header cells, the first column is aligned left and the other
        // one centred.
        QVERIFY2(stem.startsWith(
                     QStringLiteral("<p>See the table.</p><p align=\"center\"><b>Sales &amp; costs</b></p>"
                                    "<table ")),
                 qPrintable(stem));
        QVERIFY2(
            stem.endsWith(QStringLiteral("<th>Year</th><th>Units</th></tr><tr><td align=\"left\">2021</td>"
                                         "<td align=\"center\">&lt;5</td></tr></table>")),
            qPrintable(stem));
        QVERIFY(!stem.contains(QStringLiteral("<img")));
    }

    void drawsEachKindOfFigure_data() {
        QTest::addColumn<QString>("block");
        // Includes a value below zero and a second series, so bars have to be drawn on both sides
        // of the zero line and side by side.
        QTest::newRow("bar")
            << "kind: bar\ncategories: a, b\nseries: S = 1, -2\nseries: T = 3, 4\nylabel: y\n";
        QTest::newRow("line") << "kind: line\ncategories: a, b, c\nseries: S = 101, 102, 104\nxlabel: x\n";
        QTest::newRow("histogram") << "kind: histogram\ncategories: 0-10, 10-20\nseries: People = 6, 18\n";
        QTest::newRow("bar read from the axis")
            << "kind: bar\ncategories: a, b\nseries: S = 45, 20\nseries: T = -10, 75\nvalues: hidden\n";
        // 102.5 is allowed although values are hidden, because an axis that steps by 0.5 has a
        // gridline there. In refusesFaults 102.3 on the same kind of chart is refused.
        QTest::newRow("line read from the axis")
            << "kind: line\ncategories: a, b, c\nseries: S = 101, 102.5, 104\nvalues: hidden\n";
        QTest::newRow("histogram read from the axis")
            << "kind: histogram\ncategories: 0, 1, 2, 3, 4\nseries: Students = 4, 10, 12, 8, 6\nvalues: "
               "hidden\n";
        QTest::newRow("pie") << "kind: pie\nslice: A = 30\nslice: B = 70\n";
        QTest::newRow("geometry")
            << "kind: geometry\nview: 0, 0, 4, 3\npoint: A = 0, 0\npoint: B = 4, 0\n"
               "point: C = 4, 3\npolygon: A B C\nright-angle: A B C\nangle: B A C = x\n";
        QTest::newRow("scatter") << "kind: scatter\ndot: 1, 52\ndot: 2.5, 60\nxlabel: Hours\nylabel: Score\n";
        QTest::newRow("scatter in a view") << "kind: scatter\ndot: 1, 52\ndot: 2, 60\nview: 0, 40, 10, 100\n";
        // Box B has equal minimum, first quartile and median: the five numbers may repeat but must
        // not decrease.
        QTest::newRow("boxplot") << "kind: boxplot\nbox: A = 2, 5, 8, 12, 20\nbox: B = 3, 3, 3, 4, 9\n";
        QTest::newRow("boxplot on an axis") << "kind: boxplot\nbox: A = 0, 5, 8, 12, 25\naxis: 0, 25, 5\n";
    }
    void drawsEachKindOfFigure() {
        QFETCH(QString, block);
        BankFigure f;
        QString fault;
        QVERIFY2(readFigure(block, &f, &fault), qPrintable(fault));
        const QImage grey = f.render().convertToFormat(QImage::Format_Grayscale8);
        int inked = 0;
        // Looks at every second pixel in both directions, about a quarter of the picture. More
        // than 40 dark samples are enough to tell a drawing from a blank picture.
        for (int y = 0; y < grey.height(); y += 2)
            for (int x = 0; x < grey.width(); x += 2)
                inked += qGray(grey.pixel(x, y)) < 128;
        QVERIFY2(inked > 40, qPrintable(QString::number(inked)));

        // Twice as large, the same drawing: scaled back down it matches the picture at its size.
        const QImage single = f.render();
        const QImage twice = f.render(2);
        QCOMPARE(twice.size(), single.size() * 2);
        // The design size stays that of scale 1 even though the image has twice the width and
        // height, so a reader of the picture can tell how large it is meant to be shown.
        QCOMPARE(twice.text(QStringLiteral("DesignSize")),
                 QStringLiteral("%1x%2").arg(single.width()).arg(single.height()));
        QCOMPARE(twice.text(QStringLiteral("SmallestText")), single.text(QStringLiteral("SmallestText")));
        // toInt() gives 0 for a text that is missing or not a number, so this also fails when the
        // figure does not record its smallest text.
        QVERIFY(single.text(QStringLiteral("SmallestText")).toInt() >= 11);
        const QImage down = twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_Grayscale8);
        // Sums the grey difference of each pixel and divides by the number of pixels. On a 400 by
        // 300 picture, 120000 pixels, the sum has to stay below 480000. That leaves room for
        // smoothed edges but not for lines or labels that moved or did not scale.
        qint64 apart = 0;
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                apart += qAbs(qGray(grey.pixel(x, y)) - qGray(down.pixel(x, y)));
        const double mean = double(apart) / (grey.width() * grey.height());
        QVERIFY2(mean < 4, qPrintable(QString::number(mean)));
    }

    // A chart read from its axis prints no value at its bars or points, at either size.
    void hiddenValuesLeaveTheTextsOff_data() {
        // The blocks leave out the 'values' key and end with a newline, because the test appends
        // 'values: hidden' to the same text and compares the two charts.
        QTest::addColumn<QString>("block");
        QTest::newRow("bar") << "kind: bar\ncategories: a, b, c\nseries: S = 10, 20, 15\n";
        QTest::newRow("two series of bars") << "kind: bar\ncategories: a, b\nseries: S = 10, 20\nseries: T = "
                                               "30, 5\n";
        QTest::newRow("line") << "kind: line\ncategories: a, b, c\nseries: S = 10, 30, 15\n";
        QTest::newRow("histogram") << "kind: histogram\ncategories: 0, 1, 2\nseries: N = 3, 6, 4\n";
    }
    void hiddenValuesLeaveTheTextsOff() {
        QFETCH(QString, block);
        BankFigure shown;
        BankFigure hidden;
        QString fault;
        QVERIFY2(readFigure(block, &shown, &fault), qPrintable(fault));
        QVERIFY2(readFigure(block + "values: hidden\n", &hidden, &fault), qPrintable(fault));
        // Proves that the pixel count does see printed values. Without it the zeros below would
        // also pass if the search area missed the labels.
        QVERIFY(textPixelsInPlot(shown.render()) > 20);
        QCOMPARE(textPixelsInPlot(hidden.render()), 0);
        QCOMPARE(textPixelsInPlot(hidden.render(2)), 0);
        // Finer gridlines to read the values by.
        QVERIFY(hidden.valueStep() < shown.valueStep());
    }

    void refusesFaults_data() {
        // The rows stream their values in this order, so a new column has to be added to the row
        // helpers here and in addContentRuleRows as well.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("contentRule");

        auto row = [](const char* name, const QString& file, const QString& text, const QString& message) {
            // The false marks a fault that is tested as a refusal, without the second run in which
            // content rules warn.
            QTest::newRow(name) << file << text << message << false;
        };
        const QString mcPool = QStringLiteral("[pool 0 MC]\n");
        const QString maPool = QStringLiteral("[pool 0 MA]\n");
        const QString rc = QStringLiteral("[pool 0 RC]\n[passage p]\ntext: First point. Second point.\n");
        row("letter beyond the options", "pool-0-MC.txt", mcPool + mc("Which?", "F"),
            "pool-0-MC.txt:11: question 1: answer letter F is beyond the 5 options");
        // 4 is the text of option D, but a key has to be the letter.
        row("not a letter", "pool-0-MC.txt", mcPool + mc("Which?", "4"),
            "question 1: '4' is not an option letter");
        row("two letters for one answer", "pool-0-MC.txt", mcPool + mc("Which?", "A;B"),
            "question 1: type M1 has one answer letter");
        // C;A names the same options as A;C and is still refused, so a set of letters has one
        // spelling.
        row("letters out of order", "pool-0-MA.txt",
            maPool + "[question]\ntype: M3\nlevel: 1\nstem: Which?\nA: 1\nB: 2\nC: 3\nanswer: C;A\n",
            "question 1: answer letters are written once each, in option order");
        row("sentence equivalence with three", "pool-0-SE.txt",
            "[pool 0 SE]\n[question]\ntype: V4\nlevel: 1\nstem: He was _____.\nA: a\nB: b\nC: c\nD: d\nE: "
            "e\nF: f\n"
            "answer: A;B;C\n",
            "question 1: a sentence equivalence answer is exactly two letters");
        // A holds the choices of blank 1 and B those of blank 2, and the answer gives one entry
        // for each blank in that order. 'dull' fits the first and 'hot' is not among cold and
        // warm.
        row("completion part not a choice", "pool-0-TC.txt",
            "[pool 0 TC]\n[question]\ntype: V3\nlevel: 1\nstem: It was _____ and _____.\nA: dull;bright\n"
            "B: cold;warm\nanswer: dull;hot\n",
            "question 1: 'hot' is not among the choices of blank 2");
        row("numeric check differs", "pool-0-NE.txt",
            "[pool 0 NE]\n[question]\ntype: M2\nlevel: 1\nstem: 3 times 5?\nanswer: 12\ncheck: 3*5\n",
            "question 1: check gives 15 but the answer '12' is 12");
        // Each accepted answer is compared with the check on its own: 1/3 agrees and 0.33 does
        // not. Further messages about the same question do no harm, since the test looks for this
        // one among the errors.
        row("numeric alternative differs", "pool-0-NE.txt",
            "[pool 0 NE]\n[question]\ntype: M2\nlevel: 1\nstem: A third?\nanswer: 1/3|0.33\ncheck: 1/3\n",
            "question 1: check gives 0.333333333333 but the answer '0.33' is 0.33");
        row("numeric without check", "pool-0-NE.txt",
            "[pool 0 NE]\n[question]\ntype: M2\nlevel: 1\nstem: 3 times 5?\nanswer: 15\n",
            "question 1: a numeric-entry question needs a 'check' expression");
        // For multiple choice the check is compared with the number in the keyed option: 2 + 2
        // gives 4, but C holds 3.
        row("option check differs", "pool-0-MC.txt", mcPool + mc("2 + 2?", "C", "check: 2 + 2\n"),
            "question 1: check gives 4 but the answer '3' is 3");
        row("missing passage", "pool-0-RC.txt",
            "[pool 0 RC]\n[question]\ntype: V2\nlevel: 1\npassage: gone\nstem: Why?\nA: a\nB: b\nanswer: A\n",
            "question 1: passage 'gone' is missing");
        row("missing figure", "pool-0-MC.txt", mcPool + mc("In {chart-9}, which?", "A"),
            "question 1: figure 'chart-9' is missing");
        row("passage without questions", "pool-0-RC.txt", rc, "pool-0-RC.txt:2: passage p has no questions");
        row("duplicate id", "pool-0-MC.txt", mcPool + mc("One?", "A", "id: 7\n") + mc("Two?", "B", "id: 7\n"),
            "question 2: q_id 7 is also question 1");
        row("shared stem", "pool-0-MC.txt", mcPool + mc("Same?", "A") + mc("Same?", "B"),
            "question 2: the same stem as question 1 at pool-0-MC.txt:2");
        row("sentence not in the passage", "pool-0-RC.txt",
            rc + "[question]\ntype: V6\nlevel: 1\npassage: p\ntips: Pick one.\nanswer: Third point.\n",
            "question 1: the answer is not a sentence of passage p");
        row("mock test too short", "mock-1.txt", mock(54), "mock-1.txt:1: mock test 1 has 54 questions");
        // The test replaces place 14, the first quantitative place after the verbal run from 2 to
        // 13.
        row("verbal in a quantitative place", "mock-1.txt",
            mock(55, 14,
                 QStringLiteral(
                     "[question]\ntype: V5\nlevel: 1\nstem: Out of place?\nA: a\nB: b\nanswer: A\n")),
            "question 14: this place of a mock test is quantitative (M1-M4, M1C), not V5");
        // A number in the header is optional, but if given it has to equal the question's place in
        // the file.
        row("numbers out of file order", "pool-0-MC.txt",
            mcPool + mc("One?", "A") +
                "[question 3]\ntype: M1\nlevel: 1\n"
                "stem: Two?\nA: 1\nB: 2\nanswer: A\n",
            "question 2: the header says [question 3]");
        row("unknown key", "pool-0-MC.txt", mcPool + mc("One?", "A", "answr: B\n"),
            "question 1: unknown key 'answr'");
        // M1 may not name a passage, while quantityQuestionsMayShowAPassage accepts one for M2 and
        // M3.
        row("multiple choice with a passage", "pool-0-MC.txt",
            mcPool + "[passage d]\ntext: Data.\n" + mc("One?", "A", "passage: d\n"),
            "type M1 shows no passage");
        auto figure = [&](const QString& block) {
            return mcPool + QStringLiteral("[figure f]\n") + block +
                   mc(QStringLiteral("In {f}, which?"), "A");
        };
        row("histogram of two series", "pool-0-MC.txt",
            figure("kind: histogram\ncategories: 0-10, 10-20\nseries: A = 1, 2\nseries: B = 3, 4\n"),
            "pool-0-MC.txt:2: figure f: a histogram has exactly one 'series'");
        row("histogram without series", "pool-0-MC.txt", figure("kind: histogram\ncategories: 0-10, 10-20\n"),
            "pool-0-MC.txt:2: figure f: a histogram has exactly one 'series'");
        row("scatter dot not a pair", "pool-0-MC.txt", figure("kind: scatter\ndot: 1, 2\ndot: 3\n"),
            "pool-0-MC.txt:5: figure f: write 'dot: x, y'");
        // A view is written as left, bottom, right, top. The dot's x of 3 fits, but its y of 12 is
        // above 10.
        row("scatter dot outside its view", "pool-0-MC.txt",
            figure("kind: scatter\ndot: 1, 2\ndot: 3, 12\nview: 0, 0, 10, 10\n"),
            "pool-0-MC.txt:2: figure f: dot 3, 12 lies outside the view");
        row("scatter of one dot", "pool-0-MC.txt", figure("kind: scatter\ndot: 1, 2\n"),
            "figure f: a scatter plot needs at least two 'dot: x, y'");
        // The first quartile, 5, is above the median, 4.
        row("box out of order", "pool-0-MC.txt", figure("kind: boxplot\nbox: A = 1, 5, 4, 8, 9\n"),
            "pool-0-MC.txt:4: figure f: box 'A' must not decrease from min to q1, median, q3 and max");
        row("box of four numbers", "pool-0-MC.txt", figure("kind: boxplot\nbox: A = 1, 2, 3, 4\n"),
            "figure f: write 'box: Label = min, q1, median, q3, max'");
        row("box beyond its axis", "pool-0-MC.txt",
            figure("kind: boxplot\nbox: A = 1, 2, 3, 4, 30\naxis: 0, 25, 5\n"),
            "pool-0-MC.txt:2: figure f: box 'A' reaches beyond the axis");
        // Here the axis runs from 25 to 0, so the condition that its end is greater than its start
        // is broken.
        row("box axis backwards", "pool-0-MC.txt",
            figure("kind: boxplot\nbox: A = 1, 2, 3, 4, 5\naxis: 25, 0, 5\n"),
            "figure f: write 'axis: from, to, step' with to > from and at most 50 steps");
        row("values neither printed nor hidden", "pool-0-MC.txt",
            figure("kind: bar\ncategories: a, b\nseries: S = 1, 2\nvalues: off\n"),
            "pool-0-MC.txt:6: figure f: write 'values: hidden' to leave the values off the chart ('off' is "
            "not "
            "a choice");
        row("hidden values of a pie", "pool-0-MC.txt",
            figure("kind: pie\nslice: A = 30\nslice: B = 70\nvalues: hidden\n"),
            "pool-0-MC.txt:6: figure f: unknown key 'values' for a pie figure");
        row("hidden values of a scatter plot", "pool-0-MC.txt",
            figure("kind: scatter\ndot: 1, 2\ndot: 3, 4\nvalues: hidden\n"),
            "figure f: unknown key 'values' for a scatter figure");
        // With a step of 5, values may lie on a gridline or halfway, so on multiples of 2.5. 40,
        // 45 and 20 do; 46 does not, and the message names it with its series.
        row("hidden value off the grid", "pool-0-MC.txt",
            figure("kind: bar\ncategories: a, b\nseries: S = 40, 45\nseries: T = 20, 46\nvalues: hidden\n"),
            "pool-0-MC.txt:2: figure f: with 'values: hidden' each value is read from the axis, which steps "
            "by "
            "5: 46 of series 'T' lies neither on a gridline nor halfway between two; use a multiple of 2.5");
        // The axis of a line chart may start above zero, and then the step is finer: 0.5 here, so
        // values have to be multiples of 0.25. 101 and 104 are, 102.3 is not.
        row("hidden value between a raised floor's gridlines", "pool-0-MC.txt",
            figure("kind: line\ncategories: a, b, c\nseries: S = 101, 102.3, 104\nvalues: hidden\n"),
            "figure f: with 'values: hidden' each value is read from the axis, which steps by 0.5: 102.3 of "
            "series 'S' lies neither on a gridline nor halfway between two; use a multiple of 0.25");
        row("key of another kind", "pool-0-MC.txt",
            figure("kind: boxplot\nbox: A = 1, 2, 3, 4, 5\ndot: 1, 2\n"),
            "figure f: unknown key 'dot' for a boxplot figure");
        addContentRuleRows();
    }
    void refusesFaults() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, contentRule);
        BankSource bank;
        QVERIFY(!checked(bank, file, text));
        const QString errors = bank.errors().join('\n');
        // The message may be anywhere in the list, but the first error has to come from the file
        // under test. A fault in the shared tips would be noticed here.
        QVERIFY2(errors.contains(message) && errors.startsWith(file + QLatin1Char(':')), qPrintable(errors));
        if (!contentRule)
            return;
        // A new bank reads the same text with content rules set to warn. It must now pass and give
        // the message as a warning, so a content rule row may break no rule of the other kind.
        BankSource warned;
        warned.setContentRulesRefuse(false);
        QVERIFY2(checked(warned, file, text), qPrintable(warned.errors().join('\n')));
        QVERIFY2(warned.warnings().join('\n').contains(message), qPrintable(warned.warnings().join('\n')));
    }

    // Rules counted over the whole bank: each file alone passes its own limits.
    void refusesBankSpread_data() {
        // One list holds file name and text by turns, so its length has to be even.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        // Questions numbered from `first`, so that no two files share a stem.
        auto pool = [](const char* header, const QString& keys, const std::function<QString(int, QChar)>& q,
                       int first = 0) {
            // Makes one question for each character of keys, and the callback decides what a
            // character stands for. With keys AABBC and first 10 the questions are numbered 10 to
            // 14.
            QString text = QString::fromLatin1(header);
            for (int n = 0; n < keys.size(); ++n)
                text += q(first + n, keys.at(n));
            return text;
        };
        auto choice = [](const char* topic) {
            // Captured by value, because the returned function runs after choice() has ended. The
            // pointer stays valid since the topics are string literals.
            return [topic](int n, QChar key) {
                return mc(QStringLiteral("%1 %2?").arg(QLatin1String(topic)).arg(n), QString(key));
            };
        };
        // The ten keys hold A and B three times each, C and D twice, and E not at all. In either
        // file no letter comes up more than twice among five questions, so the gap shows when the
        // files are counted together.
        QTest::newRow("five-option letter rare over the bank")
            << QStringList{"pool-0-MC.txt", pool("[pool 0 MC]\n", "AABBC", choice("Sum")), "pool-1-MC.txt",
                           pool("[pool 1 MC]\n", "CDDAB", choice("Product"))}
            << "whole bank: M1 keys of five options: E holds 0 of 10 (0%); each 12% to 28%";
        auto reading = [](int n, QChar key) {
            // The lengths are 11, 25 and 13 characters, so the last option is the second longest.
            QStringList options{QStringLiteral("a short one"), QStringLiteral("a much longer option here"),
                                QStringLiteral("a long option")};
            const int at = key.unicode() - 'A';
            // Moves the second-longest option to the keyed letter. Key A swaps the first and third
            // options; key C leaves them as they are.
            options.swapItemsAt(at, 2);
            return QStringLiteral("[question]\ntype: V2\nlevel: 2\npassage: p\nstem: Why %1?\nA: %2\nB: %3\n"
                                  "C: %4\nanswer: %5\n")
                .arg(n)
                .arg(options.at(0), options.at(1), options.at(2), QString(key));
        };
        // Both pools ask about the passage of the first.
        QTest::newRow("key always the second-longest option")
            << QStringList{"pool-0-RC.txt",
                           pool("[pool 0 RC]\n[passage p]\ntext: First point. Second point.\n", "ACACA",
                                reading),
                           "pool-1-RC.txt", pool("[pool 1 RC]\n", "CACAC", reading, 10)}
            << "whole bank: length rank of the key, one-answer verbal in the pools: 2nd longest holds 10 of "
               "10 "
               "(100%); at most 35%";
        // '1', '2' or '3' right answers, their letters turning with n.
        auto selectAll = [](int n, QChar key) {
            // The row is the number of right answers and the column is n % 3: '2' with n = 1 gives
            // B;C. The last row repeats itself because there is one way to choose all three.
            static const char* const keys[3][3] = {
                {"A", "B", "C"}, {"A;B", "B;C", "A;C"}, {"A;B;C", "A;B;C", "A;B;C"}};
            return QStringLiteral(
                       "[question]\ntype: V1\nlevel: 2\npassage: p\nstem: Which hold %1?\nA: a\nB: b\n"
                       "C: c\nanswer: %2\n")
                .arg(n)
                .arg(keys[key.unicode() - '1'][n % 3]);
        };
        // The first pool has two right answers in 3 of 6 questions and the second in 4 of 6,
        // together 7 of 12.
        QTest::newRow("three-option select-all mostly two right")
            << QStringList{"pool-0-RC.txt",
                           pool("[pool 0 RC]\n[passage p]\ntext: First point. Second point.\n", "221132",
                                selectAll),
                           "pool-1-RC.txt", pool("[pool 1 RC]\n", "222213", selectAll, 10)}
            << "whole bank: three-option select-all reading, right answers: 2 right holds 7 of 12 (58%); at "
               "most 50%";
        QString late =
            QStringLiteral("[pool 0 RC]\n[passage p]\ntext: One point. Two points. Three points. Four "
                           "points at the end.\n");
        // Each question selects the last of the four sentences, so no key falls in the first half
        // of the passage. The number in the tips keeps the questions apart.
        for (int n = 1; n <= 10; ++n)
            late += QStringLiteral("[question]\ntype: V6\nlevel: 2\npassage: p\ntips: Select sentence %1.\n"
                                   "answer: Four points at the end.\n")
                        .arg(n);
        QTest::newRow("select-in-passage always keyed late")
            << QStringList{"pool-0-RC.txt", late}
            << "whole bank: select-in-passage keys: 0 of 10 lie in the first half of their passage and 0 in "
               "the "
               "first third; at least 3 and 1";
        QMap<int, QString> quantSelect;
        // Twelve select-all questions take places 41 to 52. The remainder by 6 alternates between
        // two and three right answers, six questions of each, so a single right answer is what is
        // missing.
        for (int no = 41; no <= 52; ++no)
            quantSelect.insert(
                no, QStringLiteral("[question]\ntype: M3\nlevel: 2\nstem: Which %1?\nA: 1\nB: 2\n"
                                   "C: 3\nD: 4\nanswer: %2\n")
                        .arg(no)
                        .arg(QStringList{"A;C", "A;B;C", "B;D", "B;C;D", "A;D", "A;B;D"}.at(no % 6)));
        QTest::newRow("quantitative select-all of the mocks never one right")
            << QStringList{"mock-1.txt", mock(55, quantSelect)}
            << "whole bank: quantitative select-all in the mocks, right answers: 1 right holds 0 of 12 (0%)";
        // The header carries the place in the test, so n has to be the number the question
        // replaces.
        auto data = [](int n, QChar key) {
            return QStringLiteral(
                       "[question %1]\ntype: M4\nlevel: 2\npassage: d\nstem: Data %1?\nA: 1\nB: 2\nC: 3\n"
                       "D: 4\nE: 5\nanswer: %2\n")
                .arg(n)
                .arg(key);
        };
        QMap<int, QString> dataSet;
        // B, C, D and E come three times each in twelve questions. That is 25 percent, below the
        // limit of 35, so the absent A is the fault.
        const QString keys = QStringLiteral("BCDEBCDEBCDE");
        // The passage goes in once, before question 41, and the later questions refer back to it
        // by name.
        for (int no = 41; no <= 52; ++no)
            dataSet.insert(no,
                           (no == 41 ? QStringLiteral("[passage d]\ntext: Sales: 12 in May.\n") : QString()) +
                               data(no, keys.at(no - 41)));
        QTest::newRow("data sets of the mocks never keyed A")
            << QStringList{"mock-1.txt", mock(55, dataSet)}
            << "whole bank: M4 keys of five options in the mocks: A holds 0 of 12 (0%); each at least once, "
               "at "
               "most 35%";
        auto oneBlank = [](int n, QChar key) {
            QStringList entries{"apt", "bold", "calm", "deft", "eager"};
            // The character is the number of the keyed entry, counted from 1, and the order of the
            // entries stays the same in each question.
            const int at = key.unicode() - '1';
            return QStringLiteral(
                       "[question]\ntype: V3\nlevel: 2\nstem: Day %1 was _____.\nA: %2\nanswer: %3\n")
                .arg(n)
                .arg(entries.join(QLatin1Char(';')), entries.at(at));
        };
        // Entries 1 and 2 are keyed three times in ten, just at the upper limit of 30 percent, and
        // 3 and 4 twice. Entry 5 is the one outside its range.
        QTest::newRow("one-blank completions never keyed on the fifth entry")
            << QStringList{"pool-0-TC.txt", pool("[pool 0 TC]\n", "12341", oneBlank), "pool-1-TC.txt",
                           pool("[pool 1 TC]\n", "23412", oneBlank, 10)}
            << "whole bank: one-blank completion keys: entry 5 holds 0 of 10 (0%); each 10% to 30%";
        auto twoBlanks = [](int n, QChar key) {
            // The first blank is always keyed 'short', its entry 2, while the second turns between
            // entries 1 and 3. Over both pools each of those comes five times, which leaves blank
            // (i) as the planted fault.
            const QString second = key == QLatin1Char('1') ? QStringLiteral("warm") : QStringLiteral("mild");
            return QStringLiteral(
                       "[question]\ntype: V3\nlevel: 2\nstem: Day %1 was (i) _____ and (ii) _____.\n"
                       "A: long;short;dull\nB: warm;cold;mild\nanswer: short;%2\n")
                .arg(n)
                .arg(second);
        };
        QTest::newRow("first blank always keyed on its second entry")
            << QStringList{"pool-0-TC.txt", pool("[pool 0 TC]\n", "13131", twoBlanks), "pool-1-TC.txt",
                           pool("[pool 1 TC]\n", "31313", twoBlanks, 10)}
            << "whole bank: blank (i) keys of two- and three-blank completions: entry 2 holds 10 of 10 "
               "(100%); each "
               "20% to 47%";
    }
    void refusesBankSpread() {
        QFETCH(QStringList, files);
        QFETCH(QString, message);
        // Runs the same files in both modes: when refusing, the check has to fail and give the
        // message as an error; when warning, it has to pass and give it as a warning.
        for (bool refuse : {true, false}) {
            BankSource bank;
            bank.setContentRulesRefuse(refuse);
            bank.addText(QStringLiteral("tips.txt"), QString::fromLatin1(kTips));
            for (int i = 0; i + 1 < files.size(); i += 2)
                bank.addText(files.at(i), files.at(i + 1));
            const bool passed = bank.check();
            const QString errors = bank.errors().join('\n');
            const QString warnings = bank.warnings().join('\n');
            QVERIFY2(passed != refuse, qPrintable(errors));
            QVERIFY2((refuse ? errors : warnings).contains(message), qPrintable(refuse ? errors : warnings));
            // Each file keeps within its own limits; only the whole bank is over.
            QVERIFY2(!(refuse ? errors : warnings).contains(QStringLiteral(".txt:")),
                     qPrintable(refuse ? errors : warnings));
        }
    }

    void nearDuplicateStems_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("refused");
        // The two stems differ just in the closing condition, which is not enough to count as
        // another question.
        QTest::newRow("same scenario, another question")
            << "Six people, including Ana and Ben, are to be seated in a row of six chairs. In how many "
               "orders "
               "can they sit if Ana takes an end chair?"
            << "Six people, including Ana and Ben, are to be seated in a row of six chairs. In how many "
               "orders "
               "can they sit if Ben sits in the third chair?"
            << true;
        // Tags, capital letters and extra spaces are ignored in the comparison, so these two stems
        // read the same.
        QTest::newRow("case, markup and spacing")
            << "If 3<i>x</i> &minus; 7 = 11, what is the value of <i>x</i> + 2?"
            << "if 3x &minus; 7 = 11,<br/>  what   is the value of x + 2?" << true;
        // The long opening is shared with the four stems that the test adds. Wording common in the
        // bank weighs little, so the different topics keep these two apart.
        QTest::newRow("boilerplate shared with many stems")
            << "Which of the following can be inferred from the passage about the migration of eels?"
            << "Which of the following can be inferred from the passage about the tariffs on grain?" << false;
        QTest::newRow("different questions")
            << "A jar holds 4 red and 6 blue marbles. What fraction of the marbles are red?"
            << "A train travels 120 miles in 2 hours. What is its average speed?" << false;
    }
    void nearDuplicateStems() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, refused);
        // More stems share the boilerplate, so that it is the bank's common wording.
        QString others;
        // The fillers get the keys A to D in turn, so that with the first stem, keyed A, the pool
        // keeps within its limits on key letters.
        int key = 0;
        for (const char* topic : {"owls", "the harbor", "tidal mills", "the first census"})
            others += mc(QStringLiteral("Which of the following can be inferred from the passage about %1?")
                             .arg(topic),
                         QString(QChar('A' + key++)));
        BankSource bank;
        bank.addText(QStringLiteral("tips.txt"), QString::fromLatin1(kTips));
        bank.addText(QStringLiteral("pool-0-MC.txt"), "[pool 0 MC]\n" + mc(first, "A") + others);
        bank.addText(QStringLiteral("pool-1-MC.txt"), "[pool 1 MC]\n" + mc(second, "D"));
        // A pair that is not refused must leave the whole bank without errors, so the fillers,
        // which share their opening words, must not be reported either.
        QCOMPARE(!bank.check(), refused);
        if (refused)
            QVERIFY2(
                bank.errors().join('\n').contains(
                    "pool-1-MC.txt:5: question 1: nearly the same stem as question 1 at pool-0-MC.txt:2"),
                qPrintable(bank.errors().join('\n')));
    }
};

// Figures are drawn with fonts, which need a GUI application.
QTEST_MAIN(TestBankSource)
#include "tst_banksource.moc"
