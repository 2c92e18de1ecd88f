/*
 * Drives the report dialog through its child widgets, found by object name, and checks its status
 * label and the mails that a test SMTP server received. A test starts with a new fixture bank
 * opened through Database and a question whose id is 42; cleanup takes this down in reverse order.
 * Tests that send start a server first, hand its port to configure, then create the dialog, set
 * the question and click submit. Sending goes on while the event loop runs, so outcomes are
 * awaited with the QTRY macros instead of being read straight after the click.
 */
#include "AppConfig.h"
#include "Database.h"
#include "GreTest.h"
#include "SmtpTestServer.h"
#include "SummitDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

namespace {

// Compared byte for byte with the start of the received mail, so a change in field order, spacing
// or line ends fails the test. The first empty line after the fields ends the header; the two that
// follow it already belong to the body, ahead of the text each data row expects.
const QByteArray Header = "Subject:=?utf-8?B?R1JFIOe6oOmUmQ==?=\r\n"
                          "To: errors@corvel.test\r\n"
                          "From: reporter@corvel.test <reporter@corvel.test>\r\n"
                          "MIME-Version: 1.0\r\n"
                          "Content-Type: text/plain; charset=UTF-8\r\n"
                          "Content-Transfer-Encoding: 8bit\r\n"
                          "\r\n\r\n\r\n";

// Searches all descendants, not just direct children. The result is null when no widget has both
// this name and this type, and the callers use it unchecked, so the names here must follow the
// object names in the dialog.
template <typename T> T* child(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QLatin1String(name));
}

QString status(QWidget* dialog) {
    return child<QLabel>(dialog, "alertLbl")->text();
}

// The click is delivered before this returns, so whatever the dialog does at once, such as showing
// the sending text, can be checked on the next line.
void submit(QWidget* dialog) {
    QTest::mouseClick(child<QPushButton>(dialog, "button_summit"), Qt::LeftButton);
}

} // namespace

class TestSummitDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GreTest::initApp(); }

    // The bank is filled and closed before Database::instance() is called; that call is made for
    // its effect, and its result is not needed here.
    void init() {
        bank.reset(new FixtureBank);
        bank->close();
        Database::instance();
        question.q_id = 42;
    }

    // Database lets go before the bank it works on is destroyed. Resetting the settings keeps one
    // test's server port and password out of the next test.
    void cleanup() {
        Database::release();
        bank.reset();
        AppConfig::reset();
    }

    void formIsTheFramelessReportDialog() {
        auto* dialog = new SummitDialog;
        QCOMPARE(dialog->objectName(), QStringLiteral("SummitDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("纠错"));
        // Equal minimum and maximum sizes are what make the dialog's size fixed.
        QCOMPARE(dialog->minimumSize(), QSize(600, 420));
        QCOMPARE(dialog->maximumSize(), QSize(600, 420));
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        auto* categories = child<QComboBox>(dialog, "selComb");
        QStringList items;
        for (int i = 0; i < categories->count(); ++i)
            items << categories->itemText(i);
        // The order matters as much as the texts: mailsTheReport picks categories by index, where
        // 3 must mean 答案错误 and 4 must mean 解析错误.
        QCOMPARE(items, QStringList({"其他", "题目内容错误", "格式错误", "答案错误", "解析错误"}));
        QCOMPARE(categories->currentIndex(), 0);
        QCOMPARE(child<QPushButton>(dialog, "button_summit")->text(), QStringLiteral("提交"));
        QCOMPARE(child<QPushButton>(dialog, "button_cancel")->text(), QStringLiteral("取消"));
        QVERIFY(status(dialog).isEmpty());
        // The dialog was not shown or closed here, so WA_DeleteOnClose has no chance to act and
        // the test deletes it itself.
        delete dialog;
    }

    void closingDeletesTheDialog_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("exit") << QStringLiteral("button_exit");
        QTest::newRow("cancel") << QStringLiteral("button_cancel");
    }
    void closingDeletesTheDialog() {
        QFETCH(QString, button);
        // QPointer becomes null when the object is destroyed, which makes the deletion visible
        // without touching freed memory.
        QPointer<SummitDialog> dialog = new SummitDialog;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        // Deletion on close is deferred to the event loop, so the test has to wait for it.
        QTRY_VERIFY(dialog.isNull());
    }

    void mailsTheReport_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("versionRow");
        QTest::addColumn<QByteArray>("body");
        // A line holding a single dot ends the message in SMTP, so such lines have to be escaped
        // on the way and restored on arrival. The row also shows that each \n of the description
        // arrives as \r\n and that markup is sent as typed.
        QTest::newRow("full report")
            << 3 << QStringLiteral("student@example.test")
            << QStringLiteral("选项 C 应为正确答案\n.\n<i>markup</i> & \"quotes\"\n.also kept") << true
            << QByteArray("类型=GRE\r\n版本=" SOFTWARE_VERSION
                          "\r\n类别：答案错误\r\n题目ID：42\r\n邮箱：student@example.test\r\n"
                          "描述：选项 C 应为正确答案\r\n.\r\n<i>markup</i> & \"quotes\"\r\n.also kept\r\n");
        QTest::newRow("empty fields")
            << 0 << QString() << QString() << true
            << QByteArray("类型=GRE\r\n版本=" SOFTWARE_VERSION "\r\n类别：其他\r\n题目ID：42\r\n邮箱：\r\n"
                          "描述：\r\n");
        // The line break in the address must not start a new header field. The text after it
        // arrives below the 邮箱 line as ordinary body text, and the header still equals Header.
        QTest::newRow("address stays in the body")
            << 4 << QStringLiteral("x@example.test\r\nBcc: spy@elsewhere.test") << QStringLiteral("see above")
            << true
            << QByteArray("类型=GRE\r\n版本=" SOFTWARE_VERSION "\r\n类别：解析错误\r\n题目ID：42\r\n"
                          "邮箱：x@example.test\r\nBcc: spy@elsewhere.test\r\n描述：see above\r\n");
        // Without a stored version the line 版本= stays in the mail with nothing after it, and the
        // report is still sent.
        QTest::newRow("no version row")
            << 1 << QString() << QStringLiteral("x") << false
            << QByteArray("类型=GRE\r\n版本=\r\n类别：题目内容错误\r\n题目ID：42\r\n"
                          "邮箱：\r\n描述：x\r\n");
    }
    void mailsTheReport() {
        QFETCH(int, category);
        QFETCH(QString, email);
        QFETCH(QString, description);
        QFETCH(bool, versionRow);
        QFETCH(QByteArray, body);
        // init has already opened a bank with a version row. Database must release that one before
        // a bank without the row takes its place and is opened in turn.
        if (!versionRow) {
            Database::release();
            bank.reset(new FixtureBank);
            bank->exec(QStringLiteral("DELETE FROM SoftwareInfo"));
            bank->close();
            Database::instance();
        }
        SmtpTestServer server({});
        QVERIFY(server.isRunning());
        configure(server.port());
        auto* dialog = new SummitDialog;
        dialog->setQuestion(question);
        child<QComboBox>(dialog, "selComb")->setCurrentIndex(category);
        child<QLineEdit>(dialog, "emailTxt")->setText(email);
        child<QPlainTextEdit>(dialog, "descriptionTxt")->setPlainText(description);
        submit(dialog);
        QTRY_COMPARE(status(dialog), QStringLiteral("提交成功！"));
        // Comparing the whole list also proves that one press sent exactly one mail.
        QCOMPARE(server.messages(), QList<QByteArray>{Header + body});
        // The envelope sender is given separately from the From field in the header, so it needs
        // its own check.
        QCOMPARE(server.envelope(0).value(QStringLiteral("mail_from")).toString(),
                 QStringLiteral("reporter@corvel.test"));
        delete dialog;
    }

    void everyPressSendsAndShowsItsOwnOutcome() {
        // Held by pointer so that the test can destroy the server midway and make the third press
        // fail.
        auto server = std::make_unique<SmtpTestServer>(SmtpTestServer::Options{});
        QVERIFY(server->isRunning());
        configure(server->port());
        auto* dialog = new SummitDialog;
        dialog->setQuestion(question);
        submit(dialog);
        QTRY_COMPARE(status(dialog), QStringLiteral("提交成功！"));
        submit(dialog);
        // This cannot pass on the text left by the first press: the click replaces it with 提交中…
        // before submit returns, as sendingLeavesTheWindowWorking checks. The message count below
        // confirms that two mails arrived.
        QTRY_COMPARE(status(dialog), QStringLiteral("提交成功！"));
        QCOMPARE(server->messages().size(), 2);
        server.reset();
        submit(dialog);
        QTRY_COMPARE(status(dialog), QStringLiteral("提交失败！"));
        delete dialog;
    }

    // The two rows fail for different reasons: a wrong password where plain login is allowed, and
    // the right password where the settings forbid plain login.
    void failedReportSaysSo_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("allowPlain");
        QTest::newRow("wrong password") << QStringLiteral("wrong") << true;
        QTest::newRow("plain login not allowed") << QStringLiteral("s3cret pa55") << false;
    }
    void failedReportSaysSo() {
        QFETCH(QString, password);
        QFETCH(bool, allowPlain);
        SmtpTestServer server({});
        QVERIFY(server.isRunning());
        configure(server.port());
        // These two settings must be written after configure, which sets values that let the login
        // succeed.
        AppConfig::setValue(QStringLiteral("reportSmtpPassword"), password);
        AppConfig::setValue(QStringLiteral("reportSmtpAllowPlainAuth"), allowPlain ? "true" : "false");
        auto* dialog = new SummitDialog;
        dialog->setQuestion(question);
        submit(dialog);
        QTRY_COMPARE(status(dialog), QStringLiteral("提交失败！"));
        QVERIFY(server.messages().isEmpty());
        delete dialog;
    }

    // A server that accepts and then keeps silent: the dialog shows that it is sending while
    // the window goes on working, and tells the outcome when the wait for the greeting ends.
    void sendingLeavesTheWindowWorking_data() {
        QTest::addColumn<bool>("closeWhileSending");
        QTest::newRow("waits for the outcome") << false;
        QTest::newRow("asked to close while sending") << true;
    }
    void sendingLeavesTheWindowWorking() {
        QFETCH(bool, closeWhileSending);
        // Connections are accepted by the listening socket, but nothing is ever written to them,
        // so the client waits for a greeting that does not come.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        configure(silent.serverPort());
        QPointer<SummitDialog> dialog = new SummitDialog;
        dialog->setQuestion(question);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Counts timer events, which arrive only while the event loop runs. A send that blocked
        // the window's thread would hold the count still; more than 5 ticks at 10 ms, with the
        // sending text still shown, proves that it does not.
        int ticks = 0;
        QTimer clock;
        connect(&clock, &QTimer::timeout, [&] { ++ticks; });
        clock.start(10);
        submit(dialog);
        QCOMPARE(status(dialog), QStringLiteral("提交中…"));
        QVERIFY(!child<QPushButton>(dialog, "button_summit")->isEnabled());
        QTRY_VERIFY(silent.hasPendingConnections());
        QTRY_VERIFY(ticks > 5);
        QCOMPARE(status(dialog), QStringLiteral("提交中…"));
        if (closeWhileSending) {
            QTest::mouseClick(child<QPushButton>(dialog, "button_cancel"), Qt::LeftButton);
            // The click on cancel must leave the dialog alive, with its text unchanged.
            QVERIFY(dialog);
            QCOMPARE(status(dialog), QStringLiteral("提交中…"));
        }
        // The default five seconds of QTRY_COMPARE may be shorter than the wait for the greeting,
        // hence the explicit limit of 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(status(dialog), QStringLiteral("提交失败！"), 20000);
        QVERIFY(child<QPushButton>(dialog, "button_summit")->isEnabled());
        delete dialog;
    }

    // A report on its way is never dropped: while it is sent the dialog stays open, however
    // the student asks to close it, and tells the outcome; afterwards it closes.
    void closingWhileSendingWaitsForTheOutcome_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << QStringLiteral("button_cancel");
        QTest::newRow("exit") << QStringLiteral("button_exit");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("close") << QStringLiteral("close");
    }
    void closingWhileSendingWaitsForTheOutcome() {
        QFETCH(QString, how);
        SmtpTestServer server({});
        QVERIFY(server.isRunning());
        configure(server.port());
        QPointer<SummitDialog> dialog = new SummitDialog;
        dialog->setQuestion(question);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* exit = child<QPushButton>(dialog, "button_exit");
        // A picture of the close button while it can be used. It must differ during sending and
        // match again once the outcome is known.
        const QImage offered = exit->grab().toImage();
        submit(dialog);
        QCOMPARE(status(dialog), QStringLiteral("提交中…"));
        // The close mark looks as refused as the other buttons.
        QVERIFY(exit->grab().toImage() != offered);
        if (how == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            dialog->close();
        else
            QTest::mouseClick(dialog->findChild<QPushButton*>(how), Qt::LeftButton);
        // Handles waiting events, and the next line forces any pending deleteLater. A dialog that
        // had scheduled its own deletion would be gone by the check that follows, instead of
        // surviving it by luck.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QTRY_COMPARE(status(dialog), QStringLiteral("提交成功！"));
        QCOMPARE(server.messages().size(), 1);
        QCOMPARE(exit->grab().toImage(), offered);
        // With the outcome shown, the same button that may have been refused before closes and
        // deletes the dialog.
        QTest::mouseClick(child<QPushButton>(dialog, "button_cancel"), Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull());
    }

private:
    // Writes a complete set of settings with which a report succeeds. It has to run before the
    // dialog sends, and a test that wants a failure overrides single values afterwards.
    void configure(quint16 port) {
        AppConfig::setValue(QStringLiteral("reportSmtpHost"), QStringLiteral("127.0.0.1"));
        AppConfig::setValue(QStringLiteral("reportSmtpPort"), QString::number(port));
        AppConfig::setValue(QStringLiteral("reportSmtpUser"), QStringLiteral("reporter@corvel.test"));
        AppConfig::setValue(QStringLiteral("reportSmtpPassword"), QStringLiteral("s3cret pa55"));
        AppConfig::setValue(QStringLiteral("reportSmtpAllowPlainAuth"), QStringLiteral("true"));
        AppConfig::setValue(QStringLiteral("reportSmtpCaFile"), QString());
        AppConfig::setValue(QStringLiteral("reportRecipient"), QStringLiteral("errors@corvel.test"));
    }

    std::unique_ptr<FixtureBank> bank;
    // Shared by all tests of this object. Its id is what the expected bodies show as 题目ID：42.
    Question question;
};

// Creates a QApplication, which widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSummitDialog)
#include "tst_summitdialog.moc"
