#include "BankSource.h"

#include <QtTest>

namespace {

const char* const kTips =
    "[tip 1]\ntext: Welcome.\n[tip 2]\ntext: Rules.\n[tip 3]\ntext: Break.\n"
    "[tip 4]\ntext: $1 questions, $2 minutes.\n[tip 5]\ntext: $1 questions, $2 minutes.\n";

QString mc(const QString& stem, const QString& answer, const QString& extra = QString()) {
    return QStringLiteral("[question]\ntype: M1\nlevel: 1\nstem: %1\nA: 1\nB: 2\nC: 3\nD: 4\nanswer: %2\n%3")
        .arg(stem, answer, extra);
}

// A mock test in the standard layout with `count` questions; `replace` swaps one of them.
QString mock(int count, int replaceNo = 0, const QString& replacement = QString()) {
    QString text = QStringLiteral("[mock-test 1]\nname: Mock Test 1\n");
    for (int no = 1; no <= count; ++no) {
        if (no == replaceNo) {
            text += replacement;
            continue;
        }
        const bool verbal = (no >= 2 && no <= 13) || (no >= 26 && no <= 40);
        if (no == 1)
            text += QStringLiteral(
                "[question]\ntype: W1\nlevel: 0\nstem: Essay prompt.\nanswer: A sample essay.\n");
        else if (verbal)
            text +=
                QStringLiteral("[question]\ntype: V5\nlevel: 2\nstem: Verbal %1?\nA: yes\nB: no\nanswer: B\n")
                    .arg(no);
        else
            text += mc(QStringLiteral("Quant %1?").arg(no), QStringLiteral("C"));
    }
    return text;
}

} // namespace

