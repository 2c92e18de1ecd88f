/*
 * Runs a Python HTTP server as a child process and follows it through the lines it prints. start()
 * writes the answer body to a file, launches the script and waits for its port, which baseUrl()
 * then needs. Later output becomes a list of requests, parsed by readOutput() whenever requests()
 * is called, also while waitForRequests() polls.
 */
#include "HttpServer.h"

#include "GreTestCore.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

HttpServer::HttpServer(const Answer& answer) : fixedAnswer(answer) {}

HttpServer::~HttpServer() {
    if (process.state() != QProcess::NotRunning) {
        process.closeWriteChannel();
        process.kill();
        process.waitForFinished(5000);
    }
}

bool HttpServer::start() {
    const QString bodyPath = dir.filePath(QStringLiteral("body"));
    QFile body(bodyPath);
    if (!body.open(QIODevice::WriteOnly) || body.write(fixedAnswer.body) != fixedAnswer.body.size()) {
        errorText = QStringLiteral("cannot write the answer body");
        return false;
    }
    // Closing flushes the body to disk before the server process can read it.
    body.close();
    QStringList args{GreTest::sourceDir() + QStringLiteral("/tests/support/http_server.py"),
                     QStringLiteral("--status"), QString::number(fixedAnswer.status),
                     QStringLiteral("--body-file"), bodyPath};
    if (fixedAnswer.hang)
        args << QStringLiteral("--hang");
    if (fixedAnswer.trickleSeconds > 0)
        args << QStringLiteral("--trickle") << QString::number(fixedAnswer.trickleSeconds);
    // The server's errors go straight to the test's own error output, which keeps standard output
    // for the lines parsed here.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!process.waitForStarted(10000)) {
        errorText = QStringLiteral("python3 did not start: ") + process.errorString();
        return false;
    }
    // One limit of ten seconds covers the whole loop, however many pieces the output comes in.
    const QDeadlineTimer deadline(10000);
    while (!port && !deadline.hasExpired()) {
        if (!process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        readOutput();
    }
    if (!port)
        errorText = QStringLiteral("the server did not report its port");
    return port != 0;
}

QString HttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// Output can arrive cut anywhere, so only complete lines are taken and the rest waits in pending.
// "REQUEST /a" stores the path, and the following "CONTENT-TYPE x" appends the pair {"/a", "x"}.
void HttpServer::readOutput() {
    pending += process.readAllStandardOutput();
    int end;
    while ((end = pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(pending.left(end));
        pending.remove(0, end + 1);
        if (line.startsWith(QLatin1String("PORT ")))
            port = line.mid(5).toInt();
        else if (line.startsWith(QLatin1String("REQUEST ")))
            path = line.mid(8);
        // The server writes the content type last: the request is complete.
        else if (line.startsWith(QLatin1String("CONTENT-TYPE ")))
            requestList.append({path, line.mid(13)});
    }
}

QList<HttpServer::Request> HttpServer::requests() {
    // Picks up what the server has printed since the last call, so the list is current.
    readOutput();
    return requestList;
}

bool HttpServer::waitForRequests(int count, int msecs) {
    // The client runs in this process's event loop, so the loop must go on meanwhile.
    return QTest::qWaitFor([&] { return requests().size() >= count; }, msecs);
}
