/*
 * Tests the mail client on three levels: the text of a composed message, whole deliveries to a
 * real server process, and dialogues with a scripted server that plays back given replies.
 * Deliveries usually pass through sendWith(), which returns the result and, on request, the
 * server's last reply. goodReplies() and commands() describe the two sides of one successful
 * dialogue. The failure rows change or cut the replies at one step, and transcriptUpTo() tells
 * what the client may have written by then. The certificates are made once, before the first test.
 */
#include "AppConfig.h"
#include "GreTestCore.h"
#include "ScriptedSmtpServer.h"
#include "Smtp.h"
#include "SmtpSession.h"
#include "SmtpTestServer.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {

// User and Password equal the defaults of SmtpTestServer::Options, so a server started with
// default options accepts them.
const QString User = QStringLiteral("reporter@corvel.test");
const QString Password = QStringLiteral("s3cret pa55");
const QString Recipient = QStringLiteral("maker@corvel.test");
const QString Subject = QStringLiteral("GRE 纠错");

// The exact start of each message. Of the three line breaks at the end, the first closes the
// header block and the other two are blank lines at the top of the body.
const QByteArray Header = "Subject:=?utf-8?B?R1JFIOe6oOmUmQ==?=\r\n"
                          "To: maker@corvel.test\r\n"
                          "From: reporter@corvel.test <reporter@corvel.test>\r\n"
                          "MIME-Version: 1.0\r\n"
                          "Content-Type: text/plain; charset=UTF-8\r\n"
                          "Content-Transfer-Encoding: 8bit\r\n"
                          "\r\n\r\n\r\n";

// A body with everything that must arrive unchanged: Chinese, markup, dot lines.
const QString Body = QStringLiteral("类型=GRE\n描述：<b>答案</b> & \"引号\"\n.\n.\n.hidden line\nlast");
// A line with a single dot ends an SMTP message, so each line that starts with a dot is sent with
// one more: ".hidden line" travels as "..hidden line".
const QByteArray BodyOnTheWire =
    "类型=GRE\r\n描述：<b>答案</b> & \"引号\"\r\n..\r\n..\r\n..hidden line\r\nlast";
// The server has removed the added dots again. The line break at the end is the one sent before
// the closing dot, which counts as part of the message.
const QByteArray BodyReceived =
    "类型=GRE\r\n描述：<b>答案</b> & \"引号\"\r\n.\r\n.\r\n.hidden line\r\nlast\r\n";

// Plain login is allowed unless the caller says otherwise, since several servers here offer no
// TLS.
SmtpAccount account(quint16 port, bool allowPlain = true) {
    SmtpAccount a;
    a.host = QStringLiteral("127.0.0.1");
    a.port = port;
    a.user = User;
    a.password = Password;
    a.allowPlainAuth = allowPlain;
    return a;
}

// Sends Body through the client the error report uses.
SmtpResult sendWith(const SmtpAccount& a, SmtpSession::Reply* reply = nullptr) {
    Smtp smtp(a);
    // PutSendLine() runs only after a successful Send(). If Send() fails, result() still holds its
    // reason, which is what the caller gets.
    if (smtp.Send(Recipient, Subject, Body))
        smtp.PutSendLine();
    if (reply)
        *reply = smtp.lastReply();
    return smtp.result();
}

