/*
 * Plays a mail server for one client from a list of prepared replies, in a thread of its own. The
 * constructor starts the thread, port() blocks until it listens, and run() sends one reply per
 * command while collecting all input under the mutex. The destructor waits for the thread, so the
 * client should have closed by then.
 */
#include "ScriptedSmtpServer.h"

#include <QTcpServer>
#include <QTcpSocket>

// Long enough for any client wait of a test; the thread ends when its client does.
static const int ServerWait = 20000;

ScriptedSmtpServer::ScriptedSmtpServer(QByteArrayList replies) : script(std::move(replies)) {
    start();
}

ScriptedSmtpServer::~ScriptedSmtpServer() {
    wait();
}

quint16 ScriptedSmtpServer::port() {
    // Taken and given back at once, so that later calls to port() pass as well.
    listening.acquire();
    listening.release();
    return listenPort;
}

QByteArray ScriptedSmtpServer::received() const {
    QMutexLocker lock(&mutex);
    return receivedData;
}

void ScriptedSmtpServer::run() {
    // Server and socket are created inside run() because Qt sockets must be used in the thread
    // they belong to.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    listenPort = server.serverPort();
    listening.release();
    if (!server.waitForNewConnection(ServerWait))
        return;
    QTcpSocket* socket = server.nextPendingConnection();

    auto answer = [&](const QByteArray& reply) {
        if (reply == "<close>") {
            socket->disconnectFromHost();
            return;
        }
        if (reply == "<drip>") {
            for (int i = 0; socket->state() == QAbstractSocket::ConnectedState; ++i) {
                socket->write(QByteArray(1, "220"[i % 3]));
                if (!socket->waitForBytesWritten(ServerWait))
                    return;
                // Waiting for the client to go is the pause between bytes.
                socket->waitForDisconnected(50);
            }
            return;
        }
        // "22|0 Hi" goes out as "22" and, after a pause of up to 50 ms, "0 Hi". An empty reply
        // gives one empty part, which sends nothing.
        const QByteArrayList parts = reply.split('|');
        for (int i = 0; i < parts.size(); ++i) {
            if (socket->state() != QAbstractSocket::ConnectedState)
                return;
            if (i > 0)
                socket->waitForDisconnected(50);
            socket->write(parts.at(i));
            socket->waitForBytesWritten(ServerWait);
        }
    };

    answer(script.value(0));
    int next = 1;
    bool inData = false;
    QByteArray buffer;
    while (socket->state() == QAbstractSocket::ConnectedState) {
        if (!socket->waitForReadyRead(ServerWait))
            break;
        const QByteArray data = socket->readAll();
        {
            QMutexLocker lock(&mutex);
            receivedData += data;
        }
        buffer += data;
        // One read may hold several commands or only part of one, so each complete one is answered
        // and the rest stays in the buffer.
        for (;;) {
            // After a 354 reply the text "Hi\r\n.\r\n" counts as one command: the end is found at
            // 2, and 2 + 5 = 7 bytes are removed.
            const int end = inData ? buffer.indexOf("\r\n.\r\n") : buffer.indexOf("\r\n");
            if (end < 0)
                break;
            buffer.remove(0, end + (inData ? 5 : 2));
            // Past the end of the script value() gives an empty array, so the server keeps reading
            // but stays silent.
            const QByteArray reply = script.value(next++);
            inData = reply.startsWith("354");
            answer(reply);
        }
    }
    if (socket->state() != QAbstractSocket::UnconnectedState)
        socket->waitForDisconnected(ServerWait);
}