class TestBankSource : public QObject {
    Q_OBJECT
private slots:
    void acceptsSoundSources() {
        BankSource bank;
        bank.addText(QStringLiteral("tips.txt"), QString::fromLatin1(kTips));
        bank.addText(QStringLiteral("mock-1.txt"), mock(55));
        bank.addText(
            QStringLiteral("pool-0-NE.txt"),
            QStringLiteral("[pool 0 NE]\n[question]\ntype: M2\nlevel: 2\nstem: Half of 3?\nanswer: 3/2|1.5\n"
                           "check: 3 / 2\n"));
        bank.addText(
            QStringLiteral("pool-0-RC.txt"),
            QStringLiteral("[pool 0 RC]\n[passage p]\ntext: One idea. Another idea.\n"
                           "[question]\ntype: V6\nlevel: 2\npassage: p\ntips: Select the second sentence.\n"
                           "answer: Another idea.\n"
                           "[question]\ntype: V1\nlevel: 3\npassage: p\nstem: Which hold?\nA: a\nB: b\nC: c\n"
                           "answer: A;C\n"));
        QVERIFY2(bank.check(), qPrintable(bank.errors().join('\n')));
        QCOMPARE(bank.questions().size(), 58);
        const QString report = bank.report();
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
                           "answer: 15\ncheck: 15\n"
                           "[question]\ntype: M2\nlevel: 2\nstem: Half of 3?\nanswer: 1.5\ncheck: 1.5\n"));
        bank.addText(QStringLiteral("pool-0-MA.txt"),
                     QStringLiteral("[pool 0 MA]\n[passage e]\ntext: Ages: 3, 5, 8.\n"
                                    "[question]\ntype: M3\nlevel: 1\npassage: e\nstem: Which are ages?\n"
                                    "A: 3\nB: 4\nC: 5\nanswer: A;C\n"));
        QVERIFY2(bank.check(), qPrintable(bank.errors().join('\n')));
        QCOMPARE(bank.questions().size(), 3);
        QVERIFY(bank.questions().at(0).question.passageId != 0);
        QCOMPARE(bank.questions().at(1).question.passageId, 0);
        QVERIFY(bank.questions().at(2).question.passageId != 0);
    }

    void pictureBetweenParagraphsIsAParagraph_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("shown");
        const QString img = QStringLiteral("<img src=\":/t/200/f1.jpg\"/>");
        QTest::newRow("after a paragraph") << QStringLiteral("<p>See the table.</p>{figure f1}")
                                           << QStringLiteral("<p>See the table.</p><p>%1</p>").arg(img);
        QTest::newRow("on a line of its own")
            << QStringLiteral("\n    <p>See the table.</p>\n    {f1}\n    <p>Then?</p>")
            << QStringLiteral("<p>See the table.</p>\n<p>%1</p>\n<p>Then?</p>").arg(img);
        QTest::newRow("inside a line stays inline")
            << QStringLiteral("See the table.<br/>{f1}") << QStringLiteral("See the table.<br/>%1").arg(img);
        QTest::newRow("before a line break stays inline")
            << QStringLiteral("{f1}<br/>Which is larger?")
            << QStringLiteral("%1<br/>Which is larger?").arg(img);
    }
    void pictureBetweenParagraphsIsAParagraph() {
        QFETCH(QString, stem);
        QFETCH(QString, shown);
        BankSource bank;
        bank.addText(QStringLiteral("tips.txt"), QString::fromLatin1(kTips));
        bank.addText(QStringLiteral("pool-0-MC.txt"),
                     QStringLiteral("[pool 0 MC]\n[figure f1]\nkind: table\nrow: a | b\nrow: 1 | 2\n") +
                         mc(stem, QStringLiteral("B")));
        QVERIFY2(bank.check(), qPrintable(bank.errors().join('\n')));
        QCOMPARE(bank.questions().at(0).question.stem, shown);
    }

    void drawsEachKindOfFigure_data() {
        QTest::addColumn<QString>("block");
        QTest::newRow("bar")
            << "kind: bar\ncategories: a, b\nseries: S = 1, -2\nseries: T = 3, 4\nylabel: y\n";
        QTest::newRow("line") << "kind: line\ncategories: a, b, c\nseries: S = 101, 102, 104\nxlabel: x\n";
        QTest::newRow("histogram") << "kind: histogram\ncategories: 0-10, 10-20\nseries: People = 6, 18\n";
        QTest::newRow("pie") << "kind: pie\nslice: A = 30\nslice: B = 70\n";
        QTest::newRow("table") << "kind: table\nrow: a | b\nrow: 1 | 2\n";
        QTest::newRow("geometry")
            << "kind: geometry\nview: 0, 0, 4, 3\npoint: A = 0, 0\npoint: B = 4, 0\n"
               "point: C = 4, 3\npolygon: A B C\nright-angle: A B C\nangle: B A C = x\n";
        QTest::newRow("scatter") << "kind: scatter\ndot: 1, 52\ndot: 2.5, 60\nxlabel: Hours\nylabel: Score\n";
        QTest::newRow("scatter in a view") << "kind: scatter\ndot: 1, 52\ndot: 2, 60\nview: 0, 40, 10, 100\n";
        QTest::newRow("boxplot") << "kind: boxplot\nbox: A = 2, 5, 8, 12, 20\nbox: B = 3, 3, 3, 4, 9\n";
        QTest::newRow("boxplot on an axis") << "kind: boxplot\nbox: A = 0, 5, 8, 12, 25\naxis: 0, 25, 5\n";
    }
    void drawsEachKindOfFigure() {
        QFETCH(QString, block);
        SourceBlock figure{
            QStringLiteral("pool-0-MC.txt"), 1, QStringLiteral("figure"), QStringLiteral("f"), {}};
        int line = 1;
        for (const QString& text : block.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const int colon = text.indexOf(QLatin1Char(':'));
            figure.fields << SourceField{text.left(colon), text.mid(colon + 1).trimmed(), ++line};
        }
        BankFigure f;
        QVector<BankFigure::Fault> faults;
        QVERIFY2(f.read(figure, &faults), qPrintable(faults.isEmpty() ? QString() : faults.first().reason));
        const QImage grey = f.render().convertToFormat(QImage::Format_Grayscale8);
        int inked = 0;
        for (int y = 0; y < grey.height(); y += 2)
            for (int x = 0; x < grey.width(); x += 2)
                inked += qGray(grey.pixel(x, y)) < 128;
        QVERIFY2(inked > 40, qPrintable(QString::number(inked)));
    }

    void refusesFaults_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        auto row = [](const char* name, const QString& file, const QString& text, const QString& message) {
            QTest::newRow(name) << file << text << message;
        };
        const QString mcPool = QStringLiteral("[pool 0 MC]\n");
        const QString maPool = QStringLiteral("[pool 0 MA]\n");
        const QString rc = QStringLiteral("[pool 0 RC]\n[passage p]\ntext: First point. Second point.\n");
        row("letter beyond the options", "pool-0-MC.txt", mcPool + mc("Which?", "E"),
            "pool-0-MC.txt:10: question 1: answer letter E is beyond the 4 options");
        row("not a letter", "pool-0-MC.txt", mcPool + mc("Which?", "4"),
            "question 1: '4' is not an option letter");
        row("two letters for one answer", "pool-0-MC.txt", mcPool + mc("Which?", "A;B"),
            "question 1: type M1 has one answer letter");
        row("several-answer with one choice", "pool-0-MA.txt",
            maPool + "[question]\ntype: M3\nlevel: 1\nstem: Which?\nA: 1\nB: 2\nC: 3\nanswer: B\n",
            "question 1: a several-answer question has at least two correct choices");
        row("reading several-answer with one choice", "pool-0-RC.txt",
            rc + "[question]\ntype: V1\nlevel: 1\npassage: p\nstem: Which?\nA: a\nB: b\nC: c\nanswer: C\n",
            "question 1: a several-answer question has at least two correct choices");
        row("letters out of order", "pool-0-MA.txt",
            maPool + "[question]\ntype: M3\nlevel: 1\nstem: Which?\nA: 1\nB: 2\nC: 3\nanswer: C;A\n",
            "question 1: answer letters are written once each, in option order");
        row("sentence equivalence with three", "pool-0-SE.txt",
            "[pool 0 SE]\n[question]\ntype: V4\nlevel: 1\nstem: He was _____.\nA: a\nB: b\nC: c\nD: d\nE: "
            "e\nF: f\n"
            "answer: A;B;C\n",
            "question 1: a sentence equivalence answer is exactly two letters");
        row("completion part not a choice", "pool-0-TC.txt",
            "[pool 0 TC]\n[question]\ntype: V3\nlevel: 1\nstem: It was _____ and _____.\nA: dull;bright\n"
            "B: cold;warm\nanswer: dull;hot\n",
            "question 1: 'hot' is not among the choices of blank 2");
        row("numeric check differs", "pool-0-NE.txt",
            "[pool 0 NE]\n[question]\ntype: M2\nlevel: 1\nstem: 3 times 5?\nanswer: 12\ncheck: 3*5\n",
            "question 1: check gives 15 but the answer '12' is 12");
        row("numeric alternative differs", "pool-0-NE.txt",
            "[pool 0 NE]\n[question]\ntype: M2\nlevel: 1\nstem: A third?\nanswer: 1/3|0.33\ncheck: 1/3\n",
            "question 1: check gives 0.333333333333 but the answer '0.33' is 0.33");
        row("numeric without check", "pool-0-NE.txt",
            "[pool 0 NE]\n[question]\ntype: M2\nlevel: 1\nstem: 3 times 5?\nanswer: 15\n",
            "question 1: a numeric-entry question needs a 'check' expression");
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
        row("verbal in a quantitative place", "mock-1.txt",
            mock(55, 14,
                 QStringLiteral(
                     "[question]\ntype: V5\nlevel: 1\nstem: Out of place?\nA: a\nB: b\nanswer: A\n")),
            "question 14: this place of a mock test is quantitative (M1-M4, M1C), not V5");
        row("numbers out of file order", "pool-0-MC.txt",
            mcPool + mc("One?", "A") +
                "[question 3]\ntype: M1\nlevel: 1\n"
                "stem: Two?\nA: 1\nB: 2\nanswer: A\n",
            "question 2: the header says [question 3]");
        row("unknown key", "pool-0-MC.txt", mcPool + mc("One?", "A", "answr: B\n"),
            "question 1: unknown key 'answr'");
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
        row("scatter dot outside its view", "pool-0-MC.txt",
            figure("kind: scatter\ndot: 1, 2\ndot: 3, 12\nview: 0, 0, 10, 10\n"),
            "pool-0-MC.txt:2: figure f: dot 3, 12 lies outside the view");
        row("scatter of one dot", "pool-0-MC.txt", figure("kind: scatter\ndot: 1, 2\n"),
            "figure f: a scatter plot needs at least two 'dot: x, y'");
        row("box out of order", "pool-0-MC.txt", figure("kind: boxplot\nbox: A = 1, 5, 4, 8, 9\n"),
            "pool-0-MC.txt:4: figure f: box 'A' must not decrease from min to q1, median, q3 and max");
        row("box of four numbers", "pool-0-MC.txt", figure("kind: boxplot\nbox: A = 1, 2, 3, 4\n"),
            "figure f: write 'box: Label = min, q1, median, q3, max'");
        row("box beyond its axis", "pool-0-MC.txt",
            figure("kind: boxplot\nbox: A = 1, 2, 3, 4, 30\naxis: 0, 25, 5\n"),
            "pool-0-MC.txt:2: figure f: box 'A' reaches beyond the axis");
        row("box axis backwards", "pool-0-MC.txt",
            figure("kind: boxplot\nbox: A = 1, 2, 3, 4, 5\naxis: 25, 0, 5\n"),
            "figure f: write 'axis: from, to, step' with to > from and at most 50 steps");
        row("key of another kind", "pool-0-MC.txt",
            figure("kind: boxplot\nbox: A = 1, 2, 3, 4, 5\ndot: 1, 2\n"),
            "figure f: unknown key 'dot' for a boxplot figure");
    }
    void refusesFaults() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, message);
        BankSource bank;
        bank.addText(QStringLiteral("tips.txt"), QString::fromLatin1(kTips));
        bank.addText(file, text);
        QVERIFY(!bank.check());
        const QString errors = bank.errors().join('\n');
        QVERIFY2(errors.contains(message), qPrintable(errors));
        QVERIFY2(errors.startsWith(file + QLatin1Char(':')), qPrintable(errors));
    }
};

// Figures are drawn with fonts, which need a GUI application.
QTEST_MAIN(TestBankSource)
#include "tst_banksource.moc"