quint16 unusedPort() {
    // Without a port number the system picks a free one. The probe stops listening when the
    // function returns, so a connection to that port finds no server.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The replies of a good server, one per step: greeting, EHLO, AUTH LOGIN, user,
// password, MAIL, RCPT, DATA, the message, QUIT.
QByteArrayList goodReplies() {
    // The test rows address these replies by index, the greeting being 0: index 4 answers the
    // password and index 8 the message itself. An added or removed entry shifts every row.
    return {"220 mail.corvel.test ESMTP\r\n",
            "250-mail.corvel.test\r\n250 AUTH LOGIN\r\n",
            "334 VXNlcm5hbWU6\r\n",
            "334 UGFzc3dvcmQ6\r\n",
            "235 2.7.0 Authentication successful\r\n",
            "250 2.1.0 OK\r\n",
            "250 2.1.5 OK\r\n",
            "354 End data with <CR><LF>.<CR><LF>\r\n",
            "250 2.0.0 Queued\r\n",
            "221 Bye\r\n"};
}

// What the client writes before each of those replies but the greeting.
QByteArrayList commands() {
    // The greeting comes unasked, so the command at index i is answered by the reply at index i +
    // 1: DATA is command 6 and its 354 is reply 7. AUTH LOGIN wants user name and password in
    // Base64.
    return {"ehlo localhost\r\n",
            "AUTH LOGIN\r\n",
            "cmVwb3J0ZXJAY29ydmVsLnRlc3Q=\r\n",
            "czNjcmV0IHBhNTU=\r\n",
            "MAIL FROM: reporter@corvel.test\r\n",
            "RCPT TO: maker@corvel.test\r\n",
            "DATA\r\n",
            Header + BodyOnTheWire + "\r\n.\r\n",
            "QUIT\r\n"};
}

// The commands up to the one answered by reply `step`, then QUIT.
QByteArray transcriptUpTo(int step) {
    // For step 2, the reply to AUTH LOGIN, this gives the EHLO and AUTH lines and then QUIT. For
    // step 0 it is QUIT alone, as nothing is written before the greeting.
    QByteArray out;
    for (int i = 0; i < step; ++i)
        out += commands().at(i);
    return out + "QUIT\r\n";
}

} // namespace

// Needed to put the enum into test data columns and to read it from the arguments of a recorded
// signal.
Q_DECLARE_METATYPE(SmtpResult)

