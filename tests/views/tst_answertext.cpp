/*
 * Checks the text rules behind the question views: which options are shown, how answers are joined
 * for storage, how long choices wrap, which accepted alternative is displayed, and how words and
 * sentences are counted. Most tests are pairs, where the slot ending in _data fills a table and
 * the slot of the same name runs once per row. The names and types in QFETCH must therefore match
 * the columns added there. Sentence tests go through SentenceLinks, the rest through AnswerText.
 */
#include "AnswerText.h"
#include "SentenceLinks.h"

#include <QtTest>

class TestAnswerText : public QObject {
    Q_OBJECT
private slots:
    void optionsEndAtTheFirstEmptyOne_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("shown");
        const QString a = QStringLiteral("a"), b = QStringLiteral("b"), d = QStringLiteral("d");
        QTest::newRow("none") << QStringList() << QStringList();
        // The empty third slot ends the list, so "d" is not shown although it is filled.
        QTest::newRow("gap after two") << QStringList{a, b, QString(), d} << QStringList{a, b};
        QStringList eight;
        for (int i = 0; i < 8; ++i)
            eight << QString::number(i);
        // No slot is empty here, so the scan has to stop by itself after the eighth option.
        QTest::newRow("eight") << eight << eight;
    }
    void optionsEndAtTheFirstEmptyOne() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, shown);
        Question q;
        for (int i = 0; i < options.size(); ++i)
            q.options[i] = options.at(i);
        QCOMPARE(AnswerText::shownOptions(q), shown);
    }

    void lettersFollowOptionOrder_data() {
        QTest::addColumn<QVector<bool>>("chosen");
        QTest::addColumn<QString>("answer");
        // The position picks the letter: indexes 0 and 2 are set, giving A and C.
        QTest::newRow("A and C") << QVector<bool>{true, false, true} << QStringLiteral("A;C");
        QTest::newRow("nothing") << QVector<bool>{false, false} << QString();
        // Index 7 is the last option and maps to H, with no separators for the seven unchosen ones
        // before it.
        QTest::newRow("H alone") << QVector<bool>{false, false, false, false, false, false, false, true}
                                 << QStringLiteral("H");
    }
    void lettersFollowOptionOrder() {
        QFETCH(QVector<bool>, chosen);
        QFETCH(QString, answer);
        QCOMPARE(AnswerText::joinLetters(chosen), answer);
    }

    void storedLettersAreCaseSensitive() {
        // The option index counts from zero, so 2 asks for C and 1 for B. Lower-case letters in a
        // stored answer choose nothing.
        QVERIFY(AnswerText::choosesOption(QStringLiteral("A;C"), 2));
        QVERIFY(!AnswerText::choosesOption(QStringLiteral("A;C"), 1));
        QVERIFY(!AnswerText::choosesOption(QStringLiteral("a;c"), 0));
    }

    void blanksDropOnlyTrailingSeparators_data() {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("answer");
        const QString x = QStringLiteral("x"), y = QStringLiteral("y");
        QTest::newRow("both") << QStringList{x, y} << QStringLiteral("x;y");
        // The leading separator must stay, otherwise "y" would read as the answer to the first
        // blank.
        QTest::newRow("second only") << QStringList{QString(), y} << QStringLiteral(";y");
        // A plain join would give "x;;"; both separators at the end are dropped.
        QTest::newRow("first only") << QStringList{x, QString(), QString()} << QStringLiteral("x");
        QTest::newRow("middle gap") << QStringList{x, QString(), y} << QStringLiteral("x;;y");
        // With every blank empty nothing but separators would remain, so the result is the empty
        // string, as for an unanswered question.
        QTest::newRow("none") << QStringList{QString(), QString()} << QString();
    }
    void blanksDropOnlyTrailingSeparators() {
        QFETCH(QStringList, parts);
        QFETCH(QString, answer);
        QCOMPARE(AnswerText::joinBlanks(parts), answer);
    }

    void longChoicesBreakOnce_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("caption");
        // 30 characters, the last space among the first 26 at position 20.
        QTest::newRow("thirty") << QStringLiteral("abcdefghij abcdefghi abcdefghi")
                                << QStringLiteral("abcdefghij abcdefghi \nabcdefghi");
        // Exactly 26 characters still fit on one line, so the space at position 12 causes no
        // break.
        QTest::newRow("twenty-six") << QStringLiteral("abcdefghijkl abcdefghijklm")
                                    << QStringLiteral("abcdefghijkl abcdefghijklm");
        // Without a space to break at, the text is cut hard after the 26th character.
        QTest::newRow("no space") << QStringLiteral("abcdefghijklmnopqrstuvwxyz0123")
                                  << QStringLiteral("abcdefghijklmnopqrstuvwxyz\n0123");
        // The last space among the first 26 characters is at position 24, so the break follows it.
        // The remaining 29 characters are over the limit too but are not broken again.
        QTest::newRow("two breaks' worth")
            << QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk")
            << QStringLiteral("aaaa bbbb cccc dddd eeee \nffff gggg hhhh iiii jjjj kkkk");
    }
    void longChoicesBreakOnce() {
        QFETCH(QString, choice);
        QFETCH(QString, caption);
        QCOMPARE(AnswerText::choiceCaption(choice), caption);
    }

    void typedAnswersShowSeparatorsAsSpaces() {
        // Only the separator is replaced, by two spaces; spaces the student typed at either end
        // are kept.
        QCOMPARE(AnswerText::typedDisplay(QStringLiteral("3;4")), QStringLiteral("3  4"));
        QCOMPARE(AnswerText::typedDisplay(QStringLiteral(" 12 ")), QStringLiteral(" 12 "));
    }

    void acceptedAlternatives_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("yours");
        // When one alternative matches, it alone is shown as correct, not the whole key.
        QTest::newRow("one of two") << "M2"
                                    << "0.5|1/2"
                                    << "1/2"
                                    << "1/2"
                                    << "1/2";
        // With no match the student sees the whole key, including the bar between the
        // alternatives.
        QTest::newRow("none of two") << "M2"
                                     << "0.5|1/2"
                                     << "2"
                                     << "0.5|1/2"
                                     << "2";
        // 2/4 equals 0.5, so the student's own trimmed form is returned for both texts. The answer
        // panel turns green only on equal texts, so returning "0.5" here would mark a right answer
        // red.
        QTest::newRow("same value") << "M2"
                                    << "0.5|1/2"
                                    << " 2/4 "
                                    << "2/4"
                                    << "2/4";
        // The grouping comma and the trailing ".0" do not change the value, and the student's
        // spelling is again used on both sides.
        QTest::newRow("same value, separators") << "M2"
                                                << "15000"
                                                << "15,000.0"
                                                << "15,000.0"
                                                << "15,000.0";
        // 0.333 is not exactly one third, so rounding a fraction does not count as a match.
        QTest::newRow("close value") << "M2"
                                     << "1/3"
                                     << "0.333"
                                     << "1/3"
                                     << "0.333";
        QTest::newRow("spaces around") << "M2"
                                       << "12"
                                       << " 12 "
                                       << "12"
                                       << "12";
        // The key is trimmed for display even though there is no answer to match it.
        QTest::newRow("unanswered") << "M2"
                                    << " 7 "
                                    << ""
                                    << "7"
                                    << "";
        // The bar leaves an empty second alternative, which must not match an empty answer, or
        // leaving the question blank would count as right.
        QTest::newRow("unanswered, empty alternative") << "M2"
                                                       << "7|"
                                                       << ""
                                                       << "7|"
                                                       << "";
        // Splitting at the bar leaves " fit" with its space. Words are compared as text, so "fit"
        // does not match and the whole key is shown.
        QTest::newRow("pieces not trimmed") << "V7"
                                            << "apt| fit"
                                            << "fit"
                                            << "apt| fit"
                                            << "fit";
        // Same shape as the row above, but " 8" reads as a number and is compared by value, so its
        // space does not matter.
        QTest::newRow("a number's piece by value") << "V7"
                                                   << "7| 8"
                                                   << "8"
                                                   << "8"
                                                   << "8";
        QTest::newRow("typed data by value") << "V7"
                                             << "12.5"
                                             << "12.50"
                                             << "12.50"
                                             << "12.50";
        // Words get no value comparison, so the capital letter alone makes the answer wrong.
        QTest::newRow("typed words by text") << "V7"
                                             << "apt"
                                             << "Apt"
                                             << "apt"
                                             << "Apt";
    }
    void acceptedAlternatives() {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, correct);
        QFETCH(QString, yours);
        const AnswerText::PanelTexts texts = AnswerText::acceptedAlternatives(code, key, stored);
        QCOMPARE(texts.correct, correct);
        QCOMPARE(texts.yours, yours);
    }

    void wordCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("only white space") << " \n\t \r\n" << 0;
        // A run of white space separates once; splitting at each space would count an empty word
        // between the two.
        QTest::newRow("two spaces") << "one  two" << 2;
        QTest::newRow("two lines") << "one\ntwo" << 2;
        QTest::newRow("around") << "  one two  \n" << 2;
        // Only white space separates words: "well-known,", "isn't" and "it?" make three.
        QTest::newRow("punctuation") << "well-known, isn't it?" << 3;
    }
    void wordCount() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(AnswerText::wordCount(text), count);
    }

    void sentenceRangesAsCounted_data() {
        QTest::addColumn<QString>("passage");
        QTest::addColumn<QStringList>("hrefs");
        // Counting starts at 1 and the end is one past the stop: 15 characters give 1 to 16. The
        // second range begins with the space between the sentences, so its 17 characters run from
        // 16 to 33.
        QTest::newRow("one paragraph") << "First sentence. Second sentence." << QStringList{"1?16", "16?33"};
        // The second sentence ends at 10 but the next paragraph starts at 16, so these numbers
        // cannot be used as plain indexes into the passage.
        QTest::newRow("two paragraphs") << "One. Two.\nThree." << QStringList{"1?5", "5?10", "16?22"};
        // A line without a stop gets no range, yet it is still counted: five letters and the line
        // break move the next start to 7.
        QTest::newRow("title line") << "Title\nEnd." << QStringList{"7?11"};
        QTest::newRow("text after the last stop") << "Alpha. Beta" << QStringList{"1?7"};
        QTest::newRow("question mark") << "Is it? Yes." << QStringList{"1?7", "7?12"};
        // Only the ten visible characters of "Word here." count, so the end is 11 and the tags add
        // nothing.
        QTest::newRow("markup not counted") << "<i>Word</i> here." << QStringList{"1?11"};
        QTest::newRow("empty") << "" << QStringList();
    }
    void sentenceRangesAsCounted() {
        QFETCH(QString, passage);
        QFETCH(QStringList, hrefs);
        const SentenceLinks links(passage);
        QStringList got;
        for (const SentenceLinks::Range& range : links.countedRanges())
            got << SentenceLinks::href(range);
        QCOMPARE(got, hrefs);
        QCOMPARE(links.count(), hrefs.size());
    }

    void sentenceLinksKeepTheirMarkup() {
        const SentenceLinks links(QStringLiteral("<i>Word</i> here. Tail"));
        const QString html = links.html(links.countedRanges());
        // The tags inside the sentence are kept within the link although they were not counted.
        // "Tail" has no stop, hence no range, and does not appear in the output.
        QCOMPARE(html,
                 QStringLiteral(
                     "<a style=\"color:black;text-decoration:none;\" href=\"1?11\"><i>Word</i> here.</a>\n"));
        // parseHref() reverses href(), reading the start before the question mark and the end
        // after it.
        const SentenceLinks::Range range = SentenceLinks::parseHref(QStringLiteral("16?33"));
        QCOMPARE(range.start, 16);
        QCOMPARE(range.end, 33);
    }
};

// Runs without a GUI application object, so the code tested here must not create widgets.
QTEST_GUILESS_MAIN(TestAnswerText)
#include "tst_answertext.moc"
