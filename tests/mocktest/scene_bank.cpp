/*
 * Fills a bank through a single FixtureBank, from a shared passage down to the answers already
 * given. A loop then adds each test, sets its resume point and replaces the text of three of its
 * questions, so the wording is the same whichever test is opened. What follows the loop refers to
 * tests by number, which ties it to the order of the scene table. Rows have to exist before they
 * are reworded, so each test is added ahead of its updates.
 */
#include "GreTest.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes the bank the mock-test screenshots start from: one test per scene, each
// stored where the scene begins. Usage: mocktest_scene_bank <bank file>
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // argc counts the program name too, so exactly one argument is accepted. Any other count exits
    // with 2 before a bank is opened.
    if (argc != 2) {
        QTextStream(stderr) << "usage: mocktest_scene_bank <bank file>\n";
        return 2;
    }
    GreTest::initApp();
    // The path is decoded with the locale's encoding, so a file name with non-ASCII letters still
    // works.
    FixtureBank bank(QString::fromLocal8Bit(argv[1]));
    // Stored once under number 1, which question 4 of each test refers to through q_passage. The
    // \n separates its two paragraphs.
    bank.addPassage(
        1,
        QStringLiteral(
            "For much of the twentieth century, historians of science treated the laboratory notebook "
            "as a private record, useful chiefly for settling disputes over priority. More recent "
            "scholarship has reversed this view. Read closely, notebooks reveal not a tidy march from "
            "hypothesis to result but a tangle of false starts, revised procedures and abandoned "
            "instruments.\nThis shift has consequences for how discoveries are credited. If the "
            "notebook shows that a result emerged from weeks of adjustment by technicians whose names "
            "appear nowhere in the published paper, then the familiar story of the solitary genius "
            "becomes harder to sustain."),
        QStringLiteral("Questions 4 to 5 are based on this passage."));
    const struct {
        const char* name;
        // These go into mock_test_last_session, mock_test_last_step and mock_test_last_second.
        // Mock Test 3, for example, resumes at session 5, step 2, with 245 seconds counted.
        int session, step, second;
    } scenes[] = {{"Mock Test 1", 0, 0, 0},   {"Mock Test 2", 4, 0, 0},   {"Mock Test 3", 5, 2, 245},
                  {"Mock Test 4", 7, 1, 380}, {"Mock Test 5", 9, 4, 600}, {"Mock Test 6", 2, 0, 610},
                  {"Mock Test 7", 12, 0, 0}};
    int id = 0;
    // Ids follow the table's order from 1, and the answers stored after the loop name tests 3, 5
    // and 6. Moving a scene would give those answers to another test.
    for (const auto& scene : scenes) {
        ++id;
        bank.addFullMockTest(id, QString::fromLatin1(scene.name));
        // The mode comes from the session: 0 gives -1, as for Mock Test 1, and the other scenes
        // get 0.
        bank.exec(QStringLiteral(
                      "UPDATE TQB_MOCK_TEST_INFO SET mock_test_last_session = ?, mock_test_last_step = ?, "
                      "mock_test_last_second = ?, mode = ? WHERE mock_test_id = ?"),
                  {scene.session, scene.step, scene.second, scene.session ? 0 : -1, id});
        bank.exec(
            QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_stem = ? WHERE q_from = ? AND q_no = 1"),
            {QStringLiteral("Because almost any fact can now be retrieved in seconds from a phone or a "
                            "computer, the ability to memorize information is far less valuable than it "
                            "once was.\nWrite a response in which you say how far you agree or disagree "
                            "with the claim above and give the reasons for your position."),
             id});
        // The values bind by position: stem, tips, five options, then the test id for q_from.
        bank.exec(
            QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_stem = ?, q_passage = 1, q_tips = ?, "
                           "q_option_a = ?, q_option_b = ?, q_option_c = ?, q_option_d = ?, q_option_e = ? "
                           "WHERE q_from = ? AND q_no = 4"),
            {QStringLiteral("The passage suggests that the older view of laboratory notebooks"),
             QStringLiteral("Consider each of the choices separately and select all that apply."),
             QStringLiteral("overlooked what notebooks show about how results are reached"),
             QStringLiteral("overstated the importance of disputes over priority"),
             QStringLiteral("credited technicians too generously"),
             QStringLiteral("relied on notebooks that were later lost"),
             QStringLiteral("was shared by the scientists who kept them"), id});
        // The figures work out: 7 × 1.35 + 4 × 2.60 = 9.45 + 10.40 = 19.85, which leaves $0.15,
        // option A.
        bank.exec(
            QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_type = 'M1', q_stem = ?, q_option_a = ?, "
                           "q_option_b = ?, q_option_c = ?, q_option_d = ?, q_option_e = ? "
                           "WHERE q_from = ? AND q_no = 15"),
            {QStringLiteral("A store sells pens at $1.35 each and notebooks at $2.60 each. Maria buys 7 "
                            "pens and 4 notebooks and pays with a $20 bill. How much change does she get?"),
             QStringLiteral("$0.15"), QStringLiteral("$0.25"), QStringLiteral("$0.65"),
             QStringLiteral("$1.15"), QStringLiteral("$1.55"), id});
    }
    // One row, not tied to a test id, so it is set once outside the loop. $1 and $2 are stored as
    // they stand.
    bank.exec(QStringLiteral("UPDATE TQB_TIPS_INFO SET tips_text = ? WHERE tips_id = 4"),
              {QStringLiteral(
                  "<h2>Verbal Reasoning</h2><p>This section has $1 questions. You will have $2 minutes "
                  "to complete it.</p><p>Some questions are based on a reading passage; others ask you "
                  "to complete a sentence or a short text. Click <b>Next</b> to move on, <b>Back</b> to "
                  "return to a question, and <b>Review</b> to see the status of every question in the "
                  "section.</p><p>Click <b>Continue</b> to begin the section.</p>")});
    // Some work already done where the scenes resume.
    bank.exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = 'A;B' WHERE q_from = 3 AND q_no = 2"));
    bank.exec(QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = 'A' WHERE q_from = 3 AND q_no = 4"));
    // Questions 27 and 29 are not touched, so the answers given are not consecutive.
    bank.exec(QStringLiteral(
        "UPDATE TQB_QUESTION_INFO SET q_y_ans = 'C' WHERE q_from = 5 AND q_no IN (26, 28, 30)"));
    // The essay is kept in the answer column of question 1 as HTML paragraphs, with an empty one
    // as the blank line between the two.
    bank.exec(
        QStringLiteral("UPDATE TQB_QUESTION_INFO SET q_y_ans = ? WHERE q_from = 6 AND q_no = 1"),
        {QStringLiteral("<p>It is tempting to agree that memorization has become obsolete. A student who "
                        "once had to learn the dates of a revolution can now find them in seconds.</p><p></p>"
                        "<p>Yet the claim confuses the storage of information with the use of it.</p>")});
    bank.close();
    return 0;
}