class TestSmtp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        GreTest::initStorage();
        // A failure in this function stops the whole run, so the TLS tests never start without SSL
        // support or certificates.
        QVERIFY(QSslSocket::supportsSsl());
        QVERIFY(certDir.isValid());
        trusted = SmtpTestServer::makeCertificate(certDir.path(), QStringLiteral("trusted"),
                                                  QStringLiteral("127.0.0.1"));
        // Issued for a different host, so it must be refused even by a client that trusts it.
        otherName = SmtpTestServer::makeCertificate(certDir.path(), QStringLiteral("other"),
                                                    QStringLiteral("mail.elsewhere.test"));
        QVERIFY(!trusted.isEmpty() && !otherName.isEmpty());
    }

    // Settings written by one test must not reach the next.
    void cleanup() { AppConfig::reset(); }

    void composesPlainTextMessage_data() {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("lines") << Recipient << "a\nb" << Header + "a\r\nb";
        QTest::newRow("dot line") << Recipient << ".\nend" << Header + "..\r\nend";
        QTest::newRow("dot then text") << Recipient << ".hidden" << Header + "..hidden";
        // The last line is doubled too, although no line break follows it.
        QTest::newRow("two dot lines") << Recipient << ".\n." << Header + "..\r\n..";
        QTest::newRow("dots inside lines") << Recipient << "a.b\n a." << Header + "a.b\r\n a.";
        QTest::newRow("crlf stays single") << Recipient << "a\r\nb" << Header + "a\r\nb";
        // A carriage return on its own counts as a line break and is completed to CR LF.
        QTest::newRow("lone cr") << Recipient << "a\rb" << Header + "a\r\nb";
        QTest::newRow("trailing line feed") << Recipient << "a\n" << Header + "a\r\n";
        // The explicit length 3 keeps the NUL in the text; without it the string would end after
        // "a".
        QTest::newRow("nul dropped") << Recipient << QString::fromUtf8("a\0b", 3) << Header + "ab";
        QTest::newRow("markup as text")
            << Recipient << "<script>x</script>&amp;" << Header + "<script>x</script>&amp;";
        // SMTP allows 998 octets in a line besides its line break, so 1000 letters are sent as 998
        // and 2.
        QTest::newRow("long line") << Recipient << QString(1000, QLatin1Char('x'))
                                   << Header + QByteArray(998, 'x') + "\r\n" + QByteArray(2, 'x');
        // The first line is exactly full, so the dot starts a new line and must be doubled.
        // Doubling has to take the added line breaks into account, not just those in the text.
        QTest::newRow("long line broken before a dot")
            << Recipient << QString(998, QLatin1Char('a')) + QStringLiteral(".b")
            << Header + QByteArray(998, 'a') + "\r\n..b";
        // 332 characters of three octets fit 998 octets; the next one would be cut.
        QTest::newRow("long chinese line")
            << Recipient << QString(400, QChar(0x7EA0))
            << Header + QString(332, QChar(0x7EA0)).toUtf8() + "\r\n" + QString(68, QChar(0x7EA0)).toUtf8();
        // The line break is removed from the address, so the rest stays part of the To line and
        // does not become a header of its own.
        QByteArray injected = Header;
        injected.replace("To: maker@corvel.test", "To: maker@corvel.testBcc: spy@elsewhere.test");
        QTest::newRow("no header from a line break")
            << Recipient + QStringLiteral("\r\nBcc: spy@elsewhere.test") << "x" << injected + "x";
    }
    void composesPlainTextMessage() {
        QFETCH(QString, to);
        QFETCH(QString, body);
        QFETCH(QByteArray, expected);
        QCOMPARE(SmtpSession::composeMessage(User, to, Subject, body), expected);
    }

    void sendsOverStartTls() {
        SmtpTestServer::Options options;
        options.certificate = trusted;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        // Plain login is not allowed, so this can succeed only if TLS is up before the login.
        SmtpAccount a = account(server.port(), false);
        // The certificate is self-signed and therefore serves as its own CA.
        a.caFile = trusted;
        QCOMPARE(sendWith(a), SmtpResult::Sent);
        QCOMPARE(server.messages(), QList<QByteArray>{Header + BodyReceived});
        QCOMPARE(server.envelope(0).value(QStringLiteral("mail_from")).toString(), User);
        QCOMPARE(server.envelope(0).value(QStringLiteral("rcpt_tos")).toArray().first().toString(),
                 Recipient);
        QVERIFY(server.envelope(0).value(QStringLiteral("tls")).toBool());
        // The server's own record that encryption was on when the login came.
        QCOMPARE(server.logins(), QStringList{QStringLiteral("LOGIN tls=True ok")});
    }

    void sendsOverPlainConnectionWhenAllowed() {
        // Without a certificate the server offers no STARTTLS.
        SmtpTestServer server({});
        QVERIFY(server.isRunning());
        QCOMPARE(sendWith(account(server.port(), true)), SmtpResult::Sent);
        QCOMPARE(server.messages(), QList<QByteArray>{Header + BodyReceived});
        QCOMPARE(server.logins(), QStringList{QStringLiteral("LOGIN tls=False ok")});
    }

    void keepsCredentialsOffPlainConnection() {
        SmtpTestServer server({});
        QVERIFY(server.isRunning());
        QCOMPARE(sendWith(account(server.port(), false)), SmtpResult::PlainAuthRefused);
        // An empty list means that the client gave up before it tried to log in, not that the
        // login failed.
        QVERIFY(server.logins().isEmpty());
        QVERIFY(server.messages().isEmpty());
    }

    void refusesServerCertificate_data() {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("caFile");
        // The rows differ in what is wrong: nothing vouches for the certificate, the certificate
        // is trusted but names another host, or the CA file does not exist.
        QTest::newRow("not trusted") << trusted << QString();
        QTest::newRow("made for another name") << otherName << otherName;
        QTest::newRow("trust file missing") << trusted << certDir.filePath(QStringLiteral("missing.pem"));
    }
    void refusesServerCertificate() {
        QFETCH(QString, certificate);
        QFETCH(QString, caFile);
        SmtpTestServer::Options options;
        options.certificate = certificate;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        // Plain login is allowed here, so the empty login list below shows that a TLS failure does
        // not lead to a login without encryption.
        SmtpAccount a = account(server.port(), true);
        a.caFile = caFile;
        QCOMPARE(sendWith(a), SmtpResult::TlsFailed);
        QVERIFY(server.logins().isEmpty());
        QVERIFY(server.messages().isEmpty());
    }

    void realServerRefusals_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("rejectRecipient");
        QTest::addColumn<bool>("rejectMessage");
        QTest::addColumn<SmtpResult>("result");
        QTest::addColumn<int>("code");
        // Each row makes the server refuse at a different step. The result names that step and the
        // code is the number the server answered with.
        QTest::newRow("wrong password")
            << QStringLiteral("wrong") << QString() << false << SmtpResult::PasswordRejected << 535;
        QTest::newRow("recipient rejected")
            << Password << Recipient << false << SmtpResult::RecipientRejected << 550;
        QTest::newRow("message rejected")
            << Password << QString() << true << SmtpResult::MessageRejected << 554;
    }
    void realServerRefusals() {
        QFETCH(QString, password);
        QFETCH(QString, rejectRecipient);
        QFETCH(bool, rejectMessage);
        QFETCH(SmtpResult, result);
        QFETCH(int, code);
        SmtpTestServer::Options options;
        options.certificate = trusted;
        options.rejectRecipient = rejectRecipient;
        options.rejectMessage = rejectMessage;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        SmtpAccount a = account(server.port(), false);
        a.caFile = trusted;
        a.password = password;
        SmtpSession::Reply reply;
        QCOMPARE(sendWith(a, &reply), result);
        QCOMPARE(reply.code, code);
        // No refusal may leave an accepted message behind.
        QVERIFY(server.messages().isEmpty());
    }

    void longLinesReachRealServer() {
        SmtpTestServer server({});
        QVERIFY(server.isRunning());
        // 700 characters of three octets and ".end" make 2104 octets, more than two full lines.
        const QString line = QString(700, QChar(0x9519)) + QStringLiteral(".end");
        Smtp smtp(account(server.port()));
        QVERIFY(smtp.Send(Recipient, Subject, line));
        QVERIFY(smtp.PutSendLine());
        // If nothing arrived, value(0) gives an empty array and the next check fails, where at(0)
        // would be out of range.
        const QByteArray received = server.messages().value(0);
        QVERIFY(received.startsWith(Header));
        QByteArray text = received.mid(Header.size());
        // Splitting at the line feed leaves the carriage return on each part, hence 998 + 1 = 999.
        for (const QByteArray& part : text.split('\n'))
            QVERIFY(part.size() <= 999);
        // Joins the parts again and also drops the line break at the end of the message. A
        // character cut in two, or a dot left doubled, would show in the comparison.
        text.replace("\r\n", "");
        QCOMPARE(QString::fromUtf8(text), line);
    }

    void configurationReachesTheClient_data() {
        QTest::addColumn<bool>("tls");
        QTest::newRow("starttls with extra CA") << true;
        QTest::newRow("plain login allowed") << false;
    }
    void configurationReachesTheClient() {
        QFETCH(bool, tls);
        SmtpTestServer::Options options;
        if (tls)
            options.certificate = trusted;
        SmtpTestServer server(options);
        QVERIFY(server.isRunning());
        // The settings are written before the client is built, because the constructor used below
        // takes neither port nor TLS options.
        AppConfig::setValue(QStringLiteral("reportSmtpPort"), QString::number(server.port()));
        // Plain login is switched off in the TLS row, so that row passes only if the CA file
        // setting arrives as well.
        AppConfig::setValue(QStringLiteral("reportSmtpAllowPlainAuth"),
                            tls ? QStringLiteral("false") : QStringLiteral("true"));
        AppConfig::setValue(QStringLiteral("reportSmtpCaFile"), tls ? trusted : QString());
        Smtp smtp(QStringLiteral("127.0.0.1"), User, Password);
        QVERIFY(smtp.Send(Recipient, Subject, Body));
        QVERIFY(smtp.PutSendLine());
        QCOMPARE(server.messages().size(), 1);
    }

    void noServer() {
        Smtp smtp(account(unusedPort()));
        // Connecting is part of Send(), so the failure shows here already.
        QVERIFY(!smtp.Send(Recipient, Subject, Body));
        QCOMPARE(smtp.result(), SmtpResult::NotConnected);
        // Calling it after a failed Send() must report failure as well.
        QVERIFY(!smtp.PutSendLine());
    }

    void emptyHostIsLocalhost() {
        ScriptedSmtpServer server(goodReplies());
        SmtpAccount a = account(server.port());
        a.host.clear();
        QCOMPARE(sendWith(a), SmtpResult::Sent);
    }

    void scriptedDialogue_data() {
        QTest::addColumn<QByteArrayList>("replies");
        QTest::addColumn<bool>("allowPlain");
        QTest::addColumn<SmtpResult>("result");
        QTest::addColumn<int>("code");
        // Exactly what the client must have written; empty: only `forbidden` is checked.
        QTest::addColumn<QByteArray>("transcript");
        // For rows where the exact bytes may vary: this text must not occur in what the client
        // wrote.
        QTest::addColumn<QByteArray>("forbidden");

        QByteArray all;
        for (const QByteArray& c : commands())
            all += c;
        // The code remains the 250 that accepted the message and is not replaced by the 221 that
        // answers QUIT.
        QTest::newRow("whole dialogue")
            << goodReplies() << true << SmtpResult::Sent << 250 << all << QByteArray();

        QByteArrayList pieces = goodReplies();
        // The bars cut the reply into pieces, here even inside a line. The client has to collect
        // lines until one has a blank instead of a hyphen after the code.
        pieces[0] = "220-mail.corvel.test| ESMTP\r\n220-second line\r\n|220 ready\r\n";
        pieces[1] = "250-mail.corvel.test\r\n|250-SIZE 1000000\r\n|250 AUTH LOGIN\r\n";
        QTest::newRow("multi-line replies in pieces")
            << pieces << true << SmtpResult::Sent << 250 << all << QByteArray();
        QByteArrayList bare = goodReplies();
        // A reply may consist of the code alone, with no blank behind it.
        bare[5] = "250\r\n";
        QTest::newRow("code without text") << bare << true << SmtpResult::Sent << 250 << all << QByteArray();
        QByteArrayList forwarding = goodReplies();
        // 251 accepts the recipient just as 250 does.
        forwarding[6] = "251 2.1.5 User not local; will forward\r\n";
        QTest::newRow("recipient will be forwarded")
            << forwarding << true << SmtpResult::Sent << 250 << all << QByteArray();
        QByteArrayList badQuit = goodReplies();
        // The message was accepted before QUIT, so a bad answer to QUIT changes neither the result
        // nor the code.
        badQuit[9] = "500 what\r\n";
        QTest::newRow("farewell refused after acceptance")
            << badQuit << true << SmtpResult::Sent << 250 << all << QByteArray();

        // One faulty reply: the step at which it is given, and the result and code the client must
        // then report. Code 0 means that no valid reply was read.
        struct Odd {
            const char* name;
            int step;
            QByteArray reply;
            SmtpResult result;
            int code;
        };
        // The code at the start of the line decides, never the text: "535 not 235" is a refusal
        // and "550 not ok" too. A reply whose lines carry different codes is not valid and gives
        // 0. A success code out of turn is refused as well, such as 235 where a 334 challenge is
        // due.
        const Odd odd[] = {
            {"greeting refused", 0, "554 No service here\r\n", SmtpResult::GreetingRejected, 554},
            {"greeting codes differ", 0, "220-hello\r\n554 but no\r\n", SmtpResult::GreetingRejected, 0},
            {"greeting not a reply", 0, "hello there\r\n", SmtpResult::GreetingRejected, 0},
            {"greeting four digits", 0, "2200 ready\r\n", SmtpResult::GreetingRejected, 0},
            {"ehlo refused", 1, "502 5.5.1 Not implemented\r\n", SmtpResult::EhloRejected, 502},
            {"auth refused", 2, "504 5.5.4 Unrecognized\r\n", SmtpResult::AuthRejected, 504},
            {"auth skips challenge", 2, "235 fine\r\n", SmtpResult::AuthRejected, 235},
            {"user refused", 3, "535 5.7.8 No\r\n", SmtpResult::UserRejected, 535},
            {"password refused naming 235", 4, "535 not 235\r\n", SmtpResult::PasswordRejected, 535},
            {"password asked again", 4, "334 UGFzc3dvcmQ6\r\n", SmtpResult::PasswordRejected, 334},
            {"sender refused", 5, "550 5.7.1 Sender denied\r\n", SmtpResult::SenderRejected, 550},
            {"recipient refused", 6, "553 5.1.3 Bad address\r\n", SmtpResult::RecipientRejected, 553},
            {"data without go-ahead", 7, "250 ok\r\n", SmtpResult::DataRejected, 250},
            {"data refused", 7, "451 4.3.0 Local error\r\n", SmtpResult::DataRejected, 451},
            {"message refused saying ok", 8, "550 not ok\r\n", SmtpResult::MessageRejected, 550},
            {"message deferred", 8, "450 4.2.0 Try later\r\n", SmtpResult::MessageRejected, 450},
        };
        for (const Odd& row : odd) {
            QByteArrayList replies = goodReplies();
            // The replies after this step stay good, so a client that carried on regardless would
            // be answered, and its extra commands would show in the transcript.
            replies[row.step] = row.reply;
            QTest::newRow(row.name) << replies << true << row.result << row.code << transcriptUpTo(row.step)
                                    << QByteArray();
        }

        // In these rows the reply never comes or never ends, so the client has to give up by its
        // own timeout.
        const Odd silent[] = {
            {"silent greeting", 0, "", SmtpResult::GreetingRejected, 0},
            {"unfinished greeting", 0, "220-hello\r\n", SmtpResult::GreetingRejected, 0},
            {"silent after ehlo", 1, "", SmtpResult::EhloRejected, 0},
            {"silent after password", 4, "", SmtpResult::PasswordRejected, 0},
            {"silent after message", 8, "", SmtpResult::MessageRejected, 0},
        };
        for (const Odd& row : silent) {
            // Keeps the replies before the step: for step 4 these are replies 0 to 3, and the
            // silent one follows them.
            QByteArrayList replies = goodReplies().mid(0, row.step);
            replies << row.reply;
            QTest::newRow(row.name) << replies << true << row.result << row.code << transcriptUpTo(row.step)
                                    << QByteArray();
        }
        // Five replies lead up to the accepted login; the connection then closes where MAIL should
        // be answered. The transcript is left open and only RCPT is ruled out.
        QByteArrayList closing = goodReplies().mid(0, 5);
        closing << "<close>";
        QTest::newRow("server hangs up")
            << closing << true << SmtpResult::SenderRejected << 0 << QByteArray() << QByteArray("RCPT");
        // The client must stop waiting for a greeting that does not finish, and it must not write
        // ehlo before the greeting is complete.
        QTest::newRow("greeting never ends")
            << QByteArrayList{"<drip>"} << true << SmtpResult::GreetingRejected << 0 << QByteArray()
            << QByteArray("ehlo");

        QByteArrayList noTls = goodReplies();
        noTls[1] = "250-mail.corvel.test\r\n250 AUTH LOGIN\r\n";
        // The client stops after the EHLO reply, so 250 is the last code although the result is a
        // refusal, and the transcript holds only ehlo and QUIT.
        QTest::newRow("no tls, plain not allowed")
            << noTls << false << SmtpResult::PlainAuthRefused << 250 << transcriptUpTo(1) << QByteArray();
        // The keyword is in lower case and must be recognised all the same.
        const QByteArray offersTls = "250-mail.corvel.test\r\n250-starttls\r\n250 AUTH LOGIN\r\n";
        // Plain login is allowed in this row, yet once STARTTLS was offered and refused the client
        // must quit without logging in.
        QTest::newRow("starttls refused")
            << QByteArrayList{goodReplies().at(0), offersTls, "454 4.7.0 TLS not available\r\n",
                              "221 Bye\r\n"}
            << true << SmtpResult::StartTlsRejected << 454
            << QByteArray("ehlo localhost\r\nSTARTTLS\r\nQUIT\r\n") << QByteArray();
        // The extra line arrives before encryption starts and must not be taken for a reply given
        // under TLS. The client drops the connection without a QUIT.
        QTest::newRow("bytes after tls go-ahead")
            << QByteArrayList{goodReplies().at(0), offersTls, "220 Go ahead\r\n250 injected\r\n"} << true
            << SmtpResult::TlsFailed << 220 << QByteArray("ehlo localhost\r\nSTARTTLS\r\n") << QByteArray();
        // The server never answers the handshake. The client's handshake bytes differ from run to
        // run, so only the absence of AUTH is checked.
        QTest::newRow("server speaks no tls")
            << QByteArrayList{goodReplies().at(0), offersTls, "220 Go ahead\r\n"} << true
            << SmtpResult::TlsFailed << 220 << QByteArray() << QByteArray("AUTH");
    }
    void scriptedDialogue() {
        QFETCH(QByteArrayList, replies);
        QFETCH(bool, allowPlain);
        QFETCH(SmtpResult, result);
        QFETCH(int, code);
        QFETCH(QByteArray, transcript);
        QFETCH(QByteArray, forbidden);
        ScriptedSmtpServer server(replies);
        SmtpAccount a = account(server.port(), allowPlain);
        // Short, because the silent rows wait for it to run out.
        a.timeoutMs = 1000;
        SmtpSession::Reply reply;
        QCOMPARE(sendWith(a, &reply), result);
        QCOMPARE(reply.code, code);
        // The client has let the connection go, so the server's thread ends.
        QVERIFY(server.wait(10000));
        // Read only now that the server's thread has ended, so the record is complete.
        if (!transcript.isEmpty())
            QCOMPARE(server.received(), transcript);
        if (!forbidden.isEmpty())
            QVERIFY2(!server.received().contains(forbidden), server.received().constData());
    }

    void refusesAddressesThatWouldBreakCommands_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("recipient");
        // With such an address the RCPT line would turn into two commands.
        QTest::newRow("recipient with line break")
            << User << Recipient + QStringLiteral("\r\nRCPT TO: spy@elsewhere.test");
        QTest::newRow("sender with line break") << User + QStringLiteral("\nRSET") << Recipient;
        QTest::newRow("no recipient") << User << QString();
    }
    void refusesAddressesThatWouldBreakCommands() {
        QFETCH(QString, user);
        QFETCH(QString, recipient);
        ScriptedSmtpServer server(goodReplies());
        SmtpAccount a = account(server.port());
        a.user = user;
        Smtp smtp(a);
        // Send() still succeeds, because the addresses are checked only in PutSendLine().
        QVERIFY(smtp.Send(recipient, Subject, Body));
        QVERIFY(!smtp.PutSendLine());
        QCOMPARE(smtp.result(), SmtpResult::InvalidAddress);
        QVERIFY(server.wait(10000));
        // Not even ehlo was written: the check comes before the dialogue starts.
        QCOMPARE(server.received(), QByteArray("QUIT\r\n"));
    }

    // The server answers from this thread's event loop, a while after each command: the
    // mail goes out only if the client keeps the loop running while it waits.
    void theEventLoopRunsWhileTheServerIsSlow_data() {
        QTest::addColumn<bool>("async");
        QTest::newRow("waiting caller") << false;
        QTest::newRow("asynchronous") << true;
    }
    void theEventLoopRunsWhileTheServerIsSlow() {
        QFETCH(bool, async);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QByteArrayList replies = goodReplies();
        // Set when the client connects; the socket belongs to the server object, so nothing here
        // deletes it.
        QTcpSocket* peer = nullptr;
        QByteArray received, pending;
        int next = 0;
        bool inData = false;
        auto answerLater = [&] {
            // The reply is picked when the timer is set, not when it fires, so replies keep their
            // order. Past the end of the list value() gives an empty reply.
            QTimer::singleShot(100, &server, [&, reply = replies.value(next++)] {
                if (peer)
                    peer->write(reply);
            });
        };
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            peer = server.nextPendingConnection();
            // The greeting, due without any command.
            answerLater();
            connect(peer, &QTcpSocket::readyRead, &server, [&] {
                const QByteArray bytes = peer->readAll();
                received += bytes;
                pending += bytes;
                // One read may bring several commands or only part of one, so complete ones are
                // taken off in a loop and the rest waits in pending.
                for (;;) {
                    // After DATA the whole message counts as one unit that ends with the lone dot,
                    // so its lines are not answered one by one.
                    const QByteArray end = inData ? QByteArray("\r\n.\r\n") : QByteArray("\r\n");
                    const int at = pending.indexOf(end);
                    if (at < 0)
                        break;
                    const QByteArray line = pending.left(at);
                    pending.remove(0, at + end.size());
                    // On after the DATA command and off again after the message, whatever the
                    // message says.
                    inData = !inData && line == "DATA";
                    answerLater();
                }
            });
        });
        const SmtpAccount a = account(server.serverPort());
        if (async) {
            Smtp smtp(a);
            QSignalSpy done(&smtp, &Smtp::finished);
            smtp.sendAsync(Recipient, Subject, Body);
            // sendAsync() must return before the mail is out; the signal can come only once the
            // event loop runs.
            QVERIFY(done.isEmpty());
            QVERIFY(done.wait(30000));
            QCOMPARE(done.first().first().value<SmtpResult>(), SmtpResult::Sent);
        } else {
            QCOMPARE(sendWith(a), SmtpResult::Sent);
        }
        // Ten replies were called for: the greeting and one for each of nine commands, QUIT
        // included.
        QCOMPARE(next, replies.size());
        QVERIFY(received.contains(Header + BodyOnTheWire + "\r\n.\r\n"));
    }

private:
    // Lives as long as the test object, since the certificate paths below point into it.
    QTemporaryDir certDir;
    QString trusted;
    QString otherName;
};

// Sockets, timers and the server process need an event loop but no windows, so a core application
// is enough.
QTEST_GUILESS_MAIN(TestSmtp)
#include "tst_smtp.moc"
