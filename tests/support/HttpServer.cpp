#include "HttpServer.h"

#include "GreTestCore.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

HttpServer::HttpServer(const Answer& answer) : m_answer(answer) {}

HttpServer::~HttpServer() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool HttpServer::start() {
    const QString bodyPath = m_dir.filePath(QStringLiteral("body"));
    QFile body(bodyPath);
    if (!body.open(QIODevice::WriteOnly) || body.write(m_answer.body) != m_answer.body.size()) {
        m_error = QStringLiteral("cannot write the answer body");
        return false;
    }
    body.close();
    QStringList args{GreTest::sourceDir() + QStringLiteral("/tests/support/http_server.py"),
                     QStringLiteral("--status"), QString::number(m_answer.status),
                     QStringLiteral("--body-file"), bodyPath};
    if (m_answer.hang)
        args << QStringLiteral("--hang");
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("python3 did not start: ") + m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(10000);
    while (!m_port && !deadline.hasExpired()) {
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        readOutput();
    }
    if (!m_port)
        m_error = QStringLiteral("the server did not report its port");
    return m_port != 0;
}

QString HttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void HttpServer::readOutput() {
    m_pending += m_process.readAllStandardOutput();
    int end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
        if (line.startsWith(QLatin1String("PORT ")))
            m_port = line.mid(5).toInt();
        else if (line.startsWith(QLatin1String("REQUEST ")))
            m_path = line.mid(8);
        // The server writes the content type last: the request is complete.
        else if (line.startsWith(QLatin1String("CONTENT-TYPE ")))
            m_requests.append({m_path, line.mid(13)});
    }
}

QList<HttpServer::Request> HttpServer::requests() {
    readOutput();
    return m_requests;
}

bool HttpServer::waitForRequests(int count, int msecs) {
    // The client runs in this process's event loop, so the loop must go on meanwhile.
    return QTest::qWaitFor([&] { return requests().size() >= count; }, msecs);
}
